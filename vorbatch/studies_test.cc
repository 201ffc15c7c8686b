// The sweep and the Monte Carlo study of the start-up design through the engine: rows equal to
// single runs, the same results for any --jobs, and percentiles that behave.
#include "vorbatch/studies.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "common/number_text.h"
#include "common/test_files.h"
#include "models/design_files.h"
#include "vorbatch/csv.h"
#include "vorbatch/run.h"

namespace vorbatch {
namespace {

using models::DesignInput;

// Splits one CSV line at its commas, with no regard for quotes, so it suits only lines whose cells
// hold no comma. An empty line gives no cells at all.
std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  std::string cell;
  std::istringstream in(line);
  while (std::getline(in, cell, ',')) {
    cells.push_back(cell);
  }
  // `std::getline` gives no field for what follows a final comma, so the empty last cell is added
  // by hand: "7,180," gives "7" and "180" from the loop and "" from here. Without it a row ending
  // in an empty result would come out one cell short.
  if (!line.empty() && line.back() == ',') {
    cells.push_back("");
  }
  return cells;
}

// The lines are copied into strings of their own because several callers pass a temporary, such as
// the text just read from a file, which is gone once the call ends.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::string_view line : common::SplitLines(text)) {
    lines.emplace_back(line);
  }
  return lines;
}

// A scratch folder holding the start-up design as start.def.
class StudyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so no test goes on without its
    // folder.
    ASSERT_TRUE(dir_.Ready());
    common::WriteText("start.def", models::DesignFileText(models::StartUpInput()));
  }

  // Runs `options`; `*out` and `*err` get what the command wrote.
  int Sweep(const SweepOptions& options, std::string* out, std::string* err,
            bool terminal = false) {
    std::istringstream in;
    std::ostringstream o, e;
    Streams streams{in, o, e, terminal};
    // The status is kept rather than checked, as some tests expect a refusal. Both texts are
    // handed over whatever the status, and each call replaces what an earlier one left in them.
    const int status = SweepDesign(options, streams);
    *out = o.str();
    *err = e.str();
    return status;
  }

  // The counterpart of Sweep for the other study. `terminal` alone does not bring the progress bar
  // here: FindReliability also wants more than one run.
  int Reliability(const ReliabilityOptions& options, std::string* out, std::string* err,
                  bool terminal = false) {
    std::istringstream in;
    std::ostringstream o, e;
    Streams streams{in, o, e, terminal};
    const int status = FindReliability(options, streams);
    *out = o.str();
    *err = e.str();
    return status;
  }

  // GoogleTest builds a new fixture object for each test, so each has its own ScratchDir object
  // and SetUp writes the design again.
  common::ScratchDir dir_{"vorbatch-studies"};
};

// The end of life of slab case 1 of the start-up design with `thickness` and `length`, as a
// design file of those values gives it.
std::vector<std::string> SingleRun(float thickness, float length) {
  // The values go in through the design's text and are read back from it, whereas the sweep sets
  // them on the design in memory. Equal results therefore show that the two ways agree. Slab case
  // 1 is at index 1 of the arrays.
  models::EngineInput design = models::StartUpInput();
  design.SlabThickness[1] = thickness;
  design.SlabLength[1] = length;
  std::string results, error;
  // EXPECT is used because the ASSERT macros return without a value and so cannot stand in a
  // function that returns one.
  EXPECT_TRUE(AnalyseDesignText(models::DesignFileText(design), "one.def", Mode::Transverse,
                                &results, &error))
      << error;
  ResultsRows rows;
  std::vector<std::string> warnings;
  EXPECT_TRUE(ReadResultsRows(results, "ONE.OUT", &rows, &warnings, &error)) << error;
  // The last row is the end of life of case 1 only because the start-up design has a single slab
  // case. EndsOf in the sweep picks the last row of each case instead.
  const YearRow& last = rows.YearRows.back();
  return {last.Cracked, last.Faulting, last.Spalling, last.Psr};
}

