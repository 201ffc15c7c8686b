// The options of sweep and reliability and their usage errors.
#include "vorbatch/study_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vorbatch {
namespace {

using models::DesignInput;

// Checks both parsers on argument lists held in memory. The first test reads accepted lines and
// compares the stored fields; the second runs a table of refused lines and compares the whole
// message, so new wording for a message listed there must be entered here too. The table also
// fixes which check answers first when a line breaks more than one rule.
TEST(ParseSweepOptions, GridSampleLimitsAndFiles) {
  SweepOptions s;
  ReliabilityOptions r;
  bool help = false;
  std::string error;
  ASSERT_TRUE(ParseSweepOptions(
      {"site.def", "--vary", "SlabThickness=8:12:.5", "--vary=SlabLength[2]=144:240:12",
       "--max-cracking=15", "--sensitivity", "s.csv", "--tornado=t.png", "-j3", "--csv=r.csv"},
      &s, &help, &error))
      << error;
  EXPECT_EQ("site.def", s.Design);
  // Stops the test if the count is wrong, as the next line would index past the end.
  ASSERT_EQ(2u, s.Variations.size());
  // The extra parentheses keep the macro from splitting its arguments at the comma inside the
  // braces.
  EXPECT_EQ((models::InputRef{DesignInput::SlabLength, 2}), s.Variations[1].Input);
  EXPECT_FALSE(s.Sample);
  // Compares with the optional itself, so a missing limit fails the check instead of being read.
  EXPECT_EQ(15.0, s.Limits.MaxCracking);
  EXPECT_FALSE(s.Limits.MaxFaulting);
  EXPECT_EQ("r.csv", s.CsvFile);
  EXPECT_EQ("s.csv", s.SensitivityFile);
  EXPECT_EQ("t.png", s.TornadoFile);
  EXPECT_EQ(3, s.Jobs);

  // Parses again into the same `s`, so the grid line's values must not linger. The seed is the
  // largest uint64_t, which must pass without counting as an overflow.
  ASSERT_TRUE(ParseSweepOptions({"site.def", "--vary", "SlabThickness=8:12", "--sample", "200",
                                 "--seed", "18446744073709551615"},
                                &s, &help, &error))
      << error;
  EXPECT_TRUE(s.Sample);
  EXPECT_EQ(200u, s.SampleRuns);
  EXPECT_EQ(UINT64_MAX, s.Seed);
  // A step the grid could not use is no matter for a sample, and 1,769,105 runs are allowed.
  ASSERT_TRUE(ParseSweepOptions(
      {"site.def", "--vary", "SlabThickness=8:12:1e-30", "--sample", "20", "--seed", "1"}, &s,
      &help, &error))
      << error;
  // 4:20:.01 gives 1601 values and 96:1200:1 gives 1105, so the grid holds 1601 x 1105 = 1769105
  // runs, below the limit of 10000000.
  ASSERT_TRUE(ParseSweepOptions(
      {"site.def", "--vary=SlabThickness=4:20:.01", "--vary=SlabLength=96:1200:1"}, &s, &help,
      &error))
      << error;

  ASSERT_TRUE(
      ParseReliabilityOptions({"site.def", "--cv", "SlabThickness=5", "--sd", "SubgradeModulus=20",
                               "--runs=1000", "--seed=7", "--max-faulting=.12", "--csv", "p.csv"},
                              &r, &help, &error))
      << error;
  ASSERT_EQ(2u, r.Spreads.size());
  EXPECT_TRUE(r.Spreads[0].Percent);
  EXPECT_FALSE(r.Spreads[1].Percent);
  EXPECT_EQ(20.0, r.Spreads[1].Value);
  EXPECT_EQ(1000u, r.Runs);
  EXPECT_EQ(7u, r.Seed);
  EXPECT_EQ(0.12, r.Limits.MaxFaulting);
  EXPECT_EQ("p.csv", r.CsvFile);

  // Looked at here because the next parse sets it.
  EXPECT_FALSE(help);
  // No design, spread, run count or seed is given: --help must succeed without them.
  ASSERT_TRUE(ParseReliabilityOptions({"--help"}, &r, &help, &error)) << error;
  EXPECT_TRUE(help);
}

TEST(ParseSweepOptions, UsageErrorsSayWhatIsWrong) {
  // `arguments` starts with the command word, which picks the parser and is taken off before the
  // call.
  struct Case {
    std::vector<std::string> arguments;
    const char* error;
  };
  // Some rows sit at the edges of the grid checks. 0:5000000:.5 is 10000001 values, one over the
  // limit; a step of .25 would give more still, but the precision check answers first; and 1601 x
  // 11041 = 17676641 passes the limit only as a product of two ranges.
  const Case cases[] = {
      {{"sweep", "a.def"}, "vorbatch sweep: give at least one --vary NAME=FROM:TO[:STEP]"},
      {{"sweep", "--vary=SlabThickness=8:9:1"}, "vorbatch sweep: no design file given"},
      {{"sweep", "a.def", "--vary=SlabThickness=8:9"},
       "vorbatch sweep: --vary SlabThickness needs a STEP for the grid (FROM:TO:STEP), or use "
       "--sample"},
      {{"sweep", "a.def", "--vary=SlabThickness=8:9:1", "--vary=SlabThickness[1]=8:9:1"},
       "vorbatch sweep: SlabThickness is given more than once"},
      {{"sweep", "a.def", "--vary=SlabThickness=8:9", "--sample=10"},
       "vorbatch sweep: --sample needs --seed S"},
      {{"sweep", "a.def", "--vary=SlabThickness=8:9:1", "--seed=1"},
       "vorbatch sweep: --seed goes with --sample N"},
      {{"sweep", "a.def", "--vary=SlabThickness=8:9", "--sample=10", "--seed=1", "--grid"},
       "vorbatch sweep: --grid and --sample exclude each other"},
      {{"sweep", "a.def", "--vary=SlabThickness=8:9", "--sample=0", "--seed=1"},
       "vorbatch sweep: --sample must be a whole number from 1 to 1000000, found \"0\""},
      {{"sweep", "a.def", "--vary=SlabThickness=8:9", "--sample=5", "--seed=-1"},
       "vorbatch sweep: --seed must be a whole number from 0 to 18446744073709551615, found "
       "\"-1\""},
      {{"sweep", "a.def", "--vary=SlabThickness=8:9:1", "--mode=longitudinal", "--max-faulting=.1"},
       "vorbatch sweep: the longitudinal analysis gives no faulting; --max-faulting goes with "
       "--mode transverse"},
      {{"sweep", "a.def", "--vary=SlabThickness=2:9:1"},
       "vorbatch sweep: --vary SlabThickness: the range must lie within 4 to 20, the bounds the "
       "design screens allow"},
      {{"sweep", "a.def", "--vary=EsalFirstYear=0:5000000:.5"},
       "vorbatch sweep: the grid holds more than 10000000 runs; take larger steps or --sample"},
      {{"sweep", "a.def", "--vary=EsalFirstYear=0:5000000:.25"},
       "vorbatch sweep: --vary EsalFirstYear: the step is below the precision of the value"},
      {{"sweep", "a.def", "--vary=SlabThickness=4:20:1e-30"},
       "vorbatch sweep: --vary SlabThickness: the step is below the precision of the value"},
      {{"sweep", "a.def", "--vary=ThermalCoefficient=2E-6:1E-5:1E-45"},
       "vorbatch sweep: --vary ThermalCoefficient: the step is below the precision of the value"},
      {{"sweep", "a.def", "--vary=SlabThickness=4:20:.01", "--vary=SlabLength=96:1200:.1"},
       "vorbatch sweep: the grid holds more than 10000000 runs; take larger steps or --sample"},
      {{"reliability", "a.def", "--runs=10", "--seed=1"},
       "vorbatch reliability: give at least one --cv NAME=PERCENT or --sd NAME=VALUE"},
      {{"reliability", "a.def", "--cv=SlabThickness=5", "--runs=10"},
       "vorbatch reliability: give the number of runs and the seed: --runs N --seed S"},
      {{"reliability", "a.def", "--cv=SlabThickness=5", "--sd=SlabThickness=1", "--runs=10",
        "--seed=1"},
       "vorbatch reliability: SlabThickness is given more than once"},
      {{"reliability", "a.def", "--cv=DesignLife=5", "--runs=10", "--seed=1"},
       "vorbatch reliability: DesignLife cannot be spread: the table's years would differ "
       "between runs"},
      {{"reliability", "a.def", "--cv=SlabThickness=5", "--runs=10000001", "--seed=1"},
       "vorbatch reliability: --runs must be a whole number from 1 to 10000000, found "
       "\"10000001\""},
  };
  for (const Case& c : cases) {
    // Names the row by its expected message when a check fails, since EXPECT lets the loop go on
    // to the other rows.
    SCOPED_TRACE(c.error);
    const std::vector<std::string> rest(c.arguments.begin() + 1, c.arguments.end());
    // Fresh objects for each row, so no row sees what an earlier one left.
    SweepOptions s;
    ReliabilityOptions r;
    bool help = false;
    std::string error;
    EXPECT_FALSE(c.arguments[0] == "sweep" ? ParseSweepOptions(rest, &s, &help, &error)
                                           : ParseReliabilityOptions(rest, &r, &help, &error));
    // Compares the text, not pointers, because one side is a std::string.
    EXPECT_EQ(c.error, error);
  }
}

}  // namespace
}  // namespace vorbatch
