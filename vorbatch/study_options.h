// The options of the two studies of one design, `vorbatch sweep` and `vorbatch reliability`,
// read with the GNU-style parse of options.h, and their help texts. No file I/O here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "vorbatch/reliability.h"
#include "vorbatch/run.h"
#include "vorbatch/sweep_plan.h"

namespace vorbatch {

// `vorbatch sweep DESIGN --vary NAME=FROM:TO[:STEP]... [--grid | --sample N --seed S]
// [--mode M] [--max-cracking C] [--max-faulting F] [--csv FILE] [--sensitivity FILE]
// [--tornado FILE.png] [--jobs N]`
struct SweepOptions {
  std::string Design;
  std::vector<Variation> Variations;  // in the order given, each input once
  bool Sample = false;                // false: every combination of the grids
  size_t SampleRuns = 0;
  uint64_t Seed = 0;
  Mode CrackMode = Mode::Transverse;
  DistressLimits Limits;
  std::string CsvFile;  // empty: the rows go to standard output
  std::string SensitivityFile;
  std::string TornadoFile;
  int Jobs = 0;
};

// `vorbatch reliability DESIGN (--cv NAME=PERCENT | --sd NAME=VALUE)... --runs N --seed S
// [--mode M] [--max-cracking C] [--max-faulting F] [--csv FILE] [--jobs N]`
struct ReliabilityOptions {
  std::string Design;
  std::vector<Spread> Spreads;  // in the order given, each input once
  size_t Runs = 0;
  uint64_t Seed = 0;
  Mode CrackMode = Mode::Transverse;
  ReliabilityLimits Limits;
  std::string CsvFile;
  int Jobs = 0;
};

// The most runs of a sample (held whole, as the strata are shuffled) and of a Monte Carlo
// study; those of a grid are MaxSweepRuns.
constexpr uint64_t MaxSampleRuns = 1000000;
constexpr uint64_t MaxReliabilityRuns = 10000000;

// The options of `sweep` and `reliability` from the arguments after the command word. On a
// usage error return false with one line in `*error` ("vorbatch sweep: ..."); with --help,
// `*help` is set and nothing else is needed.
bool ParseSweepOptions(const std::vector<std::string>& arguments, SweepOptions* options, bool* help,
                       std::string* error);
bool ParseReliabilityOptions(const std::vector<std::string>& arguments, ReliabilityOptions* options,
                             bool* help, std::string* error);

// The help texts of the two commands, ended by a line feed; the first line is the usage.
std::string SweepHelpText();
std::string ReliabilityHelpText();

}  // namespace vorbatch
