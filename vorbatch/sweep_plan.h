// The runs of a sweep over several inputs of a design (every combination of their ranges, or
// a Latin hypercube sample), the rows they give as CSV, and the sensitivity index of each
// varied input from runs a step either side of the design's value. Pure: the engine runs are
// the caller's; no file or screen I/O here.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "models/design_inputs.h"

namespace vorbatch {

// One --vary: an input of the design and its range in the data set's units.
struct Variation {
  models::InputRef Input;
  double From = 0.0;
  double To = 0.0;
  std::optional<double> Step;
};

// Reads "NAME=FROM:TO[:STEP]". NAME as models::FindDesignInput reads it; FROM not above TO,
// both within the screens' bounds of the input; STEP above 0. On failure returns false with
// one line in `*error` (an unknown name is answered with the list of names).
bool ReadVariation(std::string_view text, Variation* variation, std::string* error);

// The most runs of a grid.
constexpr uint64_t MaxSweepRuns = 10000000;

// The number of values of the grid FROM, FROM + STEP, ... up to TO, counted before any is
// made: floor((TO - FROM) / STEP + 1e-6) + 1 (a value within a millionth of a step above TO
// counts as TO); nothing when it passes `limit` or STEP is not above 0, 0 when FROM is above
// TO.
std::optional<uint64_t> GridCount(double from, double to, double step, uint64_t limit);

// True when STEP is below the spacing of single-precision values at the end of [FROM, TO]
// farther from 0: there FROM + STEP would be FROM again, so the grid would repeat values.
bool StepBelowPrecision(double from, double to, double step);

// The values of a variation on its grid: FROM + k x STEP for k below GridCount (the last
// held at TO), as single-precision values. Empty without a step or past MaxSweepRuns values.
std::vector<float> GridValues(const Variation& variation);

// The number of grid runs of `variations` (the product of their value counts), or nothing
// past `limit`.
std::optional<uint64_t> GridRunCount(const std::vector<std::vector<float>>& values, uint64_t limit);

// The input values of grid run `run` (0-based): every combination, the last variation
// changing fastest, as nested loops in the order the variations were given.
std::vector<float> GridRun(const std::vector<std::vector<float>>& values, uint64_t run);

// A Latin hypercube sample of `runs` runs over [FROM, TO] of every variation (its STEP is not
// used), from std::mt19937_64 seeded with `seed`: for each variation in turn, a random order of
// the `runs` equal strata (Fisher-Yates, BoundedDraw) and then one uniform draw inside the
// stratum of each run. Returns [run][variation].
std::vector<std::vector<float>> LatinHypercube(const std::vector<Variation>& variations,
                                               size_t runs, uint64_t seed);

// What the sweep's CSV holds of one slab case's end of life, and what the index is taken of.
enum Distress { Cracking, Faulting, Spalling, Psr, DistressCount };

// The end-of-life cells of one slab case as the results file prints them (empty where the
// layout has none or the field was asterisks).
using EndOfLife = std::array<std::string, DistressCount>;

// The CSV header: the variations' names (models::InputName), then for each slab case 1..cases
// "cracked_percent_c,faulting_in_c,spalling_per_mile_c,psr_c". No line end.
std::string SweepHeader(const std::vector<Variation>& variations, int cases);

// One CSV line (LF ended): the input values as standard number text without the blank, then
// the cells of each slab case (all empty for a run that failed: `ends` empty).
std::string SweepLine(const std::vector<float>& values, const std::vector<EndOfLife>& ends,
                      int cases);

// The design's value of each variation moved either way for the index: one STEP (grid) or 5 %
// of the value (sample, or a variation without a step); a side that would leave the screens'
// bounds stays at the design's value (a one-sided difference).
struct SensitivityPoints {
  float Base = 0.0f, Low = 0.0f, High = 0.0f;
};
SensitivityPoints PointsOf(const Variation& variation, float base, bool sample);

// The index of one distress: S = (dY / Y_limit) / (dX / X_base) with dY = Y(High) - Y(Low),
// dX = High - Low, Y_limit the limit given or else Y(Base). Nothing when a result is missing
// (asterisks, no such column), X_base, dX or Y_limit is 0.
std::optional<double> SensitivityIndex(const SensitivityPoints& points, const std::string& low,
                                       const std::string& base, const std::string& high,
                                       std::optional<double> limit);

// One row of the sensitivity table: a varied input, its points, the results there of the
// slab case the input belongs to (case 1 for inputs of the whole design) and the indices.
struct SensitivityRow {
  std::string Input;
  SensitivityPoints Points;
  EndOfLife LowEnd, BaseEnd, HighEnd;
  std::array<std::optional<double>, DistressCount> Index{};
};

// The limits of cracking (percent) and faulting (inches); spalling and PSR have none.
struct DistressLimits {
  std::optional<double> MaxCracking, MaxFaulting;
};

// Fills the indices of `row` from its results and `limits`.
void ComputeIndices(const DistressLimits& limits, SensitivityRow* row);

// The table for a reader (LF lines): a heading naming the formula and the points, then one
// line per input with its base, low and high values and the index of each distress ("-"
// where there is none).
std::string SensitivityText(const std::vector<SensitivityRow>& rows, const DistressLimits& limits,
                            bool sample);

// The same as CSV: header "input,base,low,high,distress,limit,result_low,result_base,
// result_high,index", one line per input and distress (empty cells where there is nothing).
std::string SensitivityCsv(const std::vector<SensitivityRow>& rows, const DistressLimits& limits);

// The distress's name in the tables: "cracking", "faulting", "spalling", "psr".
const char* DistressName(int distress);

}  // namespace vorbatch
