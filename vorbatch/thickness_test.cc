// The thickness search on tables of results and on the start-up design through the engine.
#include "vorbatch/thickness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/number_text.h"
#include "common/test_files.h"
#include "vorbatch/batch.h"
#include "vorbatch/csv.h"
#include "vorbatch/run.h"

namespace vorbatch {
namespace {

// A trial that looks its values up in a table of thickness -> (cracking, faulting) and
// counts the runs.
struct TableTrial {
  // The lookup is by exact float, so it finds a row only when the grid value and the key are the
  // same single-precision number, as 6.5f and the grid's 6.5 are.
  std::map<float, std::pair<std::string, std::string>> values;
  int runs = 0;
  // A thickness missing from the table plays the part of one the analysis refuses: the message is
  // set, `out` stays untouched and the result is false. std::to_string prints six decimals, hence
  // the "6.000000" a later test looks for.
  bool operator()(float thickness, TrialValues* out, std::string* error) {
    ++runs;
    const auto at = values.find(thickness);
    if (at == values.end()) {
      *error = "no value for " + std::to_string(thickness);
      return false;
    }
    *out = TrialValues{at->second.first, at->second.second, "1", "4.0"};
    return true;
  }
};

// Trailing line feeds are passed over first, then the line feed before the last text is sought:
// "a\nbc\n" gives end 3 and start 1, so two characters from index 2, "bc". Without an earlier line
// feed, start is npos and the unsigned end - start wraps to end + 1, the length of the whole text.
std::string LastLine(const std::string& report) {
  const size_t end = report.find_last_not_of('\n');
  const size_t start = report.rfind('\n', end);
  return report.substr(start == std::string::npos ? 0 : start + 1, end - start);
}

TEST(GridThicknesses, DecimalStepsUpToAndWithTheEnd) {
  EXPECT_EQ((std::vector<float>{6.0f, 6.5f, 7.0f}), GridThicknesses(6, 7, .5));
  // An end off the step is tried as the last value.
  EXPECT_EQ((std::vector<float>{6.0f, 6.7f, 6.8f}), GridThicknesses(6, 6.8, .7));
  // The step overshoots at once (8 + 3 is 11), leaving just the start and the end.
  EXPECT_EQ((std::vector<float>{8.0f, 10.0f}), GridThicknesses(8, 10, 3));
  // 6 + 7 x .1 is 6.7 exactly as the grid says, and the end is reached in spite of sums.
  const std::vector<float> tenths = GridThicknesses(6, 7, .1);
  // Ten steps of .1 and the start itself. A sum that drifted past 7 would lose the last value or
  // add a further one.
  ASSERT_EQ(11u, tenths.size());
  EXPECT_EQ(6.7f, tenths[7]);
  EXPECT_EQ(7.0f, tenths[10]);
  EXPECT_EQ(21u, GridThicknesses(6, 16, .5).size());

  // Counted before a value is made, the end off the step included.
  EXPECT_EQ(1001u, GridThicknessCount(6, 16, .01, MaxGridThicknesses));
  EXPECT_FALSE(GridThicknessCount(6, 16.005, .01, MaxGridThicknesses));  // 1001 + the end
  // The range divided by the step overflows a double here, so the count must be refused before it
  // is turned into an integer.
  EXPECT_FALSE(GridThicknessCount(6, 1e300, 1e-300, MaxGridThicknesses));
  EXPECT_FALSE(GridThicknessCount(6, 16, 0, MaxGridThicknesses));
  // 1e30 + k x .5 is 1e30 for every k: one value, not an endless grid.
  EXPECT_EQ((std::vector<float>{1e30f}), GridThicknesses(1e30, 1e30, .5));
  // A million steps is far past MaxGridThicknesses, and the refusal shows as an empty vector, not
  // as a grid cut short.
  EXPECT_TRUE(GridThicknesses(6, 16, 1e-5).empty());
}

// Each case checks three things together: how many trials were run, which line the report ends
// with, and whether the index found agrees with a plain scan of the same table.
TEST(FindThickness, BisectsFallingResultsAndRunsEveryValueWhenTheTrendBreaks) {
  const std::vector<float> grid = GridThicknesses(6, 10, .5);  // 9 values
  struct Case {
    const char* name;
    std::vector<const char*> cracking;  // per grid value
    std::vector<const char*> faulting;
    ThicknessLimits limits;
    bool everyValue;
    // Pins the path as well as the answer. With 15 % as the limit, indices 0 (90) and 8 (0) are
    // run, then 4 (14.9, meets), 2 (50, fails) and 3 (30, fails): five runs, and index 4 is 8 in.
    int runs;
    const char* lastLine;
  };
  const std::vector<const char*> falling = {"90", "70", "50", "30", "14.9", "10", "5", "1", "0"};
  // Equal neighbours do not count as a rise, so this column never breaks the trend.
  const std::vector<const char*> flatFault(9, ".10");
  // In the case with a rise, index 4 gives 60 after 50 at index 0. Bisecting on from there would
  // look only at thicker values and miss index 3 (35, within 37), which is why all nine are run.
  // In the asterisks case the empty text at index 3 ranks above the 50 at index 2, which breaks
  // the trend in the same way.
  const Case cases[] = {
      {"bisection",
       falling,
       flatFault,
       {15.0, {}},
       false,
       5,
       "Required slab thickness: 8 in. (governed by cracking)"},
      {"the limit itself passes",
       falling,
       flatFault,
       {30.0, {}},
       false,
       5,
       "Required slab thickness: 7.5 in. (governed by cracking)"},
      {"the thinnest passes",
       falling,
       flatFault,
       {95.0, {}},
       false,
       1,
       "Required slab thickness: 6 in. (the thinnest tried; every limit met)"},
      {"none passes",
       falling,
       flatFault,
       {-1.0, {}},
       false,
       2,
       "Required slab thickness: none of 6 to 10 in. meets the limits"},
      {"faulting governs",
       falling,
       {".20", ".19", ".18", ".17", ".16", ".15", ".12", ".11", ".10"},
       {95.0, 0.12},
       false,
       5,
       "Required slab thickness: 9 in. (governed by faulting)"},
      {"both fail below",
       falling,
       {".20", ".19", ".18", ".17", ".16", ".11", ".10", ".10", ".10"},
       {12.0, 0.12},
       false,
       5,
       "Required slab thickness: 8.5 in. (governed by cracking and faulting)"},
      {"a rise sends every value",
       {"50", "45", "40", "35", "60", "10", "5", "1", "0"},
       flatFault,
       {37.0, {}},
       true,
       9,
       "Required slab thickness: 7.5 in. (governed by cracking)"},
      {"asterisks count as the highest",
       {"90", "70", "50", "", "14.9", "10", "5", "1", "0"},
       flatFault,
       {15.0, {}},
       true,
       9,
       "Required slab thickness: 8 in. (governed by cracking)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TableTrial table;
    // The keys are the grid's own floats, so no lookup in these cases can miss.
    for (size_t i = 0; i < grid.size(); ++i) {
      table.values[grid[i]] = {c.cracking[i], c.faulting[i]};
    }
    int runs = 0;
    const ThicknessSearch search =
        FindThickness(grid, c.limits, [&](float t, TrialValues* v, std::string* e) {
          ++runs;
          return table(t, v, e);
        });
    EXPECT_EQ(c.everyValue, search.RanEveryValue);
    EXPECT_EQ(c.runs, runs);
    const std::string report = ThicknessReport(search, c.limits);
    EXPECT_EQ(c.lastLine, LastLine(report)) << report;
    // Whatever ran, the answer is that of a scan of the whole grid.
    int thinnest = -1;
    for (size_t i = 0; i < grid.size() && thinnest < 0; ++i) {
      // An empty text stands for asterisks and is taken as infinity, which no limit admits; this
      // is the same ranking the search has to use.
      const double cracking = *c.cracking[i] ? common::TextToNumber(c.cracking[i])
                                             : std::numeric_limits<double>::infinity();
      const double faulting = common::TextToNumber(c.faulting[i]);
      // A limit not given counts as met, and the comparison includes the limit itself: 30 passes a
      // limit of 30.
      if ((!c.limits.MaxCracking || cracking <= *c.limits.MaxCracking) &&
          (!c.limits.MaxFaulting || faulting <= *c.limits.MaxFaulting)) {
        thinnest = static_cast<int>(i);
      }
    }
    // When no value meets, the scan leaves -1, the same mark the search uses for none.
    EXPECT_EQ(thinnest, search.Required);
  }
}

// A thickness the analysis refuses is a row of its own, with the reason, and the search goes
// on: past it by bisection, or through every value once it breaks the trend.
TEST(FindThickness, AThicknessNotAnalysedIsARowAndTheSearchGoesOn) {
  const std::vector<float> grid = GridThicknesses(6, 8, .5);  // 6 6.5 7 7.5 8
  TableTrial table;
  // 6 has no row and is refused. It ranks above any number, so as the thinnest value it does not
  // break the trend: 8 (5) meets, 7 (20) fails, 7.5 (10) meets, and 6.5 is never run.
  table.values = {
      {6.5f, {"40", ".1"}}, {7.0f, {"20", ".1"}}, {7.5f, {"10", ".1"}}, {8.0f, {"5", ".1"}}};
  const ThicknessLimits limits{15.0, {}};
  // The table is captured by reference, so the changes made to it below reach the later searches
  // through this same function.
  const auto byTable = [&](float t, TrialValues* v, std::string* e) { return table(t, v, e); };
  ThicknessSearch search = FindThickness(grid, limits, byTable);
  EXPECT_FALSE(search.RanEveryValue);
  EXPECT_EQ(3, search.Required);
  std::string report = ThicknessReport(search, limits);
  EXPECT_NE(std::string::npos, report.find("\n        6   not analysed\n")) << report;
  EXPECT_NE(std::string::npos, report.find("\n6 in. not analysed: no value for 6.000000\n"))
      << report;
  EXPECT_EQ("Required slab thickness: 7.5 in. (governed by cracking)", LastLine(report));

  // 7 refused between numbers: every value is run (here through runAll) and 7.5 still answers;
  // the limit named beside it is the one given, as 7 could not be judged.
  table.values.erase(7.0f);
  // With a number at 6, the order of runs is 6 (60), 8 (5), then 7, refused. That ranks above the
  // 60 of a thinner slab, so the trend breaks with indices 0, 4 and 2 already done.
  table.values[6.0f] = {"60", ".1"};
  std::vector<size_t> ranAll;
  search = FindThickness(grid, limits, byTable,
                         [&](const std::vector<size_t>& indices, std::vector<TrialValues>* values,
                             std::vector<std::string>* errors) {
                           ranAll = indices;
                           // `values` and `errors` are filled by position in `indices`, not by
                           // grid index: k = 1 is grid index 3 here. They are written in place, so
                           // they must arrive with one element per index.
                           for (size_t k = 0; k < indices.size(); ++k) {
                             // The returned bool can be dropped because the message carries the
                             // outcome: an empty one means the values hold.
                             table(grid[indices[k]], &(*values)[k], &(*errors)[k]);
                           }
                         });
  EXPECT_TRUE(search.RanEveryValue);
  // Values run before the break are not run again; only 6.5 and 7.5 were left.
  EXPECT_EQ((std::vector<size_t>{1, 3}), ranAll);
  EXPECT_EQ(3, search.Required);
  report = ThicknessReport(search, limits);
  EXPECT_NE(std::string::npos, report.find("\n        7   not analysed\n")) << report;
  EXPECT_NE(std::string::npos, report.find("The next thinner thickness was not analysed"))
      << report;
  EXPECT_EQ("Required slab thickness: 7.5 in. (governed by cracking)", LastLine(report));

  // Nothing analysed: no thickness meets.
  table.values.clear();
  // Without `runAll`, any further runs go through `byTable`, which now refuses whatever it is
  // asked.
  search = FindThickness(grid, limits, byTable);
  EXPECT_EQ(-1, search.Required);
  EXPECT_EQ("Required slab thickness: none of 6 to 8 in. meets the limits",
            LastLine(ThicknessReport(search, limits)));
}

TEST(ThicknessReport, ATableOfEveryValueWithSkippedOnesMarked) {
  const std::vector<float> grid = GridThicknesses(6, 7, .5);
  TableTrial table;
  table.values = {{6.0f, {"40.0", ".12"}}, {6.5f, {"20.0", ".11"}}, {7.0f, {"10.0", ".10"}}};
  const ThicknessLimits limits{15.0, 0.115};
  const ThicknessSearch search = FindThickness(
      grid, limits, [&](float t, TrialValues* v, std::string* e) { return table(t, v, e); });
  // The whole text is compared, so column widths, the values as the trial gave them and the limits
  // without a leading zero are all fixed here. At 6.5 in. cracking fails (20 > 15) but faulting
  // passes (.11 <= .115), so cracking alone governs 7 in.
  EXPECT_EQ(
      "Thickness  Cracking  Faulting  Spalling       PSR  Cracking  Faulting\n"
      "    (in.)       (%)   (in/jt) (No./mile)              <= 15   <= .115\n"
      "        6      40.0       .12         1       4.0      fail      fail\n"
      "      6.5      20.0       .11         1       4.0      fail      pass\n"
      "        7      10.0       .10         1       4.0      pass      pass\n"
      "Required slab thickness: 7 in. (governed by cracking)\n",
      ThicknessReport(search, limits));
  const std::vector<float> wide = GridThicknesses(6, 8, .5);
  table.values[7.5f] = {"5.0", ".10"};
  table.values[8.0f] = {"1.0", ".10"};
  // On five values the search runs 6, 8, 7 (meets) and 6.5 (fails). That settles the answer at 7
  // and leaves 7.5 as the skipped row.
  const std::string report = ThicknessReport(
      FindThickness(wide, limits,
                    [&](float t, TrialValues* v, std::string* e) { return table(t, v, e); }),
      limits);
  EXPECT_NE(std::string::npos, report.find("\n      7.5   skipped\n")) << report;
  EXPECT_NE(std::string::npos, report.find("marked skipped were passed over")) << report;
}

std::string StartUpDesign() {
  return common::ReadText(std::filesystem::path(VORLANE_SOURCE) / "models/testdata/initial.def");
}

// The start-up design with at most 15 % cracking: the thinnest value of the grid whose fixed
// run (the design file with that slab thickness typed in) ends at or below 15 %, found by
// running every grid value one by one. With a faulting limit no value meets, status 1.
TEST(FindRequiredThickness, TheStartUpDesignGetsWhatAGridOfFixedRunsGives) {
  common::ScratchDir dir("vorbatch-thickness");
  ASSERT_TRUE(dir.Ready());
  common::WriteText("start.def", StartUpDesign());
  // The options below set no From, To or Step, so this grid has to stay the same as the command's
  // default one.
  const std::vector<float> grid = GridThicknesses(6, 16, .5);
  // The loop stops at the first thickness that passes, so `thinner` is left holding the last one
  // that failed.
  std::string expected, thinner;
  for (size_t i = 0; i < grid.size() && expected.empty(); ++i) {
    const std::string inches = common::Trim(common::NumberText(grid[i]));
    std::string text = StartUpDesign();
    // The slab's line in the design text, thickness first. The match includes the CR LF line ends,
    // so the text must be read without converting them.
    const std::string from = "\r\n 7             144 \r\n";
    ASSERT_NE(std::string::npos, text.find(from));
    // The thickness is padded to 14 characters, as in the original line, so that 144 keeps its
    // column: "6.5" gets 11 blanks.
    text.replace(text.find(from), from.size(),
                 "\r\n " + inches + std::string(14 - inches.size(), ' ') + "144 \r\n");
    std::string results, error;
    ASSERT_TRUE(AnalyseDesignText(text, "start.def", Mode::Transverse, &results, &error)) << error;
    ResultsRows rows;
    std::vector<std::string> warnings;
    ASSERT_TRUE(ReadResultsRows(results, "S.OUT", &rows, &warnings, &error)) << error;
    // Makes sure that the last row is the end of the design life, year 20, before its cracking is
    // judged.
    ASSERT_EQ("20", rows.YearRows.back().Year);
    if (common::TextToNumber(rows.YearRows.back().Cracked) <= 15.0) {
      expected = inches;
    } else {
      thinner = inches;
    }
  }
  ASSERT_FALSE(expected.empty());
  // The expected report line names a governing limit, which needs a failing value below the
  // answer. Were the thinnest value to pass, the line would read differently.
  ASSERT_FALSE(thinner.empty());

  ThicknessOptions options;
  options.Design = "start.def";
  options.MaxCracking = 15.0;
  std::istringstream in;
  std::ostringstream out, err;
  Streams streams{in, out, err, false};
  EXPECT_EQ(0, FindRequiredThickness(options, streams)) << err.str();
  EXPECT_EQ("", err.str());
  EXPECT_EQ("Required slab thickness: " + expected + " in. (governed by cracking)",
            LastLine(out.str()))
      << out.str();
  EXPECT_EQ('\n', out.str().back());
  // The names are right-aligned in 9 characters, so this finds the answer's row directly after a
  // row ending in "fail". A skipped neighbour would not match, so the next thinner value must
  // really have been run.
  EXPECT_NE(std::string::npos,
            out.str().find(" fail\n" + std::string(9 - expected.size(), ' ') + expected + " "))
      << "the value below the answer (" << thinner << " in.) fails, the answer passes";

  options.MaxFaulting = 0.05;
  out.str("");
  EXPECT_EQ(1, FindRequiredThickness(options, streams));
  EXPECT_EQ("Required slab thickness: none of 6 to 16 in. meets the limits", LastLine(out.str()));

  // A table that cannot be written (a full disk) is a failure, whatever the answer.
  options.MaxFaulting.reset();
  // A stream without a buffer is in a failed state from the start, so whatever is written to it is
  // lost.
  std::ostream full(nullptr);
  Streams toFull{in, full, err, false};
  // The faulting limit is gone again, so an answer exists and only the failed write can make the
  // status 1.
  EXPECT_EQ(1, FindRequiredThickness(options, toFull));
  // `err` was not cleared since the first run, so the exact match also shows that finding no
  // thickness wrote nothing there.
  EXPECT_EQ("vorbatch thickness: standard output: write error\n", err.str());
}

// Through the engine: a thickness too thin for the analysis is a row, the answer stands, and
// an end off the step is run.
TEST(FindRequiredThickness, ARefusedThicknessAndAnEndOffTheStep) {
  common::ScratchDir dir("vorbatch-thickness");
  ASSERT_TRUE(dir.Ready());
  common::WriteText("start.def", StartUpDesign());
  ThicknessOptions options;
  options.Design = "start.def";
  options.MaxCracking = 15.0;
  options.From = 0.5;
  std::istringstream in;
  std::ostringstream out, err;
  Streams streams{in, out, err, false};
  EXPECT_EQ(0, FindRequiredThickness(options, streams)) << err.str() << out.str();
  EXPECT_EQ("", err.str());
  EXPECT_NE(std::string::npos, out.str().find("\n       .5   not analysed\n")) << out.str();
  // The report passes on the analysis's own message, which names the design file and a line; the
  // line number is left open.
  EXPECT_NE(std::string::npos, out.str().find("\n.5 in. not analysed: start.def, line "))
      << out.str();
  // Only the form of the answer is checked: a thickness is named, whichever it is.
  EXPECT_EQ(0u, LastLine(out.str()).find("Required slab thickness: ")) << out.str();
  EXPECT_EQ(std::string::npos, LastLine(out.str()).find("none")) << out.str();

  options.From = 6;
  options.To = 7;
  // The step is longer than the range, so the grid is just 6 and 7, and 7 is there only as the
  // end.
  options.Step = 3;
  out.str("");
  EXPECT_EQ(1, FindRequiredThickness(options, streams));
  EXPECT_NE(std::string::npos, out.str().find("\n        7  ")) << out.str();
  EXPECT_EQ("Required slab thickness: none of 6 to 7 in. meets the limits", LastLine(out.str()));
}

TEST(FindRequiredThickness, MoreThanOneSlabCaseIsRefused) {
  common::ScratchDir dir("vorbatch-thickness");
  ASSERT_TRUE(dir.Ready());
  common::WriteText("three.def", common::ReadText(std::filesystem::path(VORLANE_SOURCE) /
                                                  "models/testdata/three_cases.def"));
  ThicknessOptions options;
  options.Design = "three.def";
  options.MaxCracking = 15.0;
  std::istringstream in;
  std::ostringstream out, err;
  Streams streams{in, out, err, false};
  EXPECT_EQ(1, FindRequiredThickness(options, streams));
  EXPECT_EQ("three.def: the design has 3 slab cases; the thickness search takes a design of one\n",
            err.str());
  // The refusal comes before any of the table is printed.
  EXPECT_EQ("", out.str());
}

}  // namespace
}  // namespace vorbatch
