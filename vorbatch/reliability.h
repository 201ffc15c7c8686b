// Reliability by Monte Carlo: the inputs of a design drawn from normal distributions around
// the design's values, truncated at the screens' bounds, and the per-year percentiles of
// cracking and faulting over the runs with the share of runs that meet the limits. Pure: the
// engine runs are the caller's; no file or screen I/O here.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "models/design_inputs.h"

namespace vorbatch {

// One --cv or --sd: an input and its spread, a coefficient of variation in percent of the
// design's value or a standard deviation in the input's units.
struct Spread {
  models::InputRef Input;
  bool Percent = true;  // --cv; false: --sd
  double Value = 0.0;   // not below 0
};

// Reads "NAME=VALUE" of --cv (`percent`) or --sd. On failure returns false with one line in
// `*error` (an unknown name is answered with the list of names).
bool ReadSpread(std::string_view text, bool percent, Spread* spread, std::string* error);

// The standard deviation of `spread` around the design's value `mean`.
double StandardDeviation(const Spread& spread, float mean);

// The input values of run `run` (0-based): draws run x spreads.size() onward of
// std::mt19937_64 seeded with `seed`, one per spread in order, each through TruncatedNormal
// around `means` within the input's screen bounds. `generator` must stand at draw
// `run` x spreads.size() (the caller steps one generator through the runs in order); it is
// left after the run's draws.
std::vector<float> DrawRun(const std::vector<Spread>& spreads, const std::vector<float>& means,
                           std::mt19937_64& generator);

// The printed cells of one run's year rows of slab case 1, year by year.
struct RunYears {
  std::vector<std::string> Year, Cracked, Faulting;
};

// How often each printed cell came, over the runs.
using CellCounts = std::map<std::string, size_t>;

// The nearest-rank percentile `percent` of the cells counted in `counts` (printed values; an
// empty cell, a field that did not fit, ranks above every number): the cell at rank
// ceil(percent / 100 x n), 1-based, in ascending order of value, n the sum of the counts.
// Empty when there are no cells.
std::string NearestRank(const CellCounts& counts, double percent);

struct ReliabilityLimits {
  std::optional<double> MaxCracking, MaxFaulting;
};

// The table of the runs.
struct ReliabilityTable {
  std::vector<std::string> Years;
  // [year][0..2]: the 50th, 90th and 95th percentiles.
  std::vector<std::vector<std::string>> Cracked, Faulting;
  size_t Runs = 0;
  // [year]: the runs whose value that year is within the limit (within both); all runs for a
  // limit that is not given.
  std::vector<size_t> MeetCracking, MeetFaulting, MeetBoth;
};

// The runs counted one by one, in any order: the table depends only on which runs were
// added. Holds the counts of the cells, not the runs.
class ReliabilityTally {
 public:
  explicit ReliabilityTally(const ReliabilityLimits& limits) : limits_(limits) {}

  // Counts one run. The first run sets the years; a year a later run lacks counts as a cell
  // that did not fit.
  void Add(const RunYears& run);

  ReliabilityTable Table() const;

 private:
  ReliabilityLimits limits_;
  size_t runs_ = 0;
  std::vector<std::string> years_;
  std::vector<CellCounts> cracked_, faulting_;
  std::vector<size_t> meetCracking_, meetFaulting_, meetBoth_;
};

// The table for a reader (LF lines): a heading with the number of runs, one line per year with
// the three percentiles of cracking and of faulting, and with limits the share of runs meeting
// each limit and both at the end of life.
std::string ReliabilityText(const ReliabilityTable& table, const ReliabilityLimits& limits);

// The same as CSV: "year,cracked_p50,cracked_p90,cracked_p95,faulting_p50,faulting_p90,
// faulting_p95", with limits followed by the shares (0..1) of runs meeting them that year,
// "meets_cracking", "meets_faulting", "meets_both"; one line per year, the last one the end
// of life.
std::string ReliabilityCsv(const ReliabilityTable& table, const ReliabilityLimits& limits);

}  // namespace vorbatch
