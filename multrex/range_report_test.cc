/*
 * Checks the exact wording and layout of the range report, blanks and CR LF included, without an
 * engine, a file or a console. The report tests take the start-up design, hand hand-made rows
 * straight to RangeReportText or RangeReportScreenLines and compare whole strings, or search the
 * text where only the row count or a prefix matters. The last test covers the two texts of a sweep
 * without results, which need no rows.
 */
#include "multrex/range_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace multrex {
namespace {

// Blanks, for lines laid out in 14-column print zones.
std::string B(size_t count) { return std::string(count, ' '); }

TEST(RangeReportText, SlabThicknessSweep) {
  const models::EngineInput input = models::StartUpInput();
  // Each value fills the 14 columns of the first zone: " 8 " takes 11 more blanks, " 9.5 " only 9.
  // A row without ESALs goes on with its text right there, so the second zone's 14 blanks are
  // absent.
  const std::vector<SweepRow> rows = {{8.0f, 3.5f}, {9.0f, NoEsalMarker}, {9.5f, 12.345f}};
  EXPECT_EQ("Modulus of Rupture    :" + B(5) + " 700 \r\n" +  // the value in the zone at column 29
                "Slab Length           :" + B(5) + " 144 \r\n" + "Support(K-value)      :" + B(5) +
                " 200 \r\n" +
                "Coeff. of Thermal Exp.: 5.55E-06 \r\n"  // no zone: right behind the label
                "20% Slab Cracking\r\n"
                "  \r\n"
                "\"Slab Thickness\" \"         EASL(E+06)\"\r\n" +
                " 8 " + B(11) + B(8) + B(6) + "   3.50\r\n" +  // value zone, 8 blanks zone, 7 cells
                " 9 " + B(11) + "         NO ESAL VALUE\r\n" +  //
                " 9.5 " + B(9) + B(8) + B(6) + "  12.35\r\n",
            RangeReportText(1, input, 20.0f, rows));
}

// The results screen shows the report's lines; a row without ESALs says why.
TEST(RangeReportScreenLines, RowsWithoutEsalsSayWhy) {
  const models::EngineInput input = models::StartUpInput();
  std::vector<SweepRow> rows = {{8.0f, 3.5f}, {9.0f, NoEsalMarker}, {10.0f, NoEsalMarker}};
  rows[1].PastInYearOne = true;
  // 50.25 is exact in binary, so the expected 50.3 fixes that a half is rounded up; rounding
  // halves to even would give 50.2.
  rows[2].LargestEsal = 50.25f;
  const std::vector<std::string> lines = RangeReportScreenLines(1, input, 12.5f, rows);
  // Seven lines come before the table (four design lines, target, blanks, heading), so the rows
  // are lines[7] to lines[9].
  ASSERT_EQ(10u, lines.size());
  EXPECT_EQ("12.5% Slab Cracking", lines[4]);
  EXPECT_EQ(" 8 " + B(11) + B(8) + B(6) + "   3.50", lines[7]);
  EXPECT_EQ(" 9 " + B(11) + "         NO ESAL VALUE (past 12.5 % in year 1)", lines[8]);
  EXPECT_EQ(" 10 " + B(10) + "         NO ESAL VALUE (not reached; largest 50.3 million ESALs)",
            lines[9]);
}

TEST(RangeReportText, HeadingAndFixedLinesByParameter) {
  const models::EngineInput input = models::StartUpInput();
  const std::vector<SweepRow> rows = {{700.0f, 3.5f}};
  const std::string rupture = RangeReportText(2, input, 12.5f, rows);
  EXPECT_EQ(std::string("Slab Thickness        : 7 \r\n"
                        "Slab Length (in.)     : 144 \r\n"
                        "Support(K-value)      : 200 \r\n"
                        "Coeff. of Thermal Exp.: 5.55E-06 \r\n"
                        "12.5% Slab Cracking\r\n"
                        "  \r\n"
                        "\"Modulus of Rupture\" \"         EASL(E+06)\"\r\n") +
                " 700 " + B(9) + B(14) + "   3.50\r\n",
            rupture);
  // Two label-value pairs on the first two lines of a base sweep.
  const std::string base = RangeReportText(6, input, 20.0f, rows);
  // Position 0 means the report starts with these lines; the rest is not compared. Both second
  // labels start in column 31.
  EXPECT_EQ(0u, base.find("Modulus of Rupture    : 700   Coeff. of Thermal Exp.: 5.55E-06 \r\n"
                          "Slab Thickness        : 7     Subbase Thickness      : 8 \r\n"));
}

// The table ends at its first value of 0, and after 50 rows.
TEST(RangeReportText, TableEndsAtAZeroValue) {
  const models::EngineInput input = models::StartUpInput();
  const std::string report =
      RangeReportText(7, input, 20.0f, {{4.0f, 1.0f}, {0.0f, 2.0f}, {-4.0f, 3.0f}});
  EXPECT_NE(std::string::npos, report.find(" 4 "));
  EXPECT_EQ(std::string::npos, report.find("-4"));
  std::vector<SweepRow> many(60, SweepRow{1.0f, 1.0f});
  const std::string full = RangeReportText(1, input, 20.0f, many);
  size_t rowsWritten = 0;
  // Only a row can match, since the value must follow a line end directly.
  for (size_t at = full.find("\r\n 1 "); at != std::string::npos;
       at = full.find("\r\n 1 ", at + 1)) {
    ++rowsWritten;
  }
  EXPECT_EQ(50u, rowsWritten);
}

TEST(NoResultReport, OneLineAndTheMessage) {
  EXPECT_EQ("No result is obtained\r\n", NoResultReportText());
  EXPECT_EQ("No ESAL value can cause  20% cracking !", NoResultMessage(20.0f));
}

}  // namespace
}  // namespace multrex
