// The grid and the Latin hypercube of a sweep, its CSV rows and the sensitivity index.
#include "vorbatch/sweep_plan.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <random>

#include "common/number_text.h"
#include "vorbatch/options.h"
#include "vorbatch/random_draws.h"

namespace vorbatch {
namespace {

// Turns the text of a range into the input values of runs, and the results of those runs into CSV
// lines and sensitivity tables. A range is parsed and checked once; grids are then counted before
// they are expanded, and a run number is decoded into its combination on demand, so the full
// product is not held in memory here. Sampling instead draws all its points at once from a seeded
// generator. For the sensitivity index, each input gets points on either side of its base value,
// the printed results at those points are read back as numbers, and the indices must be computed
// before either table is made.
constexpr const char* DistressNames[DistressCount] = {"cracking", "faulting", "spalling", "psr"};
constexpr const char* CsvColumnNames[DistressCount] = {"cracked_percent", "faulting_in",
                                                       "spalling_per_mile", "psr"};
constexpr double SampleShare = 0.05;  // the move either way in sample mode

std::string ValueText(float value) { return common::Trim(common::NumberText(value)); }

// A printed cell as a number; nothing for an empty cell.
std::optional<double> CellValue(const std::string& cell) {
  // An absent result must stay distinct from a result of 0: a 0 enters the index as a number,
  // while an empty cell leaves the index without a value.
  if (cell.empty()) {
    return std::nullopt;
  }
  return common::TextToNumber(cell);
}

std::string IndexText(std::optional<double> index) {
  // A missing index becomes an empty string, which the CSV keeps as an empty cell and the text
  // table replaces with a dash.
  if (!index) {
    return "";
  }
  char text[32];
  // Three decimals: -13.3333 gives "-13.333", while a small negative such as -0.0004 rounds to
  // "-0.000" and is replaced below.
  std::snprintf(text, sizeof text, "%.3f", *index);
  // "-0.000" says nothing the reader could use over "0.000".
  return std::string(text) == "-0.000" ? "0.000" : text;
}

// The limit of distress `d` as text for the tables; empty when none is given.
std::string LimitCell(const DistressLimits& limits, int d) {
  // The inner choice yields a temporary optional, so the whole expression is a temporary too;
  // binding it to a const reference keeps it alive to the end of the function.
  const std::optional<double>& limit =
      d == Cracking ? limits.MaxCracking : (d == Faulting ? limits.MaxFaulting : std::nullopt);
  return limit.has_value() ? ValueText(static_cast<float>(limit.value())) : std::string();
}

}  // namespace

// The index is not checked: it must be from 0 to DistressCount - 1.
const char* DistressName(int distress) { return DistressNames[distress]; }

// Checks run from the shape of the text to its meaning: name, number of parts, numbers, step,
// order of the ends, then bounds. The first failure sets the message and ends the reading.
bool ReadVariation(std::string_view text, Variation* variation, std::string* error) {
  const size_t equals = text.find('=');
  if (equals == std::string_view::npos) {
    *error = "--vary takes NAME=FROM:TO[:STEP], found \"" + std::string(text) + "\"";
    return false;
  }
  const std::string_view name = text.substr(0, equals);
  const std::optional<models::InputRef> input = models::FindDesignInput(name);
  if (!input) {
    *error = "--vary: unknown input \"" + std::string(name) +
             "\"; the inputs are: " + models::DesignInputNames();
    return false;
  }
  std::vector<std::string_view> parts;
  std::string_view rest = text.substr(equals + 1);
  // Splits at every colon without limiting the number of parts, so "8:10:1:2" gives four and is
  // refused by the count below. Without a colon, substr(0, npos) takes the whole remainder as the
  // last part.
  while (true) {
    const size_t colon = rest.find(':');
    parts.push_back(rest.substr(0, colon));
    if (colon == std::string_view::npos) {
      break;
    }
    rest = rest.substr(colon + 1);
  }
  // Filled locally and copied out only at the end, so a refused range leaves the caller's
  // variation as it was.
  Variation read;
  read.Input = *input;
  double step = 0.0;
  // The count is tested first because the later operands index parts[0], parts[1] and, only when
  // there are three, parts[2].
  if (parts.size() < 2 || parts.size() > 3 || !ReadDecimal(parts[0], &read.From) ||
      !ReadDecimal(parts[1], &read.To) || (parts.size() == 3 && !ReadDecimal(parts[2], &step))) {
    *error = "--vary " + std::string(name) +
             ": the range must be FROM:TO or FROM:TO:STEP, found \"" +
             std::string(text.substr(equals + 1)) + "\"";
    return false;
  }
  if (parts.size() == 3) {
    // Written as a negated comparison so that a NaN would be refused along with 0 and negative
    // steps.
    if (!(step > 0.0)) {
      *error = "--vary " + std::string(name) + ": STEP must be above 0";
      return false;
    }
    read.Step = step;
  }
  if (read.From > read.To) {
    *error = "--vary " + std::string(name) + ": FROM must not be above TO";
    return false;
  }
  const models::InputBounds bounds = models::AnalysisBounds(read.Input.Input);
  // The ends are rounded to single precision before the comparison, the precision in which the
  // grid and the sample hand values to the runs.
  if (static_cast<float>(read.From) < bounds.Min || static_cast<float>(read.To) > bounds.Max) {
    *error =
        "--vary " + std::string(name) + ": the range must lie within " + ValueText(bounds.Min) +
        " to " + ValueText(bounds.Max) +
        (bounds == models::ScreenBounds(read.Input.Input) ? ", the bounds the design screens allow"
                                                          : ", the values the analysis accepts");
    return false;
  }
  *variation = read;
  return true;
}

std::optional<uint64_t> GridCount(double from, double to, double step, uint64_t limit) {
  if (!(step > 0.0)) {
    return std::nullopt;
  }
  if (from > to) {
    return 0;
  }
  // In double, and compared before any conversion: a tiny step gives a quotient past every
  // whole number type (or infinity).
  const double steps = std::floor((to - from) / step + 1e-6);
  // The count is steps + 1, so steps must stay strictly below the limit. With a limit of 10, 0:9:1
  // has 9 steps and gives 10 values, while 0:10:1 has 10 steps and gives nothing. The negated form
  // also catches a NaN quotient.
  if (!(steps < static_cast<double>(limit))) {
    return std::nullopt;
  }
  return static_cast<uint64_t>(steps) + 1;
}

bool StepBelowPrecision(double from, double to, double step) {
  // Spacing grows with magnitude, so the end farther from 0 has the coarsest spacing and decides
  // for the whole range.
  const float end = static_cast<float>(std::max(std::fabs(from), std::fabs(to)));
  const double spacing =
      static_cast<double>(std::nextafter(end, std::numeric_limits<float>::infinity())) -
      static_cast<double>(end);
  return step < spacing;
}

std::vector<float> GridValues(const Variation& variation) {
  std::vector<float> values;
  if (!variation.Step) {
    return values;
  }
  const double step = *variation.Step;
  // Counting comes before the reserve, so a range with a tiny step returns empty instead of asking
  // for a huge allocation.
  const std::optional<uint64_t> count = GridCount(variation.From, variation.To, step, MaxSweepRuns);
  if (!count) {
    return values;
  }
  values.reserve(static_cast<size_t>(*count));
  for (uint64_t k = 0; k < *count; ++k) {
    // In double, then once to single precision, so that 6 + 7 x .1 is the 6.7 of a file.
    const double value = variation.From + static_cast<double>(k) * step;
    // The count's tolerance admits a last value slightly past TO; the minimum puts it back on TO,
    // so no value leaves the range that was checked.
    values.push_back(static_cast<float>(std::min(value, variation.To)));
  }
  return values;
}

std::optional<uint64_t> GridRunCount(const std::vector<std::vector<float>>& values,
                                     uint64_t limit) {
  // Starting from 1 makes an empty list of variations count as one run, the one with no varied
  // input.
  uint64_t count = 1;
  for (const std::vector<float>& v : values) {
    if (v.empty()) {
      return 0;
    }
    // Dividing the limit instead of multiplying the count avoids overflow. With lists of 2 and 3
    // values and a limit of 5, 5 / 3 is 1, and 2 > 1 returns nothing before 6 is ever formed.
    if (count > limit / v.size()) {
      return std::nullopt;
    }
    count *= v.size();
  }
  return count;
}

std::vector<float> GridRun(const std::vector<std::vector<float>>& values, uint64_t run) {
  std::vector<float> point(values.size());
  // Reads the run number as digits whose bases are the list sizes, lowest digit last. For {1, 2}
  // and {10, 20, 30}, run 4 gives 4 % 3 = 1, so 20, then 4 / 3 = 1, so 2: the point is {2, 20}. No
  // list may be empty, as its size is the divisor, and a run number past the product wraps round.
  for (size_t j = values.size(); j-- > 0;) {
    point[j] = values[j][run % values[j].size()];
    run /= values[j].size();
  }
  return point;
}

std::vector<std::vector<float>> LatinHypercube(const std::vector<Variation>& variations,
                                               size_t runs, uint64_t seed) {
  std::mt19937_64 generator(seed);
  std::vector<std::vector<float>> sample(runs, std::vector<float>(variations.size()));
  std::vector<size_t> strata(runs);
  for (size_t j = 0; j < variations.size(); ++j) {
    // Each variation starts again from the ordered strata, then shuffles them with further draws
    // of the same generator, so the inputs are paired in unrelated orders. The sequence of draws
    // is part of the result: reordering these loops changes the sample a seed gives.
    std::iota(strata.begin(), strata.end(), size_t{0});
    // Places a random remaining stratum at position i - 1, working down. The draw must be below i,
    // or a settled position would be disturbed.
    for (size_t i = runs; i > 1; --i) {
      const size_t k = static_cast<size_t>(BoundedDraw(generator, i));
      std::swap(strata[i - 1], strata[k]);
    }
    const double from = variations[j].From;
    const double width = variations[j].To - from;
    for (size_t i = 0; i < runs; ++i) {
      const double u = UnitDraw(generator());
      // Run i falls inside its own stratum. With 50 runs, stratum 49 and u = .5 the share is 49.5
      // / 50 = .99, which over 8 to 12 gives 11.96.
      const double share = (static_cast<double>(strata[i]) + u) / static_cast<double>(runs);
      sample[i][j] = static_cast<float>(from + width * share);
    }
  }
  return sample;
}

std::string SweepHeader(const std::vector<Variation>& variations, int cases) {
  std::string header;
  for (const Variation& v : variations) {
    // The separator depends on the header still being empty, so a range input or, without any, the
    // first result column starts the line without a comma.
    header += (header.empty() ? "" : ",") + models::InputName(v.Input);
  }
  for (int c = 1; c <= cases; ++c) {
    for (const char* column : CsvColumnNames) {
      header += (header.empty() ? "" : ",") + std::string(column) + "_" + std::to_string(c);
    }
  }
  return header;
}

std::string SweepLine(const std::vector<float>& values, const std::vector<EndOfLife>& ends,
                      int cases) {
  std::string line;
  // A flag rather than a test for an empty line: the first cell may itself be empty, and the next
  // one still needs its comma.
  bool first = true;
  auto cell = [&](const std::string& text) {
    line += (first ? "" : ",") + text;
    first = false;
  };
  for (float value : values) {
    cell(ValueText(value));
  }
  for (int c = 0; c < cases; ++c) {
    for (int d = 0; d < DistressCount; ++d) {
      // Cases beyond the end of `ends` become empty cells, so a failed run's line keeps as many
      // columns as the header.
      cell(static_cast<size_t>(c) < ends.size() ? ends[static_cast<size_t>(c)][d] : "");
    }
  }
  return line + "\n";
}

SensitivityPoints PointsOf(const Variation& variation, float base, bool sample) {
  const double x = base;
  // The absolute value keeps Low below Base when the base value is negative.
  const double move = (sample || !variation.Step) ? std::fabs(x) * SampleShare : *variation.Step;
  const models::InputBounds bounds = models::AnalysisBounds(variation.Input.Input);
  SensitivityPoints points{base, base, base};
  const float low = static_cast<float>(x - move);
  const float high = static_cast<float>(x + move);
  // Each side is tested against both bounds, because the base value itself is not checked here.
  // For a base of 20 with bounds 4 to 20, a 5 % move keeps Low at 19 but leaves High at 20 instead
  // of 21.
  if (low >= bounds.Min && low <= bounds.Max) {
    points.Low = low;
  }
  if (high >= bounds.Min && high <= bounds.Max) {
    points.High = high;
  }
  return points;
}

std::optional<double> SensitivityIndex(const SensitivityPoints& points, const std::string& low,
                                       const std::string& base, const std::string& high,
                                       std::optional<double> limit) {
  const std::optional<double> yLow = CellValue(low);
  const std::optional<double> yBase = CellValue(base);
  const std::optional<double> yHigh = CellValue(high);
  // The distance is taken between the points actually run, so it stays right after rounding to
  // single precision and when one side was held at the base.
  const double dx = static_cast<double>(points.High) - static_cast<double>(points.Low);
  const double xBase = points.Base;
  if (!yLow || !yHigh || dx == 0.0 || xBase == 0.0) {
    return std::nullopt;
  }
  // A limit given as 0 does not fall back to the base result; it ends below without an index. The
  // base result may be missing as long as a limit is given.
  const std::optional<double> yLimit = limit ? limit : yBase;
  if (!yLimit || *yLimit == 0.0) {
    return std::nullopt;
  }
  return ((*yHigh - *yLow) / *yLimit) / (dx / xBase);
}

void ComputeIndices(const DistressLimits& limits, SensitivityRow* row) {
  for (int d = 0; d < DistressCount; ++d) {
    // Spalling and PSR get no limit, so their indices are scaled by the base result.
    const std::optional<double> limit =
        d == Cracking ? limits.MaxCracking : (d == Faulting ? limits.MaxFaulting : std::nullopt);
    row->Index[static_cast<size_t>(d)] =
        SensitivityIndex(row->Points, row->LowEnd[d], row->BaseEnd[d], row->HighEnd[d], limit);
  }
}

std::string SensitivityText(const std::vector<SensitivityRow>& rows, const DistressLimits& limits,
                            bool sample) {
  std::string text = "Sensitivity S = (dY / Y limit) / (dX / X base), from runs at the base value ";
  text += sample ? "+- 5 %" : "+- one step";
  text += "\n(Y limit: ";
  text += limits.MaxCracking
              ? "cracking " + ValueText(static_cast<float>(*limits.MaxCracking)) + " %, "
              : "";
  text += limits.MaxFaulting
              ? "faulting " + ValueText(static_cast<float>(*limits.MaxFaulting)) + " in., "
              : "";
  text += "otherwise the base result)\n";
  char line[256];
  // The heading uses the same field widths as the rows below; change both formats together or the
  // columns drift apart.
  std::snprintf(line, sizeof line, "%-22s %12s %12s %12s %9s %9s %9s %9s\n", "Input", "Base", "Low",
                "High", "Cracking", "Faulting", "Spalling", "PSR");
  text += line;
  for (const SensitivityRow& row : rows) {
    std::string index[DistressCount];
    for (int d = 0; d < DistressCount; ++d) {
      index[d] = IndexText(row.Index[static_cast<size_t>(d)]);
      if (index[d].empty()) {
        index[d] = "-";
      }
    }
    // The widths are minimums: a name longer than 22 characters pushes its row to the right, and
    // snprintf cuts the line only at the buffer's end. The temporary strings live until the call
    // returns.
    std::snprintf(line, sizeof line, "%-22s %12s %12s %12s %9s %9s %9s %9s\n", row.Input.c_str(),
                  ValueText(row.Points.Base).c_str(), ValueText(row.Points.Low).c_str(),
                  ValueText(row.Points.High).c_str(), index[0].c_str(), index[1].c_str(),
                  index[2].c_str(), index[3].c_str());
    text += line;
  }
  return text;
}

std::string SensitivityCsv(const std::vector<SensitivityRow>& rows, const DistressLimits& limits) {
  std::string text =
      "input,base,low,high,distress,limit,result_low,result_base,result_high,index\n";
  for (const SensitivityRow& row : rows) {
    for (int d = 0; d < DistressCount; ++d) {
      // An empty limit cell means that the index was scaled by result_base. The result cells are
      // copied as printed, not reformatted.
      text += row.Input + "," + ValueText(row.Points.Base) + "," + ValueText(row.Points.Low) + "," +
              ValueText(row.Points.High) + "," + DistressNames[d] + "," + LimitCell(limits, d) +
              "," + row.LowEnd[d] + "," + row.BaseEnd[d] + "," + row.HighEnd[d] + "," +
              IndexText(row.Index[static_cast<size_t>(d)]) + "\n";
    }
  }
  return text;
}

}  // namespace vorbatch