TEST_F(StudyTest, GridRowsAreTheSingleRunsOfEveryCombination) {
  SweepOptions options;
  options.Design = "start.def";
  // Both ends count: 7 to 9 by 0.5 is 5 thicknesses and 144 to 240 by 24 is 5 lengths, so 25 runs
  // and, with the header, 26 lines.
  options.Variations = {{{DesignInput::SlabThickness, 1}, 7.0, 9.0, 0.5},
                        {{DesignInput::SlabLength, 1}, 144.0, 240.0, 24.0}};
  // Several workers may finish out of order, so the row by row comparison below also checks that
  // the rows are written in run order.
  options.Jobs = 4;
  options.TornadoFile = "tornado.png";
  std::string out, err;
  ASSERT_EQ(0, Sweep(options, &out, &err)) << err;
  // The chart is written (its drawing is tested in tornado_test.cc).
  EXPECT_EQ(std::string("\x89PNG\r\n\x1a\n", 8), common::ReadText("tornado.png").substr(0, 8));
  const std::vector<std::string> lines = Lines(out);
  ASSERT_EQ(26u, lines.size()) << out;
  EXPECT_EQ("SlabThickness,SlabLength,cracked_percent_1,faulting_in_1,spalling_per_mile_1,psr_1",
            lines[0]);
  size_t row = 1;
  // The last input named moves fastest: row 1 is 7 and 144, row 2 is 7 and 168, and row 6 is the
  // first of thickness 7.5.
  for (float thickness : {7.0f, 7.5f, 8.0f, 8.5f, 9.0f}) {
    for (float length : {144.0f, 168.0f, 192.0f, 216.0f, 240.0f}) {
      std::vector<std::string> expected = {common::Trim(common::NumberText(thickness)),
                                           common::Trim(common::NumberText(length))};
      for (const std::string& cell : SingleRun(thickness, length)) {
        expected.push_back(cell);
      }
      EXPECT_EQ(expected, Cells(lines[row])) << lines[row];
      ++row;
    }
  }
  // The sensitivity table follows on the error stream, one line per input.
  EXPECT_NE(std::string::npos, err.find("Sensitivity S = (dY / Y limit) / (dX / X base)")) << err;
  // The line break before the name and the space after it tie the match to the start of a table
  // line, so the name elsewhere in the text does not count.
  EXPECT_NE(std::string::npos, err.find("\nSlabThickness ")) << err;
  EXPECT_NE(std::string::npos, err.find("\nSlabLength ")) << err;
}

TEST_F(StudyTest, ASeededSampleIsTheSameTwiceAndForAnyJobs) {
  SweepOptions options;
  options.Design = "start.def";
  // The step is left empty: a sample draws its values from the range, and only a grid is stepped.
  options.Variations = {{{DesignInput::SlabThickness, 1}, 7.0, 10.0, {}},
                        {{DesignInput::SubgradeModulus, 1}, 100.0, 400.0, {}},
                        {{DesignInput::ModulusOfRupture, 1}, 600.0, 800.0, {}}};
  options.Sample = true;
  options.SampleRuns = 40;
  options.Seed = 11;
  options.Limits.MaxCracking = 15.0;
  options.SensitivityFile = "sensitivity.csv";
  std::string first, second, eight, err;
  options.Jobs = 1;
  ASSERT_EQ(0, Sweep(options, &first, &err)) << err;
  // Read now because each later sweep replaces the file. The text kept here is from one job and is
  // compared below with that of the last sweep, from eight.
  const std::string sensitivity = common::ReadText("sensitivity.csv");
  ASSERT_EQ(0, Sweep(options, &second, &err)) << err;
  options.Jobs = 8;
  ASSERT_EQ(0, Sweep(options, &eight, &err)) << err;
  EXPECT_EQ(41u, Lines(first).size());
  EXPECT_EQ(first, second);
  EXPECT_EQ(first, eight);
  EXPECT_EQ(sensitivity, common::ReadText("sensitivity.csv"));
  // A thicker slab cracks less: the cracking index of the thickness is below 0.
  bool found = false;
  for (const std::string& line : Lines(sensitivity)) {
    const std::vector<std::string> cells = Cells(line);
    // Only the cracking row of the thickness is wanted. Its last cell is the index, negative when
    // cracking falls as the thickness rises.
    if (cells.size() == 10 && cells[0] == "SlabThickness" && cells[4] == "cracking") {
      EXPECT_LT(common::TextToNumber(cells[9]), 0.0) << line;
      found = true;
    }
  }
  // Without this check the test would pass when no row matched and the sign was never looked at.
  EXPECT_TRUE(found) << sensitivity;
  // Another seed must change the rows; otherwise a sweep that ignored the seed would pass all the
  // comparisons above.
  options.Seed = 12;
  ASSERT_EQ(0, Sweep(options, &second, &err)) << err;
  EXPECT_NE(first, second);
}

