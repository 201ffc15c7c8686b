#include "multrex/range_sweep.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/file_io.h"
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

// With the trace flag set: each run writes ZOLT.TST too (empty in a transverse analysis).
models::EngineInput Traced() {
  models::EngineInput in = models::StartUpInput();
  in.TraceFlag = 1;
  return in;
}

// Parameter 1 is the slab thickness; the target stays at 20 percent.
SweepRequest Thickness(float from, float to, float by) { return {1, {from, to, by}, 20.0f}; }

// The sweep with many runs at once leaves exactly the files of the sweep run one value at a
// time in the folder itself, whatever happens, and no scratch folder.
TEST(RunSweep, ParallelRunsLeaveTheFilesOfOneAtATime) {
  const models::EngineInput startUp = models::StartUpInput();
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
      {"the trace flag set", Traced(), Thickness(8, 12, 1), Kind::Report},
  };
  const int jobs = std::max(2, DefaultJobs());
  for (const SweepCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Left one = RunIn(c, 0);
    const Left many = RunIn(c, jobs);
    EXPECT_EQ(c.outcome, one.outcome.Outcome) << one.outcome.Message;
    EXPECT_EQ(c.outcome, many.outcome.Outcome) << many.outcome.Message;
    EXPECT_EQ(one.outcome.Message, many.outcome.Message);
    EXPECT_EQ(one.files, many.files);
    EXPECT_EQ(one.input, many.input);
    ASSERT_EQ(c.design.TraceFlag == 1 ? 3u : 2u, many.files.size());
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
    EXPECT_EQ(models::EngineInputText(startUp), left.files[0].second);
    EXPECT_EQ("No result is obtained\r\n", left.files[1].second);
  }
  {
    SCOPED_TRACE("slab length");
    const Left left = RunIn({"", startUp, {3, {15, 15, 1}, 20.0f}, Kind::Report}, jobs);
    EXPECT_EQ(180.0f, left.input.SlabLength[1]);
  }
  {
    SCOPED_TRACE("results without ESALs");
    const Left left = RunIn({"", Repetitions(), Thickness(8, 12, 1), Kind::NoEsalColumn}, jobs);
    models::EngineInput written;
    ASSERT_TRUE(
        models::ReadEngineInputText(left.files[0].second, "ZOLT$", &written, nullptr, nullptr));
    EXPECT_EQ(8.0f, written.SlabThickness[1]);
    EXPECT_EQ(0u, left.files[1].second.find("\"Project Name : "));
  }
  {
    SCOPED_TRACE("failed run");
    const Left left = RunIn({"", startUp, Thickness(8, 0, -4), Kind::Failed}, jobs);
    EXPECT_EQ(OldResults, left.files[1].second);
    EXPECT_EQ(0u, left.outcome.Message.find("Slab Thickness = 0: zolto: ZOLT$, line "))
        << left.outcome.Message;
    ASSERT_EQ(2u, left.outcome.Rows.size());
  }
  {
    SCOPED_TRACE("no engine");
    const Left left =
        RunIn({"", startUp, Thickness(8, 12, 1), Kind::Failed, "/no/such/zolto"}, jobs);
    EXPECT_EQ("Slab Thickness = 8: zolto: program cannot be started (No such file or directory)",
              left.outcome.Message);
    EXPECT_EQ(OldResults, left.files[1].second);
  }
  {
    // Print zones make a record's text longer than the one it was read from: a ZOLT$ that
    // every run would refuse is never written.
    SCOPED_TRACE("an input past what the engine reads");
    models::EngineInput large = startUp;
    large.ProjectName = std::string(static_cast<size_t>(common::MaxWholeFileBytes) - 500, 'P');
    const Left left = RunIn({"", large, Thickness(8, 12, 1), Kind::Refused}, jobs);
    EXPECT_EQ("ZOLT$: written for each value it would pass 4 MB; shorten the project name",
              left.outcome.Message);
    EXPECT_EQ(models::EngineInputText(large), left.files[0].second);
    EXPECT_EQ(OldResults, left.files[1].second);
  }
  {
    SCOPED_TRACE("longitudinal cracking");
    const Left left = RunIn({"", WithCracking(1), Thickness(8, 12, 1), Kind::Refused}, jobs);
    EXPECT_EQ(models::EngineInputText(WithCracking(1)), left.files[0].second);
    EXPECT_EQ(OldResults, left.files[1].second);
    EXPECT_EQ(models::StartUpInput().DesignLife, left.input.DesignLife);
    EXPECT_EQ("ZOLT$, line 1: CrackingMode 1 (longitudinal); a range analysis needs 2",
              left.outcome.Message);
  }
}

// Writes an executable shell script at `path`.
void WriteScript(const std::string& path, const std::string& body) {
  common::WriteText(path, "#!/bin/sh\n" + body);
  chmod(path.c_str(), 0755);
}

