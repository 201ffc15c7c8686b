/*
 * Runs whole sweeps in scratch folders and checks the outcome, the input copy in memory and the
 * bytes of each file left behind. RunIn prepares a folder with an input and older results, calls
 * RunSweep and gathers everything into a Left. One test compares parallel runs with one-at-a-time
 * runs over a table of cases; the other checks the actual contents for typical outcomes. Most
 * cases start the real engine, and a few replace it with a program that fails, writes nothing or
 * does not exist.
 */
#include "multrex/range_sweep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "common/test_files.h"

namespace multrex {
namespace {

using Kind = SweepOutcome::Kind;

// Differs from anything a sweep writes, so finding it afterwards shows that the old results were
// kept or put back.
constexpr const char* OldResults = "results of an earlier run\r\n";

// What a sweep left: its outcome and every file of the current folder with its bytes.
struct Left {
  SweepOutcome outcome;
  models::EngineInput input;
  std::vector<std::pair<std::string, std::string>> files;
};

struct SweepCase {
  const char* name;
  models::EngineInput design;
  SweepRequest request;
  Kind outcome;
  // Cases that need a failing engine give another path; the rest use the real one.
  std::string engine = VORLANE_BIN "/zolto";
};

// Runs `c` in a fresh folder holding its ZOLT$ and an older ZOLT.OUT, `jobs` runs at once
// (0: one at a time in the folder itself).
Left RunIn(const SweepCase& c, int jobs) {
  // Comes first because the file names below are relative and the listing of "." must show this
  // folder.
  common::ScratchDir dir("multrex-sweep");
  Left left;
  common::WriteText(InputFileName, models::EngineInputText(c.design));
  common::WriteText(ResultsFileName, OldResults);
  std::string error;
  // Reads the design back from the file with the range program's flavour, as StartRangeProgram
  // does, so the sweep starts from what a user's run would hold.
  EXPECT_TRUE(models::ReadEngineInputText(common::ReadText(InputFileName), InputFileName,
                                          models::InputFlavour::Multrex, &left.input, nullptr,
                                          &error))
      << error;
  int lastEnded = 0;
  left.outcome = RunSweep(c.request, {c.engine, jobs}, &left.input, [&](int ended, int total) {
    // Progress has to count 1, 2, 3 without gaps or repeats, also with parallel runs. It may stop
    // short of the total when a value ends the sweep early.
    EXPECT_EQ(lastEnded + 1, ended);
    EXPECT_LE(ended, total);
    lastEnded = ended;
  });
  // Lists everything in the folder, so a scratch folder left behind would show up as an extra
  // entry.
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    const std::string name = entry.path().filename().string();
    left.files.emplace_back(name, common::ReadText(name));
  }
  // The listing order is unspecified. Sorting makes two lists comparable and puts ZOLT$ before
  // ZOLT.OUT, since "$" sorts before ".", so index 0 is the input and index 1 the results.
  std::sort(left.files.begin(), left.files.end());
  return left;
}

models::EngineInput WithCracking(int mode) {
  models::EngineInput in = models::StartUpInput();
  in.CrackingMode = mode;
  return in;
}

// Load spectra given as repetitions: the results have no ESAL column.
models::EngineInput Repetitions() {
  models::EngineInput in = models::StartUpInput();
  in.TrafficMode = 1;
  in.SpectraGivenAs = 0;
  return in;
}

// Parameter 1 is the slab thickness; the target stays at 20 percent.
SweepRequest Thickness(float from, float to, float by) { return {1, {from, to, by}, 20.0f}; }

// The sweep with many runs at once leaves exactly the files of the sweep run one value at a
// time in the folder itself, whatever happens, and no scratch folder.
TEST(RunSweep, ParallelRunsLeaveTheFilesOfOneAtATime) {
  const models::EngineInput startUp = models::StartUpInput();
  // The ranges pick the outcome: 12 to 8 by 1 holds no value at all, while 8 to 0 by -4 runs 8 and
  // 4 before the engine refuses 0.
  const SweepCase cases[] = {
      {"five values, all with ESALs", startUp, Thickness(7, 8, 1), Kind::Report},
      // 5 and 6 crack past the target in year 1, 9 and more never reach it.
      {"some values without result", startUp, Thickness(5, 14, 1), Kind::Report},
      {"downwards", startUp, Thickness(12, 5, -1), Kind::Report},
      {"no value gives ESALs", startUp, Thickness(10, 14, 1), Kind::NoResult},
      {"no value to run", startUp, Thickness(12, 8, 1), Kind::NoResult},
      {"results without ESALs", Repetitions(), Thickness(8, 12, 1), Kind::NoEsalColumn},
      {"the engine refuses a value", startUp, Thickness(8, 0, -4), Kind::Failed},
      {"the engine fails", startUp, Thickness(8, 12, 1), Kind::Failed, "/bin/false"},
      {"the engine writes nothing", startUp, Thickness(8, 12, 1), Kind::Failed, "/bin/true"},
      {"longitudinal cracking", WithCracking(1), Thickness(8, 12, 1), Kind::Refused},
  };
  // At least two, so that runs really overlap even where the default is one.
  const int jobs = std::max(2, DefaultJobs());
  for (const SweepCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Left one = RunIn(c, 0);
    const Left many = RunIn(c, jobs);
    EXPECT_EQ(c.outcome, one.outcome.Outcome) << one.outcome.Message;
    EXPECT_EQ(c.outcome, many.outcome.Outcome) << many.outcome.Message;
    EXPECT_EQ(one.outcome.Message, many.outcome.Message);
    EXPECT_EQ(one.files, many.files);
    // The copy in memory must agree as well, because the next sweep of a session starts from it.
    EXPECT_EQ(one.input, many.input);
    // RunIn wrote both files beforehand, so two are expected even when nothing was run.
    ASSERT_EQ(2u, many.files.size());
    EXPECT_EQ(InputFileName, many.files[0].first);
    EXPECT_EQ(ResultsFileName, many.files[1].first);
  }
}

TEST(RunSweep, FilesLeftByEachOutcome) {
  const models::EngineInput startUp = models::StartUpInput();
  const int jobs = std::max(2, DefaultJobs());
  {
    SCOPED_TRACE("report");
    const Left left = RunIn({"", startUp, Thickness(8, 12, 1), Kind::Report}, jobs);
    // Both limits are included: 8, 9, 10, 11 and 12 make five rows, the last at index 4.
    ASSERT_EQ(5u, left.outcome.Rows.size());
    EXPECT_EQ(12.0f, left.outcome.Rows[4].Value);
    models::EngineInput written;
    ASSERT_TRUE(
        models::ReadEngineInputText(left.files[0].second, "ZOLT$", &written, nullptr, nullptr));
    EXPECT_EQ(40.0f, written.DesignLife);
    EXPECT_EQ(12.0f, written.SlabThickness[1]);
    EXPECT_EQ(40.0f, left.input.DesignLife);
    EXPECT_NE(std::string::npos, left.files[1].second.find("\"Slab Thickness\""));
    EXPECT_NE(std::string::npos, left.files[1].second.find("\r\n 12 "));
  }
  {
    SCOPED_TRACE("no value to run");
    const Left left = RunIn({"", startUp, Thickness(12, 8, 1), Kind::NoResult}, jobs);
    // The file keeps the start-up text because no value was run, even though RunSweep has set the
    // design life in memory.
    EXPECT_EQ(models::EngineInputText(startUp), left.files[0].second);
    EXPECT_EQ("No result is obtained\r\n", left.files[1].second);
  }
  {
    SCOPED_TRACE("slab length");
    const Left left = RunIn({"", startUp, {3, {15, 15, 1}, 20.0f}, Kind::Report}, jobs);
    // The range is in feet and the input in inches: 15 times 12 is 180.
    EXPECT_EQ(180.0f, left.input.SlabLength[1]);
  }
  {
    SCOPED_TRACE("results without ESALs");
    const Left left = RunIn({"", Repetitions(), Thickness(8, 12, 1), Kind::NoEsalColumn}, jobs);
    models::EngineInput written;
    ASSERT_TRUE(
        models::ReadEngineInputText(left.files[0].second, "ZOLT$", &written, nullptr, nullptr));
    // The first value ends the sweep, so its input stays even if runs for later values had already
    // started.
    EXPECT_EQ(8.0f, written.SlabThickness[1]);
    // The results file holds the engine's own output here, not a range report.
    EXPECT_EQ(0u, left.files[1].second.find("\"Project Name : "));
  }
  {
    SCOPED_TRACE("failed run");
    const Left left = RunIn({"", startUp, Thickness(8, 0, -4), Kind::Failed}, jobs);
    EXPECT_EQ(OldResults, left.files[1].second);
    EXPECT_EQ(0u, left.outcome.Message.find("Slab Thickness = 0: zolto: ZOLT$, line "))
        << left.outcome.Message;
    // The rows of 8 and 4 remain in the outcome; the failing value 0 adds none.
    ASSERT_EQ(2u, left.outcome.Rows.size());
  }
  {
    SCOPED_TRACE("no engine");
    const Left left =
        RunIn({"", startUp, Thickness(8, 12, 1), Kind::Failed, "/no/such/zolto"}, jobs);
    // An engine that cannot be started counts as a failed run of the first value, so the message
    // begins with that value.
    EXPECT_EQ("Slab Thickness = 8: zolto: program cannot be started (No such file or directory)",
              left.outcome.Message);
    EXPECT_EQ(OldResults, left.files[1].second);
  }
  {
    SCOPED_TRACE("longitudinal cracking");
    const Left left = RunIn({"", WithCracking(1), Thickness(8, 12, 1), Kind::Refused}, jobs);
    EXPECT_EQ(models::EngineInputText(WithCracking(1)), left.files[0].second);
    EXPECT_EQ(OldResults, left.files[1].second);
    // The refusal comes before the sweep sets its design life, so the copy in memory is unchanged
    // too.
    EXPECT_EQ(models::StartUpInput().DesignLife, left.input.DesignLife);
    EXPECT_EQ("ZOLT$, line 1: CrackingMode 1 (longitudinal); a range analysis needs 2",
              left.outcome.Message);
  }
}

}  // namespace
}  // namespace multrex