TEST_F(StudyTest, TheProgressBarShowsOnATerminalOnly) {
  SweepOptions sweep;
  sweep.Design = "start.def";
  // The grid holds 7, 8 and 9, and the sensitivity runs are the design itself and the input low
  // and high, so the bar counts 3 + 3 = 6.
  sweep.Variations = {{{DesignInput::SlabThickness, 1}, 7.0, 9.0, 1.0}};
  std::string out, err;
  ASSERT_EQ(0, Sweep(sweep, &out, &err, true)) << err;
  // Three rows and three sensitivity runs, then the bar is cleared before the table.
  EXPECT_NE(std::string::npos, err.find("6 of 6")) << err;
  // The carriage return and the erase code must come right before the table, or remains of the bar
  // would share its first line.
  EXPECT_NE(std::string::npos, err.find("\r\x1b[KSensitivity S =")) << err;
  ASSERT_EQ(0, Sweep(sweep, &out, &err, false)) << err;
  EXPECT_EQ(std::string::npos, err.find('\r')) << err;

  ReliabilityOptions reliability;
  reliability.Design = "start.def";
  reliability.Spreads = {{{DesignInput::SlabThickness, 1}, true, 5.0}};
  reliability.Runs = 20;
  reliability.Seed = 1;
  ASSERT_EQ(0, Reliability(reliability, &out, &err, true)) << err;
  EXPECT_NE(std::string::npos, err.find("20 of 20")) << err;
  ASSERT_EQ(0, Reliability(reliability, &out, &err, false)) << err;
  // The percentile table goes to `Out`, so without a bar the error stream stays empty. A sweep
  // always has its sensitivity table there.
  EXPECT_EQ("", err);
}

TEST_F(StudyTest, SweepRefusesBeforeAnyRun) {
  SweepOptions options;
  options.Design = "start.def";
  // The start-up design has one slab case. This is found before the header is written, and with no
  // CSV file the header would have gone to `out`, so the empty `out` shows that nothing was
  // started.
  options.Variations = {{{DesignInput::SlabThickness, 2}, 7.0, 9.0, 1.0}};
  std::string out, err;
  EXPECT_EQ(2, Sweep(options, &out, &err));
  EXPECT_EQ("vorbatch sweep: start.def has 1 slab case; SlabThickness[2] names slab case 2\n", err);
  EXPECT_EQ("", out);

  options.Variations = {{{DesignInput::SlabThickness, 1}, 7.0, 9.0, 1.0}};
  options.CsvFile = "rows.csv";
  // A folder of that name stands in the way of the output file. Only the start of the message is
  // compared, since the reason that follows it comes from the file error.
  std::filesystem::create_directory("rows.csv");
  EXPECT_EQ(2, Sweep(options, &out, &err));
  EXPECT_EQ(0u, err.find("vorbatch sweep: rows.csv: the file cannot be written")) << err;
  EXPECT_EQ("", out);
}

TEST_F(StudyTest, ReliabilityIsTheSameTwiceAndForAnyJobs) {
  ReliabilityOptions options;
  options.Design = "start.def";
  options.Spreads = {{{DesignInput::SlabThickness, 1}, true, 5.0},
                     {{DesignInput::SubgradeModulus, 1}, false, 30.0}};
  // All 300 runs fit in one block, and their draws are made in order on the calling thread before
  // any worker starts, so the number of jobs cannot change which run gets which values.
  options.Runs = 300;
  options.Seed = 5;
  options.Limits.MaxCracking = 15.0;
  options.Limits.MaxFaulting = 0.12;
  options.CsvFile = "table.csv";
  std::string first, second, eight, err;
  options.Jobs = 1;
  ASSERT_EQ(0, Reliability(options, &first, &err)) << err;
  const std::string csv = common::ReadText("table.csv");
  ASSERT_EQ(0, Reliability(options, &second, &err)) << err;
  options.Jobs = 8;
  ASSERT_EQ(0, Reliability(options, &eight, &err)) << err;
  EXPECT_EQ(first, second);
  EXPECT_EQ(first, eight);
  EXPECT_EQ(csv, common::ReadText("table.csv"));
  EXPECT_EQ(21u, Lines(csv).size()) << "a header and 20 years";
  EXPECT_NE(std::string::npos, first.find("Percentiles over 300 runs")) << first;
  EXPECT_NE(std::string::npos, first.find("both limits met: ")) << first;
}