// A zolt in the same folder finishes while a sweep fails: its results stay in ZOLT.OUT, as
// the sweep puts back only a file that is still its own. While the runs go, the sweep in
// scratch folders holds the lock of the folder's ZOLT$.
TEST(RunSweep, AFailedSweepKeepsResultsThatAnotherRunWroteMeanwhile) {
  for (const int jobs : {0, 2}) {
    SCOPED_TRACE(jobs == 0 ? "one at a time" : "in scratch folders");
    common::ScratchDir dir("multrex-sweep");
    const std::string folder = dir.Path().string();
    // The stand-in engine looks at the folder's lock, writes as a zolt there would, and fails.
    WriteScript("engine",
                "if flock -n '" + folder + "/ZOLT$' true; then echo free; else echo held; fi > '" +
                    folder + "/probe'\n" + "printf 'zolt results\\r\\n' > '" + folder +
                    "/.new' && mv '" + folder + "/.new' '" + folder + "/ZOLT.OUT'\nexit 1\n");
    common::WriteText(InputFileName, models::EngineInputText(models::StartUpInput()));
    common::WriteText(ResultsFileName, OldResults);
    models::EngineInput input = models::StartUpInput();
    const SweepOutcome outcome =
        RunSweep(Thickness(8, 8, 1), {folder + "/engine", jobs}, &input, [](int, int) {});
    EXPECT_EQ(Kind::Failed, outcome.Outcome) << outcome.Message;
    EXPECT_EQ("zolt results\r\n", common::ReadText(ResultsFileName));
    if (jobs > 0) {
      EXPECT_EQ("held\n", common::ReadText("probe"));
    }
  }
}

// Another run holds the lock of ZOLT$: the sweep says so once and waits, and goes on when
// the lock is free.
TEST(RunSweep, WaitsForAnotherRunInTheFolderAndSaysSo) {
  common::ScratchDir dir("multrex-sweep");
  common::WriteText(InputFileName, models::EngineInputText(models::StartUpInput()));
  auto holder = std::make_unique<common::InputFile>();
  common::FileError error;
  ASSERT_TRUE(holder->Open(InputFileName, &error));
  ASSERT_TRUE(holder->Lock(&error));
  int notices = 0;
  models::EngineInput input = models::StartUpInput();
  const SweepOutcome outcome = RunSweep(
      Thickness(8, 9, 1), {VORLANE_BIN "/zolto", 2}, &input, [](int, int) {},
      [&] {
        ++notices;
        holder.reset();  // the other run ends
      });
  EXPECT_EQ(Kind::Report, outcome.Outcome) << outcome.Message;
  EXPECT_EQ(1, notices);
  EXPECT_EQ(nullptr, holder);
}

// A holder that never lets go (a zolt stopped by Ctrl-Z): Esc during the wait cancels the
// sweep, which has run and changed nothing.
TEST(RunSweep, EscDuringTheWaitForAnotherRunCancelsTheSweep) {
  common::ScratchDir dir("multrex-sweep");
  const std::string text = models::EngineInputText(models::StartUpInput());
  common::WriteText(InputFileName, text);
  common::WriteText(ResultsFileName, OldResults);
  common::InputFile holder;
  common::FileError error;
  ASSERT_TRUE(holder.Open(InputFileName, &error));
  ASSERT_TRUE(holder.Lock(&error));
  models::EngineInput input = models::StartUpInput();
  int notices = 0;
  int asked = 0;
  const SweepOutcome outcome = RunSweep(
      Thickness(8, 9, 1), {"/no/engine/needed", 2}, &input, [](int, int) {}, [&] { ++notices; },
      [&] { return ++asked == 3; });
  EXPECT_EQ(Kind::Cancelled, outcome.Outcome) << outcome.Message;
  EXPECT_EQ(1, notices);
  EXPECT_EQ(3, asked);
  EXPECT_EQ(models::StartUpInput(), input);
  EXPECT_EQ(text, common::ReadText(InputFileName));
  EXPECT_EQ(OldResults, common::ReadText(ResultsFileName));
  EXPECT_EQ(2, std::distance(std::filesystem::directory_iterator("."),
                             std::filesystem::directory_iterator()))
      << "no scratch folder is made";
}

// Whether the process `pid` is there (not yet reaped).
bool Exists(pid_t pid) { return kill(pid, 0) == 0; }

