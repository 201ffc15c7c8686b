#include "multrex/target_esal.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace multrex {
namespace {

struct Row {
  float esal;
  float cracked;
};

// The heading lines of a transverse results file, as the engine writes them.
std::string Heading(bool esalColumn) {
  std::string text =
      "\"Project Name : START UP   \r\n"
      "\"      l =\" 15.0\"  ; Slab length (feet)\r\n"
      "\r\n"
      " \"                   DAMAGE BY YEAR\r\n";
  // Both variants keep "Year" at characters 7 to 10, where the search looks for it; only the first
  // holds "(E+06)".
  if (esalColumn) {
    text +=
        " \"        \"\"   ESAL \"\" Fatigue\"\"  Transverse \"\"  Fault \"\" Spalling\"\"     "
        "PSR\r\n"
        " \"    Year\"\"  (E+06)\"\" Damage \"\"  Cracking(%)\"\" (in/jt)\"\"(No./mile)\r\n";
  } else {
    text +=
        " \"        \"\" Fatigue\"\"  Transverse \"\"  Fault \"\" Spalling\"\"     PSR\r\n"
        " \"    Year\"\" Damage \"\"  Cracking(%)\"\" (in/jt)\"\"(No./mile)\r\n";
  }
  // The blank line added here is the one TargetEsal skips under the heading.
  return text + "\r\n";
}

// A results file whose rows are `rows` for years 1, 2, ... and then, up to `years`, rows
// that keep the last row's values.
std::string Results(const std::vector<Row>& rows, int years = LastSweepYear) {
  std::string text = Heading(true);
  for (int y = 1; y <= years; ++y) {
    // Years past the end of `rows` use its last entry: with two rows, year 3 gives min(3, 2) - 1 =
    // index 1. `rows` must not be empty, or the index would wrap to a huge number.
    const Row& r = rows[static_cast<size_t>(std::min<int>(y, static_cast<int>(rows.size())) - 1)];
    char line[100];
    // Seven numbers make a row, as the reader expects. ESALs keep two decimals and cracking one,
    // so finer case values would be rounded before the search sees them.
    std::snprintf(line, sizeof line,
                  "%9d%10.2f    .31E+00     %5.1f          .05         1"
                  "          4.2\r\n",
                  y, static_cast<double>(r.esal), static_cast<double>(r.cracked));
    text += line;
  }
  return text + "\r\n \f\r\n";
}

TEST(TargetEsal, InterpolatesWhereTheCrackingRisesThroughTheTarget) {
  struct Case {
    const char* name;
    std::vector<Row> rows;
    float target;
    TargetEsalResult::Kind outcome;
    float esal;
  };
  using Kind = TargetEsalResult::Kind;
  // First case: 2 + (4 - 2) * (20 - 5) / (25 - 5) = 3.5. With the target on a row, the interval
  // ending there fails since 10 < 10 is false, and the next one starts at the target and gives 2
  // exactly. The repeated last row never rises, so the unreached cases run on to year 40.
  const Case cases[] = {
      {"between years 1 and 2", {{2.0f, 5.0f}, {4.0f, 25.0f}}, 20.0f, Kind::Found, 3.5f},
      {"later interval", {{1.0f, 1.0f}, {2.0f, 2.0f}, {3.0f, 12.0f}}, 7.0f, Kind::Found, 2.5f},
      {"target on a row starts that row's interval",
       {{1.0f, 1.0f}, {2.0f, 10.0f}, {4.0f, 30.0f}},
       10.0f,
       Kind::Found,
       2.0f},
      {"below year 1's cracking", {{1.0f, 1.0f}, {2.0f, 3.0f}}, 0.5f, Kind::NotReached, 0.0f},
      {"never reached in 40 years", {{1.0f, 1.0f}, {2.0f, 3.0f}}, 20.0f, Kind::NotReached, 0.0f},
      {"crossed only downwards", {{1.0f, 30.0f}, {2.0f, 10.0f}}, 20.0f, Kind::NotReached, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TargetEsalResult result = TargetEsal(Results(c.rows), c.target);
    EXPECT_EQ(c.outcome, result.Outcome) << result.Error;
    EXPECT_EQ(c.esal, result.Esal);
  }
}

// A value without ESALs says why: year 1 already past the target, or the largest ESALs of
// the run.
TEST(TargetEsal, SaysWhyNoValueIsFound) {
  const TargetEsalResult past = TargetEsal(Results({{1.0f, 1.0f}, {2.0f, 3.0f}}), 0.5f);
  EXPECT_TRUE(past.PastInYearOne);
  const TargetEsalResult rising =
      TargetEsal(Results({{1.25f, 1.0f}, {2.5f, 3.0f}, {50.3f, 4.0f}}), 20.0f);
  EXPECT_FALSE(rising.PastInYearOne);
  EXPECT_EQ(50.3f, rising.LargestEsal);
}

// Fields that touch are read by their columns: an ESAL field that fills its 10 columns
// is not run into the year before it.
TEST(TargetEsal, ReadsFieldsThatTouchByTheirColumns) {
  std::string results = Results({{1000000.0f, 10.0f}, {3000000.0f, 30.0f}});
  const TargetEsalResult result = TargetEsal(results, 20.0f);
  EXPECT_EQ(TargetEsalResult::Kind::Found, result.Outcome) << result.Error;
  EXPECT_EQ(2000000.0f, result.Esal);
}

// The search ends with year 40: a rise after it, in a longer file, is not seen.
TEST(TargetEsal, EndsAtYearForty) {
  // Forty rows stay at 1 percent and year 41 jumps to 90. Reading one row too many would find 20
  // between them.
  std::vector<Row> rows(LastSweepYear, Row{1.0f, 1.0f});
  rows.push_back({50.0f, 90.0f});
  EXPECT_EQ(TargetEsalResult::Kind::NotReached,
            TargetEsal(Results(rows, LastSweepYear + 5), 20.0f).Outcome);
}

TEST(TargetEsal, TellsResultsItCannotUse) {
  const TargetEsalResult noColumn = TargetEsal(Heading(false) + "        1    .31E+00\r\n", 20.0f);
  EXPECT_EQ(TargetEsalResult::Kind::NoEsalColumn, noColumn.Outcome);

  struct Case {
    const char* name;
    std::string results;
    const char* error;
  };
  const std::string heading = Heading(true);
  const Case cases[] = {
      // 7 heading lines, 20 rows, then the row of year 21 is missing on line 28.
      {"rows up to year 20", Results({{1.0f, 1.0f}}, 20),
       "ZOLT.OUT, line 28: the rows end before year 40"},
      {"no row under the headings", heading, "ZOLT.OUT, line 8: the rows end before year 40"},
      // The message names the line after the text, not one beyond it.
      {"the text ends with the heading line", heading.substr(0, heading.size() - 2),
       "ZOLT.OUT, line 7: the rows end before year 40"},
      {"no heading", "", "ZOLT.OUT: no year rows (no \"Year\" heading)"},
      {"ESALs whose difference is too large for a real number",
       heading + "        1    -3E+38    .31E+00       1.0          .05         1          4.2\r\n"
                 "        2     3E+38    .62E+00      50.0          .05         1          4.2\r\n",
       "ZOLT.OUT, line 9: the ESALs at the target cracking are too large"},
      {"a damage field of asterisks",
       heading + "        1       .63***********     100.0          .05         1          4.2\r\n",
       "ZOLT.OUT, line 8: the damage does not fit its field"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TargetEsalResult result = TargetEsal(c.results, 30.0f);
    EXPECT_EQ(TargetEsalResult::Kind::Unreadable, result.Outcome);
    EXPECT_EQ(c.error, result.Error);
  }
}

}  // namespace
}  // namespace multrex
