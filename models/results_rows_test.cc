// The engine's year rows read by their columns, also where the fields touch.
#include "models/results_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace models {
namespace {

// Checks the reader of year rows on literal lines laid out as the engine writes them. The tests
// follow the reader's own steps: first the layout from a heading, then single rows cut by that
// layout, and last a search through a whole results text. The row test runs a table of cases and
// compares outcome, message and values; the search test builds its text with SlabCaseText. The
// lines are typed by column, so adding or removing one blank changes which field a digit falls in.
TEST(LayoutOfHeading, TellsTheColumnsFromTheHeading) {
  // Both headings are spelled as CaseHeaderLines writes them with the quote as marker, so a change
  // of wording there must be repeated here.
  const RowLayout transverse = LayoutOfHeading(
      " \"    Year\"\"  (E+06)\"\" Damage \"\"  Cracking(%)\"\" (in/jt)\"\"(No./mile)");
  EXPECT_TRUE(transverse.Transverse);
  EXPECT_TRUE(transverse.HasEsal);
  const RowLayout longitudinal =
      LayoutOfHeading(" \"    Year\"\"  Damage\"\"  Longitudinal Cracking(%)");
  EXPECT_FALSE(longitudinal.Transverse);
  EXPECT_FALSE(longitudinal.HasEsal);
}

TEST(ReadResultsRow, ReadsEachFieldByItsColumns) {
  using Kind = RowReading::Kind;
  struct Case {
    const char* name;
    RowLayout layout;
    const char* line;
    Kind outcome;
    // Members left out of the braces are 0, so a longitudinal row lists only its first four values
    // and its faulting, spalling and PSR are expected to be 0.
    ResultsRow row;       // for Read and Missing
    const char* problem;  // RowProblem
  };
  // The case with "101000000.00" has no blank between year and ESALs: columns 1 to 9 give 10 and
  // columns 10 to 19 give 1000000.00. Splitting at blanks would join them into one number. In the
  // free-form case the first nine columns hold "1  .5", so the year is the field at fault.
  const Case cases[] = {
      {"transverse with ESALs",
       {true, true},
       "        1       .63    .31E+00       4.8          .05         1          4.2",
       Kind::Read,
       {1, 0.63f, 0.31f, 4.8f, 0.05f, 1, 4.2f},
       ""},
      {"an ESAL field that fills its 10 columns",
       {true, true},
       "       101000000.00    .64E+00       8.5          .06         1          4.1",
       Kind::Read,
       {10, 1000000.0f, 0.64f, 8.5f, 0.06f, 1, 4.1f},
       ""},
      {"a damage field of asterisks",
       {true, true},
       "       21     13.23***********     100.0          .13        48          2.8",
       Kind::TooWide,
       {},
       "the damage does not fit its field"},
      {"an ESAL field of asterisks",
       {true, true},
       "       21**********    .64E+00       8.5          .06         1          4.1",
       Kind::TooWide,
       {},
       "the ESALs do not fit their field"},
      {"transverse without ESALs",
       {true, false},
       "        2    .64E+00       8.5          .06         1        4.100",
       Kind::Read,
       {2, 0, 0.64f, 8.5f, 0.06f, 1, 4.1f},
       ""},
      {"longitudinal with ESALs",
       {false, true},
       "        3      1.93     .12E+01      12.5",
       Kind::Read,
       {3, 1.93f, 1.2f, 12.5f},
       ""},
      {"longitudinal without ESALs",
       {false, false},
       "        3    .12E+01              12.5",
       Kind::Read,
       {3, 0, 1.2f, 12.5f},
       ""},
      {"a short row",
       {true, true},
       "        1       .63    .31E+00       4.8",
       Kind::Missing,
       {1, 0.63f, 0.31f, 4.8f},
       "the faulting is missing"},
      {"free-form numbers are no row",
       {true, true},
       "  1  .5  .1  2",
       Kind::NotANumber,
       {},
       "the year is not a number"},
      {"beyond a real",
       {true, true},
       "        1     1E+39",
       Kind::OutOfRange,
       {},
       "the ESALs are out of range"},
      {"a blank line", {true, true}, "   ", Kind::Blank, {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResultsRow row;
    // A leftover value that no case expects. It shows that the reader clears the row first: the
    // longitudinal layouts have no PSR field, and the short row ends before it, yet 0 must come
    // back.
    row.Psr = 99.0f;
    const RowReading reading = ReadResultsRow(c.line, c.layout, &row);
    EXPECT_EQ(c.outcome, reading.Outcome);
    // RowProblem returns a std::string, so this compares the characters and not the pointers.
    EXPECT_EQ(c.problem, RowProblem(reading));
    // For the other outcomes the row is not compared: a reading that stops early leaves it partly
    // filled, and those cases list no values.
    if (c.outcome == Kind::Read || c.outcome == Kind::Missing) {
      EXPECT_FLOAT_EQ(c.row.Year, row.Year);
      EXPECT_FLOAT_EQ(c.row.Esal, row.Esal);
      EXPECT_FLOAT_EQ(c.row.Damage, row.Damage);
      EXPECT_FLOAT_EQ(c.row.Cracked, row.Cracked);
      EXPECT_FLOAT_EQ(c.row.Fault, row.Fault);
      EXPECT_FLOAT_EQ(c.row.Spalled, row.Spalled);
      EXPECT_FLOAT_EQ(c.row.Psr, row.Psr);
    }
  }
}

// The first slab case's rows as the engine writes them, one row per year.
std::string SlabCaseText(const char* heading, const std::vector<const char*>& rows) {
  // One empty line stands between heading and rows, as LargestCumulativeEsal starts two lines
  // below the heading. With none, the first row would be skipped; with two, the search would stop
  // at once and return 0.
  std::string text = " JOB TITLE\r\n\r\n" + std::string(heading) + "\r\n\r\n";
  for (const char* row : rows) {
    text += std::string(row) + "\r\n";
  }
  // The extra line end makes an empty line after the last row, and that is what stops the search
  // before the next slab case.
  return text + "\r\n";
}

TEST(LargestCumulativeEsal, IsTheFirstSlabCasesLargestRow) {
  const char* withEsal =
      " \"    Year\"\"  (E+06)\"\" Damage \"\"  Cracking(%)\"\" (in/jt)\"\"(No./mile)";
  // The largest value is in the middle row, so returning the first row's 0.63 or the last row's
  // 9.25 would fail the test.
  const std::vector<const char*> rows = {
      "        1       .63    .31E+00       4.8          .05         1          4.2",
      "        2     21.50    .64E+00       8.5          .06         1          4.1",
      "        3      9.25    .66E+00       8.9          .07         1          4.0"};
  // Its 99.00 is larger than anything in the first slab case, so reading on past the empty line
  // would show in the result.
  const std::string next = SlabCaseText(
      withEsal, {"        1     99.00    .31E+00       4.8          .05         1          4.2"});
  EXPECT_FLOAT_EQ(21.5f, LargestCumulativeEsal(SlabCaseText(withEsal, rows) + next))
      << "the second slab case is not read";
  EXPECT_EQ(0.0f, LargestCumulativeEsal(SlabCaseText(
                      " \"    Year\"\" Damage \"\"  Cracking(%)\"\" (in/jt)\"\"(No./mile)",
                      {"        2    .64E+00       8.5          .06         1        4.100"})))
      << "no ESAL column";
  // With no "Year" line the search runs to the end of the text and the answer is 0.
  EXPECT_EQ(0.0f, LargestCumulativeEsal("no rows here\r\n"));
}

}  // namespace
}  // namespace models