// Draws of the strength's CV are kept where the analysis accepts them (below 100 / 1.03), so
// a wide spread loses no run.
TEST_F(StudyTest, ReliabilityDrawsOnlyValuesTheAnalysisAccepts) {
  ReliabilityOptions options;
  options.Design = "start.def";
  options.Spreads = {{{DesignInput::RuptureVariation, 1}, false, 50.0}};
  options.Runs = 60;
  options.Seed = 1;
  std::string out, err;
  // FindReliability returns 1 when a single run fails, so status 0 means that all 60 draws were
  // accepted. The message is cut because each failed run may add a line.
  ASSERT_EQ(0, Reliability(options, &out, &err)) << err.substr(0, 2000);
  EXPECT_NE(std::string::npos, out.find("Percentiles over 60 runs")) << out;
}

// A strength so low that the damage column prints as asterisks: no study reads the damage,
// so neither says a word of it (nor names a results file the runs never write).
TEST_F(StudyTest, ColumnsAStudyDoesNotReadRaiseNoWarnings) {
  models::EngineInput design = models::StartUpInput();
  design.RuptureVariation = 96.2f;
  common::WriteText("weak.def", models::DesignFileText(design));
  std::string results, error;
  ASSERT_TRUE(AnalyseDesignText(models::DesignFileText(design), "weak.def", Mode::Transverse,
                                &results, &error));
  // If the results held no asterisks, the checks below would pass without testing anything.
  ASSERT_NE(std::string::npos, results.find("*****")) << "the fixture must print asterisks";

  ReliabilityOptions reliability;
  reliability.Design = "weak.def";
  reliability.Spreads = {{{DesignInput::RuptureVariation, 1}, false, 0.2}};
  reliability.Runs = 20;
  reliability.Seed = 1;
  std::string out, err;
  ASSERT_EQ(0, Reliability(reliability, &out, &err)) << err.substr(0, 2000);
  EXPECT_EQ("", err.substr(0, 2000));

  SweepOptions sweep;
  sweep.Design = "weak.def";
  // The grid is 96.0 and 96.5, either side of the design's own 96.2. The error stream holds the
  // sensitivity table as well, so the test looks for the warning's own word instead of an empty
  // text.
  sweep.Variations = {{{DesignInput::RuptureVariation, 1}, 96.0, 96.5, 0.5}};
  ASSERT_EQ(0, Sweep(sweep, &out, &err)) << err.substr(0, 2000);
  EXPECT_EQ(std::string::npos, err.find("asterisks")) << err.substr(0, 2000);
}

// An input that cannot move what the study shows is named once on stderr, the runs still made;
// the same input on a design where it counts says nothing.
TEST_F(StudyTest, AnInputWithoutEffectIsNamed) {
  models::EngineInput design = models::StartUpInput();  // undoweled, one layer, one slab case
  // Two slab cases let SlabThickness[2] pass the check that its case exists in both files, so that
  // only its effect is in question.
  design.SlabCaseCount = 2;
  design.SlabThickness[2] = 9.0f;
  design.SlabLength[2] = 180.0f;
  common::WriteText("plain.def", models::DesignFileText(design));
  // The same object is changed further after plain.def is written. From here on `design` is the
  // doweled, two-layer one, and the loop below takes its values from it for both files.
  design.Doweled = 1;
  design.DowelDiameter = 1.25f;
  design.LayerSystem = 2;
  design.BaseThickness = 6.0f;
  design.BaseModulus = 25000.0f;
  common::WriteText("doweled.def", models::DesignFileText(design));
  const struct {
    DesignInput input;
    int slabCase;
    bool reliability;
    const char* plainLine;
    const char* doweledLine;
  } cases[] = {
      {DesignInput::DowelDiameter, 1, false,
       "vorbatch sweep: DowelDiameter has no effect on plain.def: the design's joints are "
       "undoweled\n",
       ""},
      {DesignInput::BaseThickness, 1, true,
       "vorbatch reliability: BaseThickness has no effect on plain.def: the design is a "
       "one-layer system\n",
       ""},
      {DesignInput::SlabThickness, 2, true,
       "vorbatch reliability: SlabThickness[2] has no effect on plain.def: the table shows "
       "slab case 1 only\n",
       "vorbatch reliability: SlabThickness[2] has no effect on doweled.def: the table shows "
       "slab case 1 only\n"},
      {DesignInput::SlabThickness, 2, false, "", ""},
  };
  for (const auto& c : cases) {
    for (const bool plain : {true, false}) {
      const std::string file = plain ? "plain.def" : "doweled.def";
      SCOPED_TRACE(file + " " + models::InputName({c.input, c.slabCase}));
      const double value = models::InputValue(design, {c.input, c.slabCase});
      std::string out, err;
      if (c.reliability) {
        ReliabilityOptions options;
        options.Design = file;
        options.Spreads = {{{c.input, c.slabCase}, true, 5.0}};
        options.Runs = 4;
        options.Seed = 1;
        ASSERT_EQ(0, Reliability(options, &out, &err)) << err;
      } else {
        SweepOptions options;
        options.Design = file;
        // The grid has two values, such as 9 and 9.5, enough to show that the runs are still made.
        options.Variations = {{{c.input, c.slabCase}, value, value + 0.5, 0.5}};
        ASSERT_EQ(0, Sweep(options, &out, &err)) << err;
      }
      // The warning is written before any run, so it stands first. For a sweep the text is cut
      // where its table starts; for reliability "Sensitivity" is not found and the whole text is
      // compared.
      EXPECT_EQ(plain ? c.plainLine : c.doweledLine, err.substr(0, err.find("Sensitivity")));
    }
  }
}

