#include "engine/engine_run.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "common/file_io.h"
#include "common/test_files.h"
#include "engine/engine_test_support.h"

namespace engine {
namespace {

using testing::ReadText;
using testing::ScratchDir;
using testing::TestDataPath;
using testing::WriteText;

// The sample inputs of testdata/: NAME.zolt is the input, NAME.out the results file it gives
// and NAME.tst its trace file, byte for byte. After a change of the model the files are
// made again by running zolt on each input and checking the rows against the hand
// calculations below.
//
// The first rows of each, worked by hand from the equations in double precision:
//
// transverse_esal_yearly (ESALs .6 to 1.2 million over 20.5 years, yearly):
//   traffic (1.2 - .6) 1E6 / (20.5 x 365) = 80.187 a day per year on 1643.84, so year 1
//   carries 1724.02 ESALs a day and .6293 million in the year ("   .63");
//   l = (4E6 x 9^3 / (12 x .9775 x 200))^.25 = 33.39 in.; the 18-kip axle on duals:
//   a0 = 3.785, F1 = 1.7865, a = 6.761 in., one-layer edge stress 256.46 psi, second wheel
//   group at 88 in. R = .02452, L / l = 5.39 > 5 so Fs = 1: edge stress 262.75 psi;
//   curling day (dT 12) 106.93 psi, night (dT -6) -51.12 psi; over the 13 lateral classes
//   (d = 18 + 5 i) the Miner sum is .3126 ("    .31E+00"); cracking 100 - 1 / (.00137 x
//   .3126^2 + .01) = 4.75 % ("  4.8"); z = .0414, corner deflection .03591, coefficient
//   .05854, fault .05854 x .6293^.25 = .0521 ("          .05"); spalling rate .2308,
//   .549 joints a mile ("         1"); PSR 4.463 - .01 x .0521 x 352 - .0365 - .0018 x
//   4.75 x 3.52 - .00195 x .549 = 4.212 ("          4.2").
// transverse_spectra_monthly (spectra as % of ADTT, monthly from July, strength gain):
//   ADTT 800 + 133.33 per year; the first step (July, 9 %) carries (133.33 / 12 + 800) x
//   9 x .12 = 876 trucks a day, its modulus of rupture 627.9 x 1.06761 = 670.35 psi; the
//   twelve steps give .37685 million ESALs ("   .38") and a Miner sum of 7.931E-04 over
//   the six levels, both tire sets and 13 classes ("    .79E-03"); cracking .028 %
//   ("   .0"); three dowels within l = 33.25 in., bearing stress 2069 psi, coefficient
//   .011922, fault .011922 x .37685^.5 = .0073 ("          .01"); spalling rate .3379,
//   .611 joints a mile ("         1"); PSR 4.399 ("          4.4").
// longitudinal_esal_yearly (no wheel-path deviation: one position per level):
//   year 1 carries 1780.82 ESALs a day (.65 million); tire load 4500 lb, a = 3.7847 in.,
//   tire edge stress 170.54 psi; duals at x = 18 and 30 in., y = 9.785 and -2.215 in.:
//   load factor .84398, stress 143.93 psi; joint curling 24.17 psi by day, -84.34 by night;
//   N = 9.8207E+11 by day and 1E35 by night, so year 1 is 390000 / 9.8207E11 = 3.971E-07
//   ("     .40E-06"), U = 3.971E-07 / 1780.82 and year 2 adds 2191.78 U: 8.859E-07
//   ("     .89E-06"), cracking 0.
// transverse_repetitions_distribution (four classes, unbonded base, widened lane, PCA):
//   l = 37.10 in.; each level's repetitions over 5 x 365 days, wheels 24 in. further in;
//   the Miner sum of year 1 is 6.525E-04 ("    .65E-03"), PCA cracking 6E-46 % ("   .0");
//   .000365 million ESALs a year; coefficient .05371, fault .0074 ("          .01");
//   spalling rate .5104, .544 joints a mile ("         1"); PSR 4.40584 ("        4.406").
// longitudinal_spectra_monthly (integrated over a wheel path of 10 in. deviation):
//   twelve months from March at 133.33 more trucks a day per year: .22576 million ESALs
//   ("   .23"), damage 1.2777E-06 ("     .13E-05"); the last month (February) carries
//   532 trucks a day, so U = 2.4017E-09 and year 2 (six months, 383.33 a day) reaches
//   2.198E-06 ("     .22E-05") at .3797 million ESALs ("   .38").
// longitudinal_repetitions_distribution (three classes, beams): slab case 1 sums
//   2.4749E-04 in year 1 ("    .25E-03") and twice that in year 2 ("    .49E-03").
// longitudinal_trace (ESALs, one year, 1.5 in. deviation): 1369.86 ESALs a day (".50"),
//   damage 6.436E-07 ("     .64E-06").
// Each calculation follows the integration and its stopping rule step by step.
const char* const SampleInputs[] = {
    "transverse_esal_yearly",
    "transverse_spectra_monthly",
    "transverse_repetitions_distribution",
    "longitudinal_esal_yearly",
    "longitudinal_spectra_monthly",
    "longitudinal_repetitions_distribution",
    "longitudinal_trace",
};

TEST(RunEngine, SampleInputsGiveTheirResultsFiles) {
  for (const char* name : SampleInputs) {
    SCOPED_TRACE(name);
    ScratchDir dir;
    std::filesystem::copy_file(TestDataPath(std::string(name) + ".zolt"), dir / InputFileName);
    std::ostringstream screen;
    std::ostringstream errors;
    CaseEndEcho echo(screen);
    ASSERT_EQ(0, RunEngine(dir.Path().string(), echo, errors)) << errors.str();
    EXPECT_EQ("", errors.str());
    EXPECT_EQ(ReadText(TestDataPath(std::string(name) + ".out")), ReadText(dir / ResultsFileName));
    const std::filesystem::path trace = TestDataPath(std::string(name) + ".tst");
    if (std::filesystem::exists(trace)) {
      EXPECT_EQ(ReadText(trace), ReadText(dir / TraceFileName));
    } else {
      EXPECT_FALSE(std::filesystem::exists(dir / TraceFileName));
    }
    // Only the outputs and the input are left in the folder.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
      ++files;
    }
    EXPECT_EQ(std::filesystem::exists(trace) ? 3 : 2, files);
  }
}

TEST(RunEngine, TransverseTraceFileStaysEmpty) {
  ScratchDir dir;
  std::string input = ReadText(TestDataPath("transverse_esal_yearly.zolt"));
  input.replace(0, input.find('\r'), "1 1 2");  // TraceFlag 1
  WriteText(dir / InputFileName, input);
  std::ostringstream screen;
  std::ostringstream errors;
  CaseEndEcho echo(screen);
  ASSERT_EQ(0, RunEngine(dir.Path().string(), echo, errors)) << errors.str();
  ASSERT_TRUE(std::filesystem::exists(dir / TraceFileName));
  EXPECT_EQ("", ReadText(dir / TraceFileName));
  EXPECT_EQ(ReadText(TestDataPath("transverse_esal_yearly.out")), ReadText(dir / ResultsFileName));
}

// Runs program `name` of the build in `dir`; returns its exit status and sets its output.
int RunProgram(const std::string& name, const ScratchDir& dir, std::string* out, std::string* err) {
  const std::string command = "cd '" + dir.Path().string() + "' && '" VORLANE_BIN "/" + name +
                              "' > stdout.txt 2> stderr.txt";
  const int status = std::system(command.c_str());
  *out = ReadText(dir / "stdout.txt");
  *err = ReadText(dir / "stderr.txt");
  std::filesystem::remove(dir / "stdout.txt");
  std::filesystem::remove(dir / "stderr.txt");
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(EnginePrograms, ZoltAndZoltoWriteTheSameResults) {
  for (const char* name : {"transverse_spectra_monthly", "longitudinal_trace"}) {
    SCOPED_TRACE(name);
    ScratchDir dir;
    std::filesystem::copy_file(TestDataPath(std::string(name) + ".zolt"), dir / InputFileName);
    std::string out;
    std::string err;
    ASSERT_EQ(0, RunProgram("zolt", dir, &out, &err)) << err;
    const std::string zoltResults = ReadText(dir / ResultsFileName);
    const std::string zoltScreen = out;
    const bool traced = std::filesystem::exists(dir / TraceFileName);
    const std::string zoltTrace = traced ? ReadText(dir / TraceFileName) : "";
    std::filesystem::remove(dir / ResultsFileName);
    ASSERT_EQ(0, RunProgram("zolto", dir, &out, &err)) << err;
    EXPECT_EQ("", err);
    EXPECT_EQ(zoltResults, ReadText(dir / ResultsFileName));
    EXPECT_EQ(ReadText(TestDataPath(std::string(name) + ".out")), zoltResults);
    if (traced) {
      EXPECT_EQ(zoltTrace, ReadText(dir / TraceFileName));
    }
    // zolto shows one empty line per slab case; zolt shows the heading and rows as well.
    const std::string cases = std::string(name) == "transverse_spectra_monthly" ? "\n\n\n" : "\n";
    EXPECT_EQ(cases, out);
    EXPECT_EQ(0u, zoltScreen.find("Project Name : "));
    EXPECT_NE(std::string::npos, zoltScreen.find("DAMAGE BY YEAR"));
  }
}

TEST(EnginePrograms, BadInputEndsTheRunAndKeepsTheOldResults) {
  struct Case {
    const char* name;
    const char* fixture;  // nullptr: no input file; "" : an empty one
    int line;             // the line to replace, 0 for none
    const char* replacement;
    int keepLines;  // keep only the first lines, 0 for all
    const char* message;
  };
  const Case cases[] = {
      {"no input file", nullptr, 0, "", 0, "ZOLT$: file not found"},
      {"an empty file", "", 0, "", 0, "ZOLT$, line 1: the file ends before EquivalencyFactor"},
      {"the file ends early", "transverse_esal_yearly", 0, "", 10,
       "ZOLT$, line 11: the file ends before DayDifferential[5]"},
      {"text for a number", "transverse_esal_yearly", 3, "650 abc 20.5 .1 1", 0,
       "ZOLT$, line 3: expected a number for RuptureVariation, found \"abc\""},
      {"a real for an integer", "transverse_esal_yearly", 1, "1 0.5 2", 0,
       "ZOLT$, line 1: expected an integer for TraceFlag, found \"0.5\""},
      {"six slab cases", "transverse_esal_yearly", 20, "4000000 50000 6 6", 0,
       "ZOLT$, line 20: SlabCaseCount must be 1 to 5, found 6"},
      {"21 load levels", "transverse_spectra_monthly", 7, "1 21 2 1", 0,
       "ZOLT$, line 7: LevelCount[1] must be 0 to 20, found 21"},
      {"41 temperature classes", "transverse_repetitions_distribution", 15, "41 2 1", 0,
       "ZOLT$, line 15: TemperatureClassCount must be 1 to 40, found 41"},
      {"51 years", "transverse_esal_yearly", 3, "650 15 51 .1 1", 0,
       "ZOLT$, line 3: DesignLife must be above 0 and at most 50 years, found 51"},
      {"a design life of 0", "transverse_esal_yearly", 3, "650 15 0 .1 1", 0,
       "ZOLT$, line 3: DesignLife must be above 0 and at most 50 years, found 0"},
      {"a zero tire pressure", "transverse_spectra_monthly", 8, "10 20 0 0 8", 0,
       "ZOLT$, line 8: LevelTirePressure of axle type 0 level 1 must be above 0, found 0"},
      {"a zero thickness", "longitudinal_esal_yearly", 21, "0 180", 0,
       "ZOLT$, line 21: SlabThickness of slab case 1 must be above 0, found 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDir dir;
    if (c.fixture != nullptr) {
      std::string text;
      if (*c.fixture != '\0') {
        std::istringstream in(ReadText(TestDataPath(std::string(c.fixture) + ".zolt")));
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
          if (c.keepLines > 0 && n > c.keepLines) {
            break;
          }
          text += (n == c.line ? std::string(c.replacement) + "\r" : line) + "\n";
        }
      }
      WriteText(dir / InputFileName, text);
    }
    const std::string oldResults = "earlier results\r\n";
    WriteText(dir / ResultsFileName, oldResults);
    for (const char* program : {"zolt", "zolto"}) {
      std::string out;
      std::string err;
      EXPECT_NE(0, RunProgram(program, dir, &out, &err)) << program;
      EXPECT_EQ(std::string(c.message) + "\n", err) << program;
      EXPECT_EQ("", out) << program;
      EXPECT_EQ(oldResults, ReadText(dir / ResultsFileName)) << program;
      EXPECT_FALSE(std::filesystem::exists(dir / TraceFileName)) << program;
    }
  }
}

// The names in `dir`, sorted.
std::vector<std::string> FolderNames(const ScratchDir& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Runs the engine on the input in `dir` in a child process with a time bound
// and, with `fileSizeLimit` >= 0, a file size limit; returns its status and error lines.
common::ChildResult RunEngineInChild(const ScratchDir& dir, long fileSizeLimit = -1) {
  return common::RunInChild(
      [&dir](std::string* output) {
        std::ostringstream screen;
        std::ostringstream errors;
        CaseEndEcho echo(screen);
        const int code = RunEngine(dir.Path().string(), echo, errors);
        *output = errors.str();
        return code;
      },
      20, fileSizeLimit);
}

const std::string OldResults = "earlier results\r\n";
const std::string OldTrace = "earlier trace\r\n";

TEST(RunEngine, AnOutputThatCannotBeWrittenKeepsBothOldFiles) {
  struct Case {
    const char* name;
    const char* fixture;
    const char* folderAt;  // a folder in the place of this output, or nullptr
    bool readOnlyResults;  // the old ZOLT.OUT without its owner's write bit
    long fileSizeLimit;    // bytes, -1 for none
    const char* message;
  };
  // The read-only file is kept for root too; the size limits make a write fail part way
  // with EFBIG (the trace has 4122 bytes, the transverse results 2272).
  const Case cases[] = {
      {"the trace is a folder", "longitudinal_trace", TraceFileName, false, -1,
       "ZOLT.TST: the file cannot be written (a folder has that name)"},
      {"the results file is a folder", "longitudinal_trace", ResultsFileName, false, -1,
       "ZOLT.OUT: the file cannot be written (a folder has that name)"},
      {"the results file is read-only", "transverse_esal_yearly", nullptr, true, -1,
       "ZOLT.OUT: the file cannot be written (the file is read-only)"},
      {"the trace fails part way", "longitudinal_trace", nullptr, false, 1000,
       "ZOLT.TST: the file cannot be written (the file is too large)"},
      {"the results fail part way", "transverse_esal_yearly", nullptr, false, 1000,
       "ZOLT.OUT: the file cannot be written (the file is too large)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDir dir;
    std::filesystem::copy_file(TestDataPath(std::string(c.fixture) + ".zolt"), dir / InputFileName);
    for (const char* name : {ResultsFileName, TraceFileName}) {
      if (c.folderAt != nullptr && std::string(c.folderAt) == name) {
        std::filesystem::create_directory(dir / name);
      } else {
        WriteText(dir / name, name == std::string(ResultsFileName) ? OldResults : OldTrace);
      }
    }
    if (c.readOnlyResults) {
      std::filesystem::permissions(dir / ResultsFileName, std::filesystem::perms::owner_read);
    }
    const std::vector<std::string> before = FolderNames(dir);
    const common::ChildResult child = RunEngineInChild(dir, c.fileSizeLimit);
    EXPECT_EQ(0, child.Signal);
    EXPECT_EQ(1, child.ExitCode);
    EXPECT_EQ(std::string(c.message) + "\n", child.Output);
    for (const char* name : {ResultsFileName, TraceFileName}) {
      if (c.folderAt != nullptr && std::string(c.folderAt) == name) {
        EXPECT_TRUE(std::filesystem::is_directory(dir / name));
      } else {
        EXPECT_EQ(name == std::string(ResultsFileName) ? OldResults : OldTrace,
                  ReadText(dir / name))
            << name;
      }
    }
    EXPECT_EQ(before, FolderNames(dir)) << "no temporary file left";
  }
}

TEST(RunEngine, RefusesAnInputThatIsNotARegularFileWithoutWaitingOnIt) {
  struct Case {
    const char* name;
    const char* message;
  };
  const Case cases[] = {
      {"a pipe", "ZOLT$: the file cannot be read (a pipe, not a regular file)"},
      {"a link to /dev/zero", "ZOLT$: the file cannot be read (a device, not a regular file)"},
      {"a folder", "ZOLT$: the file cannot be read (a folder has that name)"},
      {"100 MB of empty lines", "ZOLT$: the file cannot be read (larger than 4 MB)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDir dir;
    const std::string input = (dir / InputFileName).string();
    const std::string name = c.name;
    if (name == "a pipe") {
      ASSERT_EQ(0, mkfifo(input.c_str(), 0644));
    } else if (name == "a link to /dev/zero") {
      std::filesystem::create_symlink("/dev/zero", input);
    } else if (name == "a folder") {
      std::filesystem::create_directory(input);
    } else {
      // A sparse file of that size reads as zeros; its size alone refuses it.
      WriteText(input, "\n");
      std::filesystem::resize_file(input, 100 * 1024 * 1024);
    }
    WriteText(dir / ResultsFileName, OldResults);
    const common::ChildResult child = RunEngineInChild(dir);
    EXPECT_EQ(0, child.Signal) << "the read must neither block nor run on";
    EXPECT_EQ(1, child.ExitCode);
    EXPECT_EQ(std::string(c.message) + "\n", child.Output);
    EXPECT_EQ(OldResults, ReadText(dir / ResultsFileName));
    EXPECT_EQ(2u, FolderNames(dir).size());
  }
}

TEST(RunEngine, LinksAndPipesAtTheOldFixedTemporaryNamesAreLeftAlone) {
  ScratchDir dir;
  std::filesystem::copy_file(TestDataPath("longitudinal_trace.zolt"), dir / InputFileName);
  WriteText(dir / "victim", "not the engine's");
  std::filesystem::create_symlink("victim", dir / "ZOLT.OUT.new");
  ASSERT_EQ(0, mkfifo((dir / "ZOLT.TST.new").c_str(), 0644));
  const common::ChildResult child = RunEngineInChild(dir);
  EXPECT_EQ(0, child.Signal);
  EXPECT_EQ(0, child.ExitCode) << child.Output;
  EXPECT_EQ(ReadText(TestDataPath("longitudinal_trace.out")), ReadText(dir / ResultsFileName));
  EXPECT_EQ(ReadText(TestDataPath("longitudinal_trace.tst")), ReadText(dir / TraceFileName));
  EXPECT_EQ("not the engine's", ReadText(dir / "victim"));
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "ZOLT.OUT.new"));
  EXPECT_TRUE(std::filesystem::is_fifo(dir / "ZOLT.TST.new"));
}

TEST(RunEngine, FollowsALinkAtTheResultsFile) {
  ScratchDir dir;
  std::filesystem::copy_file(TestDataPath("longitudinal_trace.zolt"), dir / InputFileName);
  std::filesystem::create_directory(dir / "kept");
  WriteText(dir / "kept" / "results.out", OldResults);
  std::filesystem::create_symlink("kept/results.out", dir / ResultsFileName);
  const common::ChildResult child = RunEngineInChild(dir);
  EXPECT_EQ(0, child.ExitCode) << child.Output;
  EXPECT_TRUE(std::filesystem::is_symlink(dir / ResultsFileName));
  EXPECT_EQ(ReadText(TestDataPath("longitudinal_trace.out")), ReadText(dir / "kept/results.out"));
}

TEST(RunEngine, RemovesTheTemporariesOfAKilledRunOnly) {
  ScratchDir dir;
  std::filesystem::copy_file(TestDataPath("transverse_esal_yearly.zolt"), dir / InputFileName);
  const auto plant = [&dir](const char* name, std::time_t changed) {
    WriteText(dir / name, "part of a run");
    const timespec times[2] = {{changed, 0}, {changed, 0}};
    ASSERT_EQ(0, utimensat(AT_FDCWD, (dir / name).c_str(), times, 0));
  };
  const std::time_t start = common::ProgramStartTime();
  plant(".ZOLT.OUT.~vl-Killed", start - 3600);
  plant(".ZOLT.TST.~vl-Killed", start - 3600);
  plant(".ZOLT.OUT.~vl-Runner", start + 3600);  // as if another run were writing it now
  const common::ChildResult child = RunEngineInChild(dir);
  EXPECT_EQ(0, child.ExitCode) << child.Output;
  EXPECT_EQ((std::vector<std::string>{".ZOLT.OUT.~vl-Runner", "ZOLT$", "ZOLT.OUT"}),
            FolderNames(dir));
}

// Starts program `name` of the build in `dir` without a shell, its standard output going to
// `outputPath` (a file or a device) and its errors to `errorPath`.
pid_t StartProgram(const std::string& name, const ScratchDir& dir, const std::string& outputPath,
                   const std::string& errorPath) {
  const std::string program = std::string(VORLANE_BIN) + "/" + name;
  const pid_t child = fork();
  if (child == 0) {
    const int out = open(outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open(errorPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0 || err < 0 || chdir(dir.Path().c_str()) != 0 || dup2(out, 1) < 0 ||
        dup2(err, 2) < 0) {
      _exit(126);
    }
    alarm(60);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  return child;
}

int WaitForProgram(pid_t child) {
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(EnginePrograms, RunsStartedAtOnceInOneFolderWaitForEachOther) {
  ScratchDir dir;
  ScratchDir logs;
  std::filesystem::copy_file(TestDataPath("longitudinal_trace.zolt"), dir / InputFileName);
  constexpr int Runs = 8;
  for (int round = 0; round < 3; ++round) {
    std::vector<pid_t> children;
    for (int i = 0; i < Runs; ++i) {
      children.push_back(StartProgram(i % 2 == 0 ? "zolt" : "zolto", dir, "/dev/null",
                                      (logs / ("err" + std::to_string(i))).string()));
    }
    for (int i = 0; i < Runs; ++i) {
      EXPECT_EQ(0, WaitForProgram(children[static_cast<size_t>(i)]))
          << ReadText(logs / ("err" + std::to_string(i)));
    }
    EXPECT_EQ(ReadText(TestDataPath("longitudinal_trace.out")), ReadText(dir / ResultsFileName));
    EXPECT_EQ(ReadText(TestDataPath("longitudinal_trace.tst")), ReadText(dir / TraceFileName));
    EXPECT_EQ((std::vector<std::string>{"ZOLT$", "ZOLT.OUT", "ZOLT.TST"}), FolderNames(dir));
  }
}

TEST(EnginePrograms, ARunWaitsWhileTheInputIsLocked) {
  ScratchDir dir;
  ScratchDir logs;
  std::filesystem::copy_file(TestDataPath("transverse_esal_yearly.zolt"), dir / InputFileName);
  const int held = open((dir / InputFileName).c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  ASSERT_EQ(0, flock(held, LOCK_EX));
  const pid_t child = StartProgram("zolto", dir, "/dev/null", (logs / "err").string());
  struct stat input;
  ASSERT_EQ(0, fstat(held, &input));
  // The run has reached the lock and waits there: it has neither ended nor written anything.
  EXPECT_TRUE(common::WaitUntilWaitingForLock(child, input.st_ino))
      << "the run never waited for the lock";
  int status = 0;
  EXPECT_EQ(0, waitpid(child, &status, WNOHANG)) << "the run went on under another's lock";
  EXPECT_EQ((std::vector<std::string>{"ZOLT$"}), FolderNames(dir));
  close(held);
  EXPECT_EQ(0, WaitForProgram(child)) << ReadText(logs / "err");
  EXPECT_EQ(ReadText(TestDataPath("transverse_esal_yearly.out")), ReadText(dir / ResultsFileName));
}

// zolt says on its screen that it waits, before the wait, and its results follow once the
// holder lets go.
TEST(EnginePrograms, ZoltSaysThatItWaitsForAnotherRun) {
  ScratchDir dir;
  ScratchDir logs;
  std::filesystem::copy_file(TestDataPath("transverse_esal_yearly.zolt"), dir / InputFileName);
  const int held = open((dir / InputFileName).c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  ASSERT_EQ(0, flock(held, LOCK_EX));
  const pid_t child = StartProgram("zolt", dir, (logs / "out").string(), (logs / "err").string());
  struct stat input;
  ASSERT_EQ(0, fstat(held, &input));
  EXPECT_TRUE(common::WaitUntilWaitingForLock(child, input.st_ino))
      << "the run never waited for the lock";
  EXPECT_EQ("Waiting for another run in this folder\n", ReadText(logs / "out"));
  close(held);
  EXPECT_EQ(0, WaitForProgram(child)) << ReadText(logs / "err");
  const std::string screen = ReadText(logs / "out");
  EXPECT_EQ(0u, screen.find("Waiting for another run in this folder\n"));
  EXPECT_GT(screen.size(), 1000u) << "the results are echoed after the wait";
  EXPECT_EQ(ReadText(TestDataPath("transverse_esal_yearly.out")), ReadText(dir / ResultsFileName));
}

TEST(EnginePrograms, AScreenOutputThatCannotBeWrittenFailsTheRun) {
  ScratchDir dir;
  ScratchDir logs;
  std::filesystem::copy_file(TestDataPath("transverse_esal_yearly.zolt"), dir / InputFileName);
  WriteText(dir / ResultsFileName, OldResults);
  const pid_t child = StartProgram("zolt", dir, "/dev/full", (logs / "err").string());
  EXPECT_NE(0, WaitForProgram(child));
  EXPECT_EQ("standard output: write error\n", ReadText(logs / "err"));
  EXPECT_EQ(OldResults, ReadText(dir / ResultsFileName));
  EXPECT_EQ((std::vector<std::string>{"ZOLT$", "ZOLT.OUT"}), FolderNames(dir));
}

}  // namespace
}  // namespace engine
