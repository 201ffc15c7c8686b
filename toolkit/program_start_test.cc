// The shared start-up of the screen programs, in a child process of its own, since it sets
// process-wide things (signals, the locale, the terminate handler).
#include "toolkit/program_start.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <clocale>
#include <exception>
#include <string>

#include "common/test_files.h"

namespace toolkit {
namespace {

// Without a terminal the console cannot start: the program is told so in one line naming
// it, and by then a file size limit no longer ends the program, the terminate handler is
// the program's own and numbers keep their point.
TEST(StartScreenProgram, IgnoresTheFileSizeSignalAndNamesTheProgramInItsFailure) {
  const common::ChildResult result = common::RunInChild([](std::string* output) {
    const std::terminate_handler standard = std::get_terminate();
    bool ranBefore = false;
    // No terminal: standard input is the null device, standard error a file.
    if (freopen("/dev/null", "r", stdin) == nullptr) {
      return 2;
    }
    common::ScratchDir dir("program-start-test");
    if (freopen("errors.txt", "w", stderr) == nullptr) {
      return 2;
    }
    const bool started = StartScreenProgram("prs", [&ranBefore] { ranBefore = true; }) != nullptr;
    std::fflush(stderr);
    struct sigaction action = {};
    sigaction(SIGXFSZ, nullptr, &action);
    *output = std::string(started ? "started" : "not started") +
              (action.sa_handler == SIG_IGN ? ", SIGXFSZ ignored" : "") +
              (std::get_terminate() != standard ? ", own terminate handler" : "") +
              (ranBefore ? ", ran before the console" : "") + ", numeric locale " +
              std::setlocale(LC_NUMERIC, nullptr) + "; " +
              common::ReadText("errors.txt").substr(0, 5);
    return 0;
  });
  EXPECT_EQ(0, result.ExitCode);
  EXPECT_EQ(
      "not started, SIGXFSZ ignored, own terminate handler, ran before the console, numeric "
      "locale C; prs: ",
      result.Output);
}

}  // namespace
}  // namespace toolkit
