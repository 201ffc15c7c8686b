#include "engine/engine_run.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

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

TEST(RunEngine, AnOutputThatCannotBeWrittenKeepsTheOldFile) {
  // A folder in the place of the trace file: ZOLT.OUT is written, the trace fails and the
  // run reports it.
  ScratchDir dir;
  std::string input = ReadText(TestDataPath("longitudinal_trace.zolt"));
  WriteText(dir / InputFileName, input);
  std::filesystem::create_directory(dir / TraceFileName);
  std::ostringstream screen;
  std::ostringstream errors;
  CaseEndEcho echo(screen);
  EXPECT_EQ(1, RunEngine(dir.Path().string(), echo, errors));
  EXPECT_EQ("ZOLT.TST: the file cannot be written\n", errors.str());
  EXPECT_TRUE(std::filesystem::is_directory(dir / TraceFileName));
  EXPECT_FALSE(std::filesystem::exists(dir / "ZOLT.TST.new"));
}

}  // namespace
}  // namespace engine