// Esc during a sweep whose engine never ends: the runs are ended and waited for, no scratch
// folder is left, and ZOLT$, ZOLT.OUT and the input copy are as before the sweep.
TEST(RunSweep, ACancelledSweepLeavesEverythingAsBefore) {
  for (const int jobs : {0, 3}) {
    SCOPED_TRACE(jobs == 0 ? "one at a time" : "in scratch folders");
    common::ScratchDir dir("multrex-sweep");
    const std::string input = models::EngineInputText(models::StartUpInput());
    common::WriteText(InputFileName, input);
    common::WriteText(ResultsFileName, OldResults);
    setenv("MULTREX_SLOW_ENGINE_PIDS", (dir / "pids").c_str(), 1);
    models::EngineInput copy = models::StartUpInput();
    copy.DesignLife = 25;
    const models::EngineInput before = copy;
    int asked = 0;
    const SweepOutcome outcome = RunSweep(
        Thickness(8, 12, 1), {VORLANE_SLOW_ENGINE, jobs}, &copy, [](int, int) {}, {},
        [&] {
          // Once every run that starts has noted itself.
          const std::string pids = common::ReadText(dir / "pids");
          return ++asked > 1000 || std::count(pids.begin(), pids.end(), '\n') == std::max(jobs, 1);
        });
    unsetenv("MULTREX_SLOW_ENGINE_PIDS");
    EXPECT_EQ(Kind::Cancelled, outcome.Outcome);
    EXPECT_TRUE(outcome.Rows.empty());
    EXPECT_EQ(before, copy);
    EXPECT_EQ(input, common::ReadText(InputFileName));
    EXPECT_EQ(OldResults, common::ReadText(ResultsFileName));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ((std::vector<std::string>{"ZOLT$", "ZOLT.OUT", "pids"}), names);
    std::istringstream pids(common::ReadText(dir / "pids"));
    for (pid_t pid = 0; pids >> pid;) {
      EXPECT_FALSE(Exists(pid)) << "engine run " << pid << " is left";
    }
  }
}

// Only scratch folders whose lock can be taken are removed: a user's folder of such a name,
// a link and a live sweep's folder stay; a dead sweep's folder goes, and so does each
// sweep's own.
TEST(RunSweep, RemovesOnlyScratchFoldersWhoseOwnerIsGone) {
  common::ScratchDir dir("multrex-sweep");
  namespace fs = std::filesystem;
  fs::create_directory(".multrex-mine01");
  common::WriteText(".multrex-mine01/notes.txt", "a user's file");
  // The older name form, with this process's id: a user's folder, or another machine's.
  const std::string pidNamed = ".multrex-" + std::to_string(getpid());
  fs::create_directory(pidNamed);
  common::WriteText(pidNamed + "/notes.txt", "a user's file");
  fs::create_directory(".multrex-dead01");
  common::WriteText(std::string(".multrex-dead01/") + ScratchLockName, "");
  common::WriteText(".multrex-dead01/ZOLT$", "left by a killed sweep");
  fs::create_directory(".multrex-live01");
  common::WriteText(std::string(".multrex-live01/") + ScratchLockName, "");
  const int live =
      open((std::string(".multrex-live01/") + ScratchLockName).c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(live, 0);
  ASSERT_EQ(0, flock(live, LOCK_EX));
  fs::create_directory("elsewhere");
  common::WriteText(std::string("elsewhere/") + ScratchLockName, "");
  fs::create_directory_symlink("elsewhere", ".multrex-link01");

  common::WriteText(InputFileName, models::EngineInputText(models::StartUpInput()));
  models::EngineInput input = models::StartUpInput();
  const SweepOutcome outcome =
      RunSweep(Thickness(8, 8, 1), {VORLANE_BIN "/zolto", 2}, &input, [](int, int) {});
  EXPECT_EQ(Kind::Report, outcome.Outcome) << outcome.Message;
  close(live);
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(".")) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  std::vector<std::string> expected = {".multrex-link01", ".multrex-live01", ".multrex-mine01",
                                       pidNamed,          "ZOLT$",           "ZOLT.OUT",
                                       "elsewhere"};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(expected, names);
  EXPECT_EQ("a user's file", common::ReadText(".multrex-mine01/notes.txt"));
  EXPECT_EQ("a user's file", common::ReadText(pidNamed + "/notes.txt"));
  EXPECT_TRUE(fs::exists(std::string("elsewhere/") + ScratchLockName));
  EXPECT_EQ(1, RemoveDeadScratchFolders()) << "the live one's owner is gone now";
}

// Each value's input is made as its run starts, not all before the first: with two runs at
// once, the input of value i is asked for only after i - 1 runs have ended.
TEST(RunEngines, MakesEachInputAsItsRunStarts) {
  common::ScratchDir dir("multrex-sweep");
  int ended = 0;
  std::vector<int> endedWhenAsked;
  EngineRunCalls calls;
  calls.InputOf = [&](size_t) {
    endedWhenAsked.push_back(ended);
    return std::string("input\r\n");
  };
  calls.Take = [](size_t, EngineRunResult&) { return true; };
  calls.Ended = [&](int count) { ended = count; };
  std::string error;
  EXPECT_EQ(RunsEnd::Done, RunEngines(6, {"/bin/true", 2}, calls, &error)) << error;
  ASSERT_EQ(6u, endedWhenAsked.size());
  for (size_t i = 2; i < endedWhenAsked.size(); ++i) {
    EXPECT_GE(endedWhenAsked[i], static_cast<int>(i) - 1) << "value " << i;
  }
}

// As many runs at once as the processors this program may use, not all the machine has.
TEST(DefaultJobs, FollowsTheAffinity) {
  const common::ChildResult result = common::RunInChild([](std::string* output) {
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(sched_getcpu(), &one);
    if (sched_setaffinity(0, sizeof one, &one) != 0) {
      return 2;
    }
    *output = std::to_string(DefaultJobs());
    return 0;
  });
  EXPECT_EQ(0, result.ExitCode);
  EXPECT_EQ("1", result.Output);
}

}  // namespace
}  // namespace multrex
