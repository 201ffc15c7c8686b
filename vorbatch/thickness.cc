// Bisection on the grid while the results fall with thickness; a full run of the grid as
// soon as they do not.
#include "vorbatch/thickness.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "common/number_text.h"

namespace vorbatch {
namespace {

// A printed value as a number; an empty cell (asterisks) is above every number.
double ValueOf(const std::string& cell) {
  if (cell.empty()) {
    return std::numeric_limits<double>::infinity();
  }
  return common::TextToNumber(cell);
}

void Judge(const ThicknessLimits& limits, Trial* trial) {
  trial->Run = true;
  trial->CrackingMet = !limits.MaxCracking || ValueOf(trial->Values.Cracked) <= *limits.MaxCracking;
  trial->FaultingMet =
      !limits.MaxFaulting || ValueOf(trial->Values.Faulting) <= *limits.MaxFaulting;
}

// True while the limited values of the trials run so far do not rise with thickness.
bool FollowsTheTrend(const ThicknessSearch& search, const ThicknessLimits& limits) {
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

std::string RightAligned(const std::string& text, size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

}  // namespace

std::vector<float> GridThicknesses(double from, double to, double step) {
  std::vector<float> values;
  if (!(step > 0.0) || to < from) {
    return values;
  }
  for (size_t i = 0;; ++i) {
    double value = from + static_cast<double>(i) * step;
    if (value > to + step * 1e-6) {
      break;
    }
    if (value > to) {
      value = to;
    }
    // The grid's decimal value, not the sum's binary one: 6 + 7 x .1 is 6.7.
    value = std::round(value * 1e6) / 1e6;
    values.push_back(static_cast<float>(value));
  }
  return values;
}

ThicknessSearch FindThickness(
    const std::vector<float>& thicknesses, const ThicknessLimits& limits,
    const std::function<bool(float, TrialValues*, std::string*)>& trial,
    const std::function<bool(const std::vector<size_t>&, std::vector<TrialValues>*, std::string*)>&
        runAll) {
  ThicknessSearch search;
  search.Thicknesses = thicknesses;
  search.Trials.resize(thicknesses.size());
  const size_t n = thicknesses.size();
  if (n == 0) {
    return search;
  }
  auto run = [&](size_t i) {
    if (search.Trials[i].Run) {
      return true;
    }
    if (!trial(thicknesses[i], &search.Trials[i].Values, &search.Error)) {
      return false;
    }
    Judge(limits, &search.Trials[i]);
    return true;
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
      std::vector<TrialValues> values;
      if (!runAll(missing, &values, &search.Error)) {
        return false;
      }
      for (size_t k = 0; k < missing.size(); ++k) {
        search.Trials[missing[k]].Values = values[k];
        Judge(limits, &search.Trials[missing[k]]);
      }
    } else {
      for (const size_t i : missing) {
        if (!run(i)) {
          return false;
        }
      }
    }
    for (size_t i = 0; i < n; ++i) {
      if (search.Trials[i].Met()) {
        search.Required = static_cast<int>(i);
        break;
      }
    }
    return true;
  };

  if (!run(0)) {
    return search;
  }
  if (search.Trials[0].Met()) {
    search.Required = 0;
    return search;
  }
  if (n == 1) {
    return search;
  }
  if (!run(n - 1)) {
    return search;
  }
  if (!FollowsTheTrend(search, limits)) {
    runEveryValue();
    return search;
  }
  if (!search.Trials[n - 1].Met()) {
    return search;
  }
  size_t failing = 0;
  size_t meeting = n - 1;
  while (meeting - failing > 1) {
    const size_t middle = failing + (meeting - failing) / 2;
    if (!run(middle)) {
      return search;
    }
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
  search.Required = static_cast<int>(meeting);
  return search;
}

std::string FailedLimits(const Trial& trial) {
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
    while (!line.empty() && line.back() == ' ') {
      line.pop_back();
    }
    out += line + "\n";
  }
  if (search.RanEveryValue) {
    out += "A result rose with thickness, so every thickness of the grid was run.\n";
  } else {
    for (const Trial& t : search.Trials) {
      if (!t.Run) {
        out += "The thicknesses marked skipped were passed over by the bisection.\n";
        break;
      }
    }
  }
  if (search.Required < 0) {
    const std::string from = search.Thicknesses.empty() ? "" : Inches(search.Thicknesses.front());
    const std::string to = search.Thicknesses.empty() ? "" : Inches(search.Thicknesses.back());
    out += "Required slab thickness: none of " + from + " to " + to + " in. meets the limits\n";
  } else if (search.Required == 0) {
    out += "Required slab thickness: " + Inches(search.Thicknesses[0]) +
           " in. (the thinnest tried; every limit met)\n";
  } else {
    const size_t r = static_cast<size_t>(search.Required);
    out += "Required slab thickness: " + Inches(search.Thicknesses[r]) + " in. (governed by " +
           FailedLimits(search.Trials[r - 1]) + ")\n";
  }
  return out;
}

}  // namespace vorbatch
