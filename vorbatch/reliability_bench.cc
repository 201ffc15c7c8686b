// Speed of vorbatch reliability: N Monte Carlo runs (1,000 by default) of the start-up design
// with three spread inputs, through FindReliability with every CPU the process may use and on
// one thread, each repeated R times (11 by default). Prints the median and the fastest wall
// time of each and the runs per second.
//
//   reliability_bench [--runs N] [--repeat R]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "common/file_io.h"
#include "models/design_files.h"
#include "vorbatch/jobs.h"
#include "vorbatch/studies.h"

namespace {

// The median and the fastest of `repeat` timed studies of `options`; false when one failed.
bool Time(const vorbatch::ReliabilityOptions& options, int repeat, double* median,
          double* fastest) {
  std::vector<double> seconds;
  for (int i = 0; i < repeat; ++i) {
    std::istringstream in;
    std::ostringstream out, err;
    vorbatch::Streams streams{in, out, err, false};
    const auto start = std::chrono::steady_clock::now();
    if (vorbatch::FindReliability(options, streams) != 0) {
      std::fprintf(stderr, "reliability_bench: %s", err.str().c_str());
      return false;
    }
    seconds.push_back(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(seconds.begin(), seconds.end());
  *median = seconds[seconds.size() / 2];
  *fastest = seconds.front();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  size_t runs = 1000;
  int repeat = 11;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    const int value = std::max(1, std::atoi(argv[i + 1]));
    if (option == "--runs") {
      runs = static_cast<size_t>(value);
    } else if (option == "--repeat") {
      repeat = value;
    }
  }
  std::random_device seed;
  const std::filesystem::path scratch =
      std::filesystem::temp_directory_path() /
      ("reliability_bench_" + std::to_string(seed()) + std::to_string(seed()));
  std::filesystem::create_directories(scratch);
  const std::string design = (scratch / "start.def").string();
  common::FileError error;
  if (!common::ReplaceFile(design, models::DesignFileText(models::StartUpInput()), &error)) {
    std::fprintf(stderr, "reliability_bench: %s: %s\n", design.c_str(), error.Reason.c_str());
    return 1;
  }
  using models::DesignInput;
  vorbatch::ReliabilityOptions options;
  options.Design = design;
  options.Spreads = {{{DesignInput::SlabThickness, 1}, true, 5.0},
                     {{DesignInput::ModulusOfRupture, 1}, true, 10.0},
                     {{DesignInput::SubgradeModulus, 1}, true, 15.0}};
  options.Runs = runs;
  options.Seed = 1;
  options.Limits.MaxCracking = 15.0;
  options.Limits.MaxFaulting = 0.12;
  bool ok = true;
  for (int jobs : {vorbatch::AvailableCpus(), 1}) {
    options.Jobs = jobs;
    double median = 0.0, fastest = 0.0;
    if (!Time(options, repeat, &median, &fastest)) {
      ok = false;
      break;
    }
    std::printf(
        "%zu Monte Carlo runs of the start-up design, %d thread%s: median %.3f s, "
        "fastest %.3f s (%.0f runs per second)\n",
        runs, jobs, jobs == 1 ? "" : "s", median, fastest, static_cast<double>(runs) / median);
  }
  std::filesystem::remove_all(scratch);
  return ok ? 0 : 1;
}
