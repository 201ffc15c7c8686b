// Speed of vorbatch run against the engine program started once per design: N copies of the
// start-up design (10,000 by default) through RunDesigns with every CPU the process may use,
// then the same designs one at a time, each written as "ZOLT$" and run by zolto in a folder of
// its own, as a batch of processes would. Prints designs per second of both and their ratio.
//
//   vorbatch_bench [--designs N] [--zolto-designs M] [--jobs J]
//
// M (default N) designs go through zolto; its rate is taken per design.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "common/file_io.h"
#include "models/design_files.h"
#include "vorbatch/batch.h"
#include "vorbatch/jobs.h"

extern char** environ;

namespace {

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Runs `program` in `folder` with its output on /dev/null and waits; false unless it exits 0.
bool RunIn(const std::string& program, const std::string& folder) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) {
    return false;
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  int designs = 10000;
  int zoltoDesigns = -1;
  int jobs = vorbatch::AvailableCpus();
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    const int value = std::max(1, std::atoi(argv[i + 1]));
    if (option == "--designs") {
      designs = value;
    } else if (option == "--zolto-designs") {
      zoltoDesigns = value;
    } else if (option == "--jobs") {
      jobs = value;
    }
  }
  if (zoltoDesigns < 0) {
    zoltoDesigns = designs;
  }
  const std::filesystem::path bin = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  const std::string zolto = (bin / "zolto").string();
  std::random_device seed;
  const std::filesystem::path scratch =
      std::filesystem::temp_directory_path() /
      ("vorbatch_bench_" + std::to_string(seed()) + std::to_string(seed()));
  std::filesystem::create_directories(scratch / "designs");
  const models::EngineInput design = models::StartUpInput();
  const std::string designText = models::DesignFileText(design);
  vorbatch::RunOptions options;
  options.Jobs = jobs;
  options.OutFolder = (scratch / "results").string();
  common::FileError error;
  for (int i = 0; i < designs; ++i) {
    const std::string path = (scratch / "designs" / ("d" + std::to_string(i) + ".def")).string();
    if (!common::ReplaceFile(path, designText, &error)) {
      std::fprintf(stderr, "vorbatch_bench: %s: %s\n", path.c_str(), error.Reason.c_str());
      return 1;
    }
    options.Designs.push_back(path);
  }

  std::istringstream in;
  std::ostringstream out;
  vorbatch::Streams streams{in, out, std::cerr, false};
  const auto batchStart = std::chrono::steady_clock::now();
  const int status = vorbatch::RunDesigns(options, streams);
  const double batchSeconds = Seconds(batchStart);
  if (status != 0) {
    std::fprintf(stderr, "vorbatch_bench: the batch failed\n");
    return 1;
  }

  // The engine program once per design, one at a time: the input written, zolto started.
  const std::string engineInput =
      models::AnalysisInputText(design, models::StartUpEquivalencyFactor(design), 2);
  const std::filesystem::path runFolder = scratch / "zolto";
  std::filesystem::create_directories(runFolder);
  const auto loopStart = std::chrono::steady_clock::now();
  for (int i = 0; i < zoltoDesigns; ++i) {
    if (!common::ReplaceFile((runFolder / "ZOLT$").string(), engineInput, &error) ||
        !RunIn(zolto, runFolder.string())) {
      std::fprintf(stderr, "vorbatch_bench: %s did not run\n", zolto.c_str());
      return 1;
    }
  }
  const double loopSeconds = Seconds(loopStart);
  std::error_code code;
  std::filesystem::remove_all(scratch, code);

  const double batchRate = designs / batchSeconds;
  const double loopRate = zoltoDesigns / loopSeconds;
  std::printf("vorbatch run, %d jobs: %d designs in %.3f s wall, %.0f designs/s\n", jobs, designs,
              batchSeconds, batchRate);
  std::printf("zolto once per design, one at a time: %d designs in %.3f s, %.0f designs/s\n",
              zoltoDesigns, loopSeconds, loopRate);
  std::printf("ratio: %.1f (aimed at: at least 10, and 10000 designs in under 2 s on 15 cores)\n",
              batchRate / loopRate);
  return 0;
}
