// Run time of the engine program on its worst-case inputs against the floor: a small C
// program (engine_floor) that only reads "ZOLT$" whole and writes a file of "ZOLT.OUT"'s size.
// Each input runs both programs in turn, many times, and the ratio of the median times is
// printed; absolute times on a shared machine are noise, the ratio much less so.
//
//   engine_bench [--runs N] [--program NAME]
//
// NAME is the engine program in this program's folder (zolto by default, or zolt).
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/engine_run.h"

extern char** environ;

namespace {

// The worst cases of the input limits: five slab cases, 50 years, monthly steps and 20 load
// levels for every axle type.
struct BenchInput {
  const char* name;
  const char* file;
  double target;  // the ratio aimed at
};

constexpr BenchInput BenchInputs[] = {
    {"worst transverse", "worst_transverse.zolt", 4.5},
    {"worst longitudinal", "worst_longitudinal.zolt", 8.0},
    {"transverse with strength gain", "worst_transverse_strength_gain.zolt", 18.0},
};

// A scratch folder holding one input as "ZOLT$", removed at the end.
class Folder {
 public:
  explicit Folder(const std::filesystem::path& input) {
    std::random_device seed;
    path_ = std::filesystem::temp_directory_path() /
            ("engine_bench_" + std::to_string(seed()) + std::to_string(seed()));
    std::filesystem::create_directories(path_);
    std::filesystem::copy_file(input, path_ / engine::InputFileName);
  }
  ~Folder() {
    std::error_code code;
    std::filesystem::remove_all(path_, code);
  }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;

  std::string Path() const { return path_.string(); }
  uintmax_t ResultsSize() const {
    std::error_code code;
    const uintmax_t size = std::filesystem::file_size(path_ / engine::ResultsFileName, code);
    return code ? 0 : size;
  }

 private:
  std::filesystem::path path_;
};

// Starts `arguments` in `folder` with standard output on /dev/null, waits, and returns the
// wall time in milliseconds, or -1 when it cannot start or does not exit with 0.
double TimedRun(const std::vector<std::string>& arguments, const std::string& folder) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  for (const std::string& a : arguments) {
    argv.push_back(const_cast<char*>(a.c_str()));
  }
  argv.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) {
    return -1.0;
  }
  int status = 0;
  waitpid(pid, &status, 0);
  const auto end = std::chrono::steady_clock::now();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return -1.0;
  }
  return std::chrono::duration<double, std::milli>(end - start).count();
}

double Median(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  const size_t n = times.size();
  return n % 2 == 1 ? times[n / 2] : 0.5 * (times[n / 2 - 1] + times[n / 2]);
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 201;
  std::string program = "zolto";
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--runs") {
      runs = std::max(1, std::atoi(argv[i + 1]));
    } else if (option == "--program") {
      program = argv[i + 1];
    }
  }
  const std::filesystem::path bin = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  const std::string engineProgram = (bin / program).string();
  const std::string floorProgram = (bin / "engine_floor").string();
  std::printf("%s against engine_floor, median of %d runs each, taken in turn\n", program.c_str(),
              runs);
  for (const BenchInput& b : BenchInputs) {
    const std::filesystem::path input = std::filesystem::path(VORLANE_BENCH_INPUTS) / b.file;
    std::error_code code;
    if (!std::filesystem::is_regular_file(input, code)) {
      std::fprintf(stderr, "engine_bench: the benchmark input %s is missing\n",
                   input.string().c_str());
      return 1;
    }
  }
  int status = 0;
  for (const BenchInput& b : BenchInputs) {
    Folder folder(std::filesystem::path(VORLANE_BENCH_INPUTS) / b.file);
    // The first run writes the results file whose size the floor writes, and warms the caches.
    if (TimedRun({engineProgram}, folder.Path()) < 0.0 || folder.ResultsSize() == 0) {
      std::fprintf(stderr, "engine_bench: %s did not run on %s\n", engineProgram.c_str(), b.file);
      return 1;
    }
    const std::vector<std::string> floor = {floorProgram, std::to_string(folder.ResultsSize())};
    std::vector<double> engineTimes;
    std::vector<double> floorTimes;
    for (int r = 0; r < runs; ++r) {
      engineTimes.push_back(TimedRun({engineProgram}, folder.Path()));
      floorTimes.push_back(TimedRun(floor, folder.Path()));
    }
    if (std::min(*std::min_element(engineTimes.begin(), engineTimes.end()),
                 *std::min_element(floorTimes.begin(), floorTimes.end())) < 0.0) {
      std::fprintf(stderr, "engine_bench: a run failed on %s\n", b.file);
      status = 1;
      continue;
    }
    const double engineMs = Median(engineTimes);
    const double floorMs = Median(floorTimes);
    std::printf("%-30s engine %8.3f ms  floor %6.3f ms  ratio %6.2f  (target %g)\n", b.name,
                engineMs, floorMs, engineMs / floorMs, b.target);
  }
  return status;
}
