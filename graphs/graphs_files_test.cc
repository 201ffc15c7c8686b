/*
 * Checks both readers and the strict report test on files from the test folders and on short texts
 * built in place. The file cases pin down header labels, column order, row counts and logarithms.
 * The built texts place one fault each at a known line and compare the start of the message.
 * Failure cases hand in a struct that already holds something and check that it is still there,
 * since a failed read must not change it.
 */
#include "graphs/graphs_files.h"

#include <gtest/gtest.h>

#include <string>

#include "common/test_files.h"

namespace graphs {
namespace {

std::string TestFile(const std::string& name) {
  return common::ReadText(std::string(VORLANE_TESTDATA) + "/" + name);
}

// One of the engine's results files, read from the engine's own golden files.
std::string EngineResultsFile(const std::string& name) {
  return common::ReadText(std::string(VORLANE_SOURCE) + "/engine/testdata/" + name);
}

// The results of `name` in testdata, read; fails the test when they cannot be.
AgeResults ReadAge(const std::string& name) {
  AgeResults results;
  std::string error;
  // ASSERT_TRUE cannot stand in a function that returns a value, so a failed read goes on and
  // returns empty results. Callers must assert the number of rows before they index one.
  EXPECT_TRUE(ReadAgeResults(EngineResultsFile(name), name, &results, &error)) << error;
  return results;
}

TEST(ReadAgeResults, ReadsTheHeaderAndColumnsOfAnEngineResultsFile) {
  struct Case {
    const char* file;
    bool esal;
    int columns, rows;
    float lastYear, lastDamage, lastColumn2;
  };
  // The three files cover headings with and without ESALs, and both 5 and 2 distress columns.
  const Case cases[] = {
      {"transverse_esal_yearly.out", true, 5, 21, 21.0f, 9.3f, 48.8f},
      {"transverse_repetitions_distribution.out", false, 5, 5, 5.0f, 0.0033f, 0.0f},
      {"longitudinal_esal_yearly.out", true, 2, 4, 4.0f, 0.0000021f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const AgeResults r = ReadAge(c.file);
    EXPECT_EQ(c.esal, r.HasEsal);
    EXPECT_EQ(c.columns, r.DistressColumns);
    // An assertion rather than an expectation, because the lines below index the last row and
    // would read past the vectors if rows were missing.
    ASSERT_EQ(c.rows, r.Rows());
    EXPECT_EQ(0.0f, r.Year[0]);
    EXPECT_EQ(c.lastYear, r.Year[static_cast<size_t>(c.rows)]);
    EXPECT_FLOAT_EQ(c.lastDamage, r.Distress[1][static_cast<size_t>(c.rows)]);
    EXPECT_FLOAT_EQ(c.lastColumn2, r.Distress[2][static_cast<size_t>(c.rows)]);
    EXPECT_EQ("      l =", r.HeaderTexts[2]);
    EXPECT_EQ("      h =", r.HeaderTexts[3]);
    EXPECT_EQ("     mr =", r.HeaderTexts[8]);
    EXPECT_EQ("      k =", r.HeaderTexts[9]);
    // Includes the unused column 0 and, for the longitudinal file, columns 3 to 5, which the
    // reader fills with zeros.
    for (auto& column : r.Distress) {
      EXPECT_EQ(static_cast<size_t>(c.rows + 1), column.size());
    }
  }
  const AgeResults r = ReadAge("transverse_esal_yearly.out");
  EXPECT_EQ("\"Project Name : ESAL YEARLY", r.HeaderTexts[1]);
  EXPECT_EQ(15.0f, r.HeaderValues[2]);
  EXPECT_EQ(9.0f, r.HeaderValues[3]);
  EXPECT_EQ(650.0f, r.HeaderValues[8]);
  EXPECT_EQ(200.0f, r.HeaderValues[9]);
  EXPECT_FLOAT_EQ(18.75f, r.Esal[21]);
  // Indexes 3, 4 and 5 are faulting, spalling and PSR, so two columns swapped in the reader show
  // up here.
  EXPECT_FLOAT_EQ(0.13f, r.Distress[3][21]);
  EXPECT_EQ(48.0f, r.Distress[4][21]);
  EXPECT_FLOAT_EQ(4.2f, r.Distress[5][1]);
  EXPECT_FLOAT_EQ(2.8f, r.Distress[5][21]);
}

TEST(ReadAgeResults, TakesTheFirstOfSeveralSlabCases) {
  const AgeResults r = ReadAge("transverse_spectra_monthly.out");
  EXPECT_EQ(5, r.DistressColumns);
  // The rows of the later cases would raise this count if the reader went on past the empty line
  // that ends the first case.
  ASSERT_EQ(3, r.Rows());
  EXPECT_FLOAT_EQ(0.00079f, r.Distress[1][1]);  // the first case's .79E-03
}

TEST(ReadAgeResults, RefusesFilesThatAreNoResults) {
  const std::string header = std::string(14, '\n');
  struct Case {
    const char* name;
    std::string text;
    const char* message;
  };
  const Case cases[] = {
      {"empty", "", "R.OUT: no column heading"},
      {"no Year heading", header + "   Year\n 1 2 3\n", "R.OUT: no column heading"},
      {"heading but no rows", header + " \"    Year\"\n\n\n 1 2\n", "R.OUT: no rows"},
      {"a number beyond a real", header + " \"    Year\"\"  (E+06)\"\n\n        1     1E+39\n",
       "R.OUT, line 17: the ESALs are out of range"},
      // Fields that touch: asterisks are no value, nor the year run into the ESALs.
      {"a damage field of asterisks",
       header + " \"    Year\"\"  (E+06)\"\" (in/jt)\"\n\n" +
           "        1       .63***********     100.0          .05         1          4.2\n",
       "R.OUT, line 17: the damage does not fit its field"},
      {"free-form numbers", header + " \"    Year\"\n\n  1  2  3\n",
       "R.OUT, line 17: the year is not a number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AgeResults r;
    // Makes the vector two entries long, the unused 0 and this 7; the size check after the failed
    // read looks for the same two.
    r.Year.push_back(7.0f);
    std::string error;
    EXPECT_FALSE(ReadAgeResults(c.text, "R.OUT", &r, &error));
    EXPECT_EQ(0u, error.find(c.message)) << error;
    EXPECT_EQ(2u, r.Year.size());
  }
}

TEST(ReadAgeResults, MissingValuesReadAsZeroAndTheEndOfTextEndsTheRows) {
  // No empty line after the rows, a short last row, and an ESAL field that fills its columns.
  const std::string text = std::string(14, '\n') + " \"    Year\"\"  (E+06)\"\n\n" +
                           "        1       .50    .10E+00       2.0\n"
                           "       101000000.00";
  AgeResults r;
  std::string error;
  ASSERT_TRUE(ReadAgeResults(text, "R.OUT", &r, &error)) << error;
  ASSERT_EQ(2, r.Rows());
  // The year ends in column 9 and the ESALs start in column 10, so `101000000.00` splits by
  // position into 10 and 1000000.00. The row ends there, and its damage reads as 0.
  EXPECT_EQ(10.0f, r.Year[2]);
  EXPECT_EQ(1000000.0f, r.Esal[2]);
  EXPECT_EQ(0.0f, r.Distress[1][2]);
  EXPECT_FLOAT_EQ(0.1f, r.Distress[1][1]);
  EXPECT_EQ(2.0f, r.Distress[2][1]);
}

TEST(ReadRangeResults, ReadsTheHeaderNameValuesAndLogarithms) {
  RangeResults r;
  std::string error;
  ASSERT_TRUE(ReadRangeResults(TestFile("range_thickness.prn"), "R.PRN", &r, &error)) << error;
  EXPECT_FALSE(r.NoResult);
  EXPECT_EQ("Slab Thickness", r.ParameterName);
  EXPECT_EQ("20% Slab Cracking", r.HeaderTexts[5]);
  EXPECT_EQ(0u, r.HeaderTexts[1].find("Modulus of Rupture    :      650"));
  ASSERT_EQ(3, r.Values());
  EXPECT_EQ(8.0f, r.Value[1]);
  EXPECT_EQ(10.0f, r.Value[3]);
  // The logarithm is of single ESALs while the file gives millions: 5 belongs to 0.1 in the file,
  // as -1 + 6. The tolerance leaves room for float rounding.
  EXPECT_NEAR(5.0f, r.LogEsal[1], 1e-5f);
  EXPECT_NEAR(6.0f, r.LogEsal[2], 1e-5f);
  EXPECT_NEAR(7.0f, r.LogEsal[3], 1e-5f);
  EXPECT_EQ(8.0f, r.First);
  EXPECT_EQ(10.0f, r.Last);
}

// The strict judgement of the batch tools: only the exact no-result line, only the quoted
// EASL heading; an ordinary results file and any first line that merely holds "result" are
// not range reports.
TEST(RangeReportFormOf, TheExactNoResultLineOrTheEaslHeading) {
  // A first line "results of my road" is where the two judgements part: ReadRangeResults takes any
  // first line holding "result" as a report without results, the strict form does not.
  const struct {
    std::string text;
    RangeReportForm form;
  } cases[] = {
      {TestFile("range_thickness.prn"), RangeReportForm::Report},
      {TestFile("range_none.prn"), RangeReportForm::NoResult},
      {"No result is obtained\r\n", RangeReportForm::NoResult},
      {"results of my road\r\n 1 2\r\n", RangeReportForm::Other},
      {"No result is obtained, sorry\r\n", RangeReportForm::Other},
      {EngineResultsFile("edge_tie_start.out"), RangeReportForm::Other},
      {"", RangeReportForm::Other},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 30));
    EXPECT_EQ(c.form, RangeReportFormOf(c.text));
  }
  EXPECT_EQ("R.OUT: not a range report (no \"EASL(E+06)\" heading)", NotARangeReport("R.OUT"));
}

TEST(ReadRangeResults, LinesWithoutAnEsalCountOnlyForTheLastValue) {
  RangeResults r;
  std::string error;
  ASSERT_TRUE(ReadRangeResults(TestFile("range_single.prn"), "R.PRN", &r, &error)) << error;
  // A single data line with First and Last apart means that a later line without ESALs supplied
  // the 10.
  EXPECT_EQ(1, r.Values());
  EXPECT_EQ(8.0f, r.First);
  EXPECT_EQ(10.0f, r.Last);
}

TEST(ReadRangeResults, AReportWithoutResultsAndBadLines) {
  RangeResults r;
  std::string error;
  ASSERT_TRUE(ReadRangeResults(TestFile("range_none.prn"), "R.PRN", &r, &error));
  EXPECT_TRUE(r.NoResult);

  const std::string head = "1\n2\n3\n4\n5\n  \n\"Alpha\" \"x\"\n";
  struct Case {
    const char* name;
    std::string text;
    const char* message;
  };
  // In the ESAL cases the text starts in column 14, inside the ESAL field; -1 is a number but is
  // refused for its sign. The line with NO ESAL VALUE passes the value check with its leading 8
  // and is then skipped, which leaves no data line.
  const Case cases[] = {
      {"ends in the header", "1\n2\n3\n", "R.PRN: the file ends before"},
      {"no value", head + "abc          1.0\n", "R.PRN, line 8: no value"},
      {"no ESAL", head + " 8           ten\n", "R.PRN, line 8: no ESAL"},
      {"negative ESAL", head + " 8           -1\n", "R.PRN, line 8: no ESAL"},
      {"only lines without ESAL", head + " 8    NO ESAL VALUE\n", "R.PRN: no line holds"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RangeResults kept;
    kept.ParameterName = "kept";
    EXPECT_FALSE(ReadRangeResults(c.text, "R.PRN", &kept, &error));
    EXPECT_EQ(0u, error.find(c.message)) << error;
    EXPECT_EQ("kept", kept.ParameterName);
  }
  // Blank lines are passed over; an ESAL of 0 has the logarithm 0.
  ASSERT_TRUE(ReadRangeResults(head + "\n 1E-05       0\n\n 2E-05   1\n\n", "R.PRN", &r, &error));
  // `r` still held NoResult from the first read of this test; a successful read replaces the whole
  // struct, so nothing of that remains.
  ASSERT_EQ(2, r.Values());
  EXPECT_EQ("Alpha", r.ParameterName);
  EXPECT_EQ(0.0f, r.LogEsal[1]);
  EXPECT_FLOAT_EQ(2e-5f, r.Last);
}

}  // namespace
}  // namespace graphs
