// The whole of multrex driven by long random key sequences on the in-memory console, in a
// folder holding the start-up design as its engine input, with the real zolto. Each run must
// end (the program starts again after Esc at its menu, until its keys run out) without a
// crash, a sanitizer report or a hang, and no screen and no file written may show a value
// that is not a number.
//
// A few fixed seeds run in the test suite. Longer runs take their sizes from the
// environment: VORLANE_MONKEY_SEEDS (runs), VORLANE_MONKEY_KEYS (keys a run) and
// VORLANE_MONKEY_FIRST (the first seed).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/test_files.h"
#include "multrex/range_screens.h"
#include "toolkit/monkey_console.h"

namespace multrex {
namespace {

struct MonkeyCase {
  const char* Name;
  int LayerSystem;  // of the start-up design written as ZOLT$
  int Seeds;        // runs in the test suite
};

const MonkeyCase Cases[] = {
    {"one layer", 1, 3},
    {"two layers", 2, 3},
};

// One run in a child process under a time bound: its failure, or empty.
std::string MonkeyRun(const MonkeyCase& sample, unsigned seed, int keys) {
  const common::ChildResult result = common::RunInChild(
      [&](std::string* output) {
        common::ScratchDir folder("multrex-monkey");
        models::EngineInput design = models::StartUpInput();
        design.LayerSystem = sample.LayerSystem;
        common::WriteText(InputFileName, models::EngineInputText(design));
        toolkit::MonkeyConsole console(seed, keys, {"RANGE.PRN", "a", ""});
        toolkit::RunUntilKeysEnd([&] {
          auto state = std::make_unique<MultrexState>();
          state->Runs.EnginePath = std::string(VORLANE_BIN) + "/zolto";
          state->Runs.Jobs = 2;
          RunRangeProgram(console, *state);
        });
        return toolkit::MonkeyVerdict(console, output);
      },
      120);
  return toolkit::MonkeyFailure(result);
}

TEST(MultrexMonkeyTest, RandomKeysEndCleanly) {
  const int keys = toolkit::MonkeySize("VORLANE_MONKEY_KEYS", 300);
  const int first = toolkit::MonkeySize("VORLANE_MONKEY_FIRST", 1);
  for (const MonkeyCase& sample : Cases) {
    const int seeds = toolkit::MonkeySize("VORLANE_MONKEY_SEEDS", sample.Seeds);
    for (int seed = first; seed < first + seeds; ++seed) {
      EXPECT_EQ(MonkeyRun(sample, static_cast<unsigned>(seed), keys), "")
          << sample.Name << " seed " << seed;
    }
  }
}

}  // namespace
}  // namespace multrex
