// Bisection on the grid while the results fall with thickness; a full run of the grid as
// soon as they do not.
#include "vorbatch/thickness.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "common/number_text.h"
#include "vorbatch/sweep_plan.h"

namespace vorbatch {
namespace {

// A printed value as a number; an empty cell (asterisks) is above every number.
double ValueOf(const std::string& cell) {
  // Infinity fails any finite limit and counts as a rise after any number. Two empty cells in a
  // row compare as equal and so are not a rise.
  if (cell.empty()) {
    return std::numeric_limits<double>::infinity();
  }
  return common::TextToNumber(cell);
}

void Judge(const ThicknessLimits& limits, Trial* trial) {
  // Set for refused trials too, so that a thickness is not tried a second time.
  trial->Run = true;
  if (!trial->Error.empty()) {
    // Not analysed: no limit given is known to be met.
    trial->Values = TrialValues{};
    trial->CrackingMet = !limits.MaxCracking;
    trial->FaultingMet = !limits.MaxFaulting;
    return;
  }
  // A limit that was not given counts as met, so it neither fails a thickness nor is named as
  // governing.
  trial->CrackingMet = !limits.MaxCracking || ValueOf(trial->Values.Cracked) <= *limits.MaxCracking;
  trial->FaultingMet =
      !limits.MaxFaulting || ValueOf(trial->Values.Faulting) <= *limits.MaxFaulting;
}

// The grid's value k as a slab thickness: the decimal value, not the sum's binary one, so
// that 6 + 7 x .1 is 6.7.
float GridValue(double value) { return static_cast<float>(std::round(value * 1e6) / 1e6); }

// The number of values from + k x step up to `to`, and whether `to` is off that step (then
// it comes as one more value).
struct GridShape {
  uint64_t OnStep = 0;
  bool ToOffStep = false;
};
std::optional<GridShape> ShapeOf(double from, double to, double step, size_t limit) {
  const std::optional<uint64_t> count = GridCount(from, to, step, limit);
  if (!count || *count == 0) {
    return std::nullopt;
  }
  const double last = std::min(from + static_cast<double>(*count - 1) * step, to);
  // Both ends are compared after rounding to a millionth, so noise in the sum does not add TO
  // twice. 8:10:3 has one value on the step, 8, and TO comes as an extra one; 6:7:.1 reaches 7 on
  // the step and needs none.
  GridShape shape{*count, GridValue(last) < GridValue(to)};
  // The extra value counts towards the limit as well: a grid that fills the limit on the step has
  // no room for TO.
  if (shape.ToOffStep && shape.OnStep + 1 > limit) {
    return std::nullopt;
  }
  return shape;
}

// True while the limited values of the trials run so far do not rise with thickness.
bool FollowsTheTrend(const ThicknessSearch& search, const ThicknessLimits& limits) {
  // Each trial is compared with the nearest thinner one that was run, passing over gaps, so the
  // check works on a partly finished bisection. Equal values are accepted, and results without a
  // limit are ignored.
  const Trial* before = nullptr;
  for (const Trial& t : search.Trials) {
    if (!t.Run) {
      continue;
    }
    if (before != nullptr) {
      if (limits.MaxCracking && ValueOf(t.Values.Cracked) > ValueOf(before->Values.Cracked)) {
        return false;
      }
      if (limits.MaxFaulting && ValueOf(t.Values.Faulting) > ValueOf(before->Values.Faulting)) {
        return false;
      }
    }
    before = &t;
  }
  return true;
}

std::string Inches(float thickness) { return common::Trim(common::NumberText(thickness)); }

std::string Limit(double value) { return common::Trim(common::NumberTextDigits(value, 7)); }

// Text wider than the column is kept whole and shifts the rest of the line, rather than losing
// digits.
std::string RightAligned(const std::string& text, size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

}  // namespace

std::optional<size_t> GridThicknessCount(double from, double to, double step, size_t limit) {
  const std::optional<GridShape> shape = ShapeOf(from, to, step, limit);
  if (!shape) {
    return std::nullopt;
  }
  return static_cast<size_t>(shape->OnStep) + (shape->ToOffStep ? 1 : 0);
}

std::vector<float> GridThicknesses(double from, double to, double step) {
  std::vector<float> values;
  // Uses the fixed maximum as its limit, so a grid that is too large gives an empty list, as does
  // one whose FROM is above TO.
  const std::optional<GridShape> shape = ShapeOf(from, to, step, MaxGridThicknesses);
  if (!shape) {
    return values;
  }
  for (uint64_t k = 0; k < shape->OnStep; ++k) {
    values.push_back(GridValue(std::min(from + static_cast<double>(k) * step, to)));
  }
  if (shape->ToOffStep) {
    values.push_back(GridValue(to));
  }
  return values;
}

// Tries the two ends first, then halves the gap between a failing and a meeting thickness. This
// relies on the thicknesses being sorted from thin to thick and on the limited results not rising
// along them; once a rise is seen, it runs the whole grid instead.
ThicknessSearch FindThickness(const std::vector<float>& thicknesses, const ThicknessLimits& limits,
                              const std::function<bool(float, TrialValues*, std::string*)>& trial,
                              const RunTrials& runAll) {
  ThicknessSearch search;
  search.Thicknesses = thicknesses;
  search.Trials.resize(thicknesses.size());
  const size_t n = thicknesses.size();
  if (n == 0) {
    return search;
  }
  auto run = [&](size_t i) {
    Trial& t = search.Trials[i];
    // Results already obtained are kept, so the full run after a broken trend does not repeat
    // earlier trials.
    if (t.Run) {
      return;
    }
    // A refusal without a message gets a stock one, because from here on a non-empty Error is what
    // marks a trial as not analysed.
    if (!trial(thicknesses[i], &t.Values, &t.Error) && t.Error.empty()) {
      t.Error = "the analysis refused it";
    }
    Judge(limits, &t);
  };
  auto runEveryValue = [&]() {
    search.RanEveryValue = true;
    std::vector<size_t> missing;
    for (size_t i = 0; i < n; ++i) {
      if (!search.Trials[i].Run) {
        missing.push_back(i);
      }
    }
    if (runAll) {
      // The k-th result belongs to the thickness at missing[k], not to position k of the grid. An
      // empty error text here means that the trial was analysed.
      std::vector<TrialValues> values(missing.size());
      std::vector<std::string> errors(missing.size());
      runAll(missing, &values, &errors);
      for (size_t k = 0; k < missing.size(); ++k) {
        Trial& t = search.Trials[missing[k]];
        t.Values = values[k];
        t.Error = errors[k];
        Judge(limits, &t);
      }
    } else {
      for (const size_t i : missing) {
        run(i);
      }
    }
    // Takes the thinnest thickness that meets the limits, even if a thicker one fails, so the one
    // just below it is known to fail.
    for (size_t i = 0; i < n; ++i) {
      if (search.Trials[i].Met()) {
        search.Required = static_cast<int>(i);
        break;
      }
    }
  };

  // If the thinnest already meets the limits, nothing thinner is on offer and the search ends
  // after one trial.
  run(0);
  if (search.Trials[0].Met()) {
    search.Required = 0;
    return search;
  }
  if (n == 1) {
    return search;
  }
  run(n - 1);
  // Tested before asking whether the thickest meets the limits: if results can rise, its failure
  // says nothing about the thicknesses in between.
  if (!FollowsTheTrend(search, limits)) {
    runEveryValue();
    return search;
  }
  // With results that do not rise, a failing thickest value means that none meets the limits;
  // Required is left unset.
  if (!search.Trials[n - 1].Met()) {
    return search;
  }
  // Throughout the loop `failing` has been run and fails, `meeting` has been run and meets, and
  // the answer lies above the first and no higher than the second. With nine thicknesses the pair
  // starts as 0 and 8, tries 4, and closes after three trials.
  size_t failing = 0;
  size_t meeting = n - 1;
  while (meeting - failing > 1) {
    // The gap is at least 2 here, so the middle lies strictly between the two and each pass
    // shrinks the gap.
    const size_t middle = failing + (meeting - failing) / 2;
    run(middle);
    if (!FollowsTheTrend(search, limits)) {
      runEveryValue();
      return search;
    }
    if (search.Trials[middle].Met()) {
      meeting = middle;
    } else {
      failing = middle;
    }
  }
  // The gap is now 1, so the thickness just below was run and failed, which the report relies on
  // to name the governing limit.
  search.Required = static_cast<int>(meeting);
  return search;
}

std::string FailedLimits(const Trial& trial) {
  // Both must be tested first, or a trial failing both would be reported under cracking alone. For
  // a trial that was not analysed, every limit that was given is named.
  if (!trial.CrackingMet && !trial.FaultingMet) {
    return "cracking and faulting";
  }
  if (!trial.CrackingMet) {
    return "cracking";
  }
  return trial.FaultingMet ? "" : "faulting";
}

std::string ThicknessReport(const ThicknessSearch& search, const ThicknessLimits& limits) {
  std::string out;
  std::string heading = "Thickness  Cracking  Faulting  Spalling       PSR";
  std::string units = "    (in.)       (%)   (in/jt) (No./mile)         ";
  // A pass or fail column exists only for a limit that was given; the rows below repeat these
  // conditions in the same order to stay under their headings.
  if (limits.MaxCracking) {
    heading += "  Cracking";
    units += RightAligned("<= " + Limit(*limits.MaxCracking), 10);
  }
  if (limits.MaxFaulting) {
    heading += "  Faulting";
    units += RightAligned("<= " + Limit(*limits.MaxFaulting), 10);
  }
  out += heading + "\n" + units + "\n";
  for (size_t i = 0; i < search.Trials.size(); ++i) {
    const Trial& t = search.Trials[i];
    std::string line = RightAligned(Inches(search.Thicknesses[i]), 9);
    if (!t.Run) {
      line += "   skipped";
    } else if (!t.Error.empty()) {
      line += "   not analysed";
    } else {
      line += RightAligned(t.Values.Cracked, 10) + RightAligned(t.Values.Faulting, 10) +
              RightAligned(t.Values.Spalling, 10) + RightAligned(t.Values.Psr, 10);
      if (limits.MaxCracking) {
        line += RightAligned(t.CrackingMet ? "pass" : "fail", 10);
      }
      if (limits.MaxFaulting) {
        line += RightAligned(t.FaultingMet ? "pass" : "fail", 10);
      }
    }
    // Empty cells are padded to full width, so a row whose last result is missing would otherwise
    // end in blanks.
    while (!line.empty() && line.back() == ' ') {
      line.pop_back();
    }
    out += line + "\n";
  }
  bool refused = false;
  for (size_t i = 0; i < search.Trials.size(); ++i) {
    if (!search.Trials[i].Error.empty()) {
      out += Inches(search.Thicknesses[i]) + " in. not analysed: " + search.Trials[i].Error + "\n";
      refused = true;
    }
  }
  if (search.RanEveryValue) {
    out += refused ? "A result rose with thickness or a thickness was not analysed, so every "
                     "thickness of the grid was run.\n"
                   : "A result rose with thickness, so every thickness of the grid was run.\n";
  } else {
    // One note is enough however many were skipped, hence the break.
    for (const Trial& t : search.Trials) {
      if (!t.Run) {
        out += "The thicknesses marked skipped were passed over by the bisection.\n";
        break;
      }
    }
  }
  if (search.Required < 0) {
    // The search may have had no thicknesses at all, and front() and back() must not be called on
    // an empty list.
    const std::string from = search.Thicknesses.empty() ? "" : Inches(search.Thicknesses.front());
    const std::string to = search.Thicknesses.empty() ? "" : Inches(search.Thicknesses.back());
    out += "Required slab thickness: none of " + from + " to " + to + " in. meets the limits\n";
  } else if (search.Required == 0) {
    out += "Required slab thickness: " + Inches(search.Thicknesses[0]) +
           " in. (the thinnest tried; every limit met)\n";
  } else {
    // Required is above 0 here, so r - 1 exists. It was run and did not meet the limits, whether
    // the bisection or the full run chose r, so its failures are what forced the greater
    // thickness.
    const size_t r = static_cast<size_t>(search.Required);
    if (!search.Trials[r - 1].Error.empty()) {
      out += "The next thinner thickness was not analysed: the limits named are those given.\n";
    }
    out += "Required slab thickness: " + Inches(search.Thicknesses[r]) + " in. (governed by " +
           FailedLimits(search.Trials[r - 1]) + ")\n";
  }
  return out;
}

}  // namespace vorbatch