TEST_F(StudyTest, ReliabilityPercentilesWithoutAndWithSpread) {
  // The deterministic run's years.
  std::string results, error;
  ASSERT_TRUE(AnalyseDesignText(models::DesignFileText(models::StartUpInput()), "start.def",
                                Mode::Transverse, &results, &error));
  ResultsRows rows;
  std::vector<std::string> warnings;
  ASSERT_TRUE(ReadResultsRows(results, "START.OUT", &rows, &warnings, &error));

  ReliabilityOptions options;
  options.Design = "start.def";
  options.Runs = 200;
  options.Seed = 3;
  options.CsvFile = "table.csv";
  std::string out, err;
  // Spreads of 0: every percentile is the deterministic value.
  options.Spreads = {{{DesignInput::SlabThickness, 1}, true, 0.0},
                     {{DesignInput::ModulusOfRupture, 1}, false, 0.0}};
  ASSERT_EQ(0, Reliability(options, &out, &err)) << err;
  std::vector<std::string> lines = Lines(common::ReadText("table.csv"));
  ASSERT_EQ(rows.YearRows.size() + 1, lines.size());
  for (size_t y = 0; y < rows.YearRows.size(); ++y) {
    const YearRow& row = rows.YearRows[y];
    EXPECT_EQ((std::vector<std::string>{row.Year, row.Cracked, row.Cracked, row.Cracked,
                                        row.Faulting, row.Faulting, row.Faulting}),
              Cells(lines[y + 1]));
  }

  // The thickness spread: the percentiles rise with the percentile, and widen with the spread.
  double width = 0.0;
  for (double cv : {3.0, 6.0, 12.0}) {
    SCOPED_TRACE(cv);
    options.Spreads = {{{DesignInput::SlabThickness, 1}, true, cv}};
    // Each call starts its generator again from seed 3, so the three spreads are compared from the
    // same starting point.
    ASSERT_EQ(0, Reliability(options, &out, &err)) << err;
    lines = Lines(common::ReadText("table.csv"));
    for (size_t y = 1; y < lines.size(); ++y) {
      const std::vector<std::string> cells = Cells(lines[y]);
      const double p50 = common::TextToNumber(cells[1]);
      const double p90 = common::TextToNumber(cells[2]);
      const double p95 = common::TextToNumber(cells[3]);
      // Equal values are allowed, as neighbouring percentiles may print alike.
      EXPECT_LE(p50, p90) << lines[y];
      EXPECT_LE(p90, p95) << lines[y];
    }
    const std::vector<std::string> end = Cells(lines.back());
    // The width is the 95th less the 50th percentile of cracking in the last year.
    const double endWidth = common::TextToNumber(end[3]) - common::TextToNumber(end[1]);
    EXPECT_GT(endWidth, width) << lines.back();
    width = endWidth;
  }
}

}  // namespace
}  // namespace vorbatch
