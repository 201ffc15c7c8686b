// The whole of vorlane driven by long random key sequences on the in-memory console, in a
// folder holding copies of the sample files. Each run must end (the program starts again
// after Exit, until its keys run out) without a crash, a sanitizer report or a hang, and
// no screen and no file written may show a value that is not a number. The analysis runs
// the real zolt, and multrex, which ends at once as it finds no terminal; dm and prs are
// left out.
//
// A few fixed seeds run in the test suite. Longer runs take their sizes from the
// environment: VORLANE_MONKEY_SEEDS (runs), VORLANE_MONKEY_KEYS (keys a run) and
// VORLANE_MONKEY_FIRST (the first seed).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/test_files.h"
#include "toolkit/monkey_console.h"
#include "vorlane/main_menu.h"
#include "vorlane/vorlane_state.h"

namespace vorlane {
namespace {

namespace fs = std::filesystem;

// Copies the sample files into the current folder under the names the monkey types.
void CopySampleFiles() {
  const fs::path source(VORLANE_SOURCE);
  const fs::path bin(VORLANE_BIN);
  const std::vector<std::pair<fs::path, std::string>> copies = {
      {source / "data/SPECTRA.AXL", "SPECTRA.AXL"},
      {bin / ".." / "station_tables" / "CAI.TAB", "CAI.TAB"},
      {bin / ".." / "station_tables" / "FARGO.TAB", "FARGO.TAB"},
      {source / "models/testdata/initial.def", "start.def"},
      {source / "models/testdata/three_cases.def", "three_cases.def"},
      {source / "vorlane/testdata/distribution.txt", "dist.txt"},
      {source / "graphs/testdata/range_single.prn", "r1.prn"},
      {source / "graphs/testdata/range_thickness.prn", "r2.prn"},
      {source / "engine/testdata/longitudinal_esal_yearly.out", "long.out"},
      {source / "engine/testdata/transverse_esal_yearly.out", "trans.out"},
      {source / "engine/testdata/transverse_esal_yearly.out", "ZOLT.OUT"},
  };
  for (const auto& [from, to] : copies) {
    std::error_code ignored;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ignored);
  }
}

const std::vector<std::string> FileNames = {
    "SPECTRA.AXL", "CAI.TAB",    "FARGO.TAB", "start.def", "three_cases.def",
    "ZOLT.OUT",    "zolt.out",   "long.out",  "trans.out", "missing.def",
    "out.def",     "a,b",        "..",        "/",         "LPT1.PRN",
    "spectra.axl", "JOINTS.PRN", "dist.txt",  "r1.prn",    "r2.prn"};

// One run in a child process under a time bound: its failure, or empty.
std::string MonkeyRun(unsigned seed, int keys) {
  const common::ChildResult result = common::RunInChild(
      [&](std::string* output) {
        // multrex, which "One data over range" starts, must not find a terminal to take.
        const int nowhere = open("/dev/null", O_RDWR);
        dup2(nowhere, STDIN_FILENO);
        dup2(nowhere, STDOUT_FILENO);
        common::ScratchDir folder("vorlane-monkey");
        CopySampleFiles();
        toolkit::MonkeyConsole console(seed, keys, FileNames);
        MainMenuActions actions = VorlaneMenuActions();
        actions.RunCommand = nullptr;
        toolkit::RunUntilKeysEnd([&] {
          auto state = std::make_unique<VorlaneState>();
          RunVorlane(console, *state, actions);
        });
        return toolkit::MonkeyVerdict(console, output);
      },
      120);
  return toolkit::MonkeyFailure(result);
}

// What the runs are judged by: a value that is not a number, as a formatter prints one.
TEST(MonkeyJudge, FindsValuesThatAreNotANumber) {
  struct Case {
    const char* text;
    bool found;
  };
  const Case cases[] = {
      {"  Stress :       nan psi", true},
      {"-inf", true},
      {"E = INF", true},
      {"(Infinity)", true},
      {"information", false},
      {"Finland, nano", false},
      {"   12.5   .31E+00", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.found, toolkit::HoldsNotANumber(c.text));
  }
}

TEST(VorlaneMonkeyTest, RandomKeysEndCleanly) {
  const int seeds = toolkit::MonkeySize("VORLANE_MONKEY_SEEDS", 4);
  const int keys = toolkit::MonkeySize("VORLANE_MONKEY_KEYS", 400);
  const int first = toolkit::MonkeySize("VORLANE_MONKEY_FIRST", 1);
  for (int seed = first; seed < first + seeds; ++seed) {
    EXPECT_EQ(MonkeyRun(static_cast<unsigned>(seed), keys), "") << "seed " << seed;
  }
}

}  // namespace
}  // namespace vorlane
