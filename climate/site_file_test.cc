/*
 * Checks that the text of a site file becomes good rows with one message per bad row, or one
 * message refusing the whole file. Header() and Months() supply valid pieces of text, and one test
 * reads the normals named by VORLANE_NORMALS instead. The refusal tests run tables of cases and
 * compare whole messages, so a change of wording or of line and column counting shows up here. A
 * bad row leaves the return value true and fills RowErrors, while a bad file returns false and
 * fills the error string.
 */
#include "climate/site_file.h"

#include <gtest/gtest.h>

#include <string>

#include "climate/climtab_files.h"
#include "models/station_list.h"

namespace climate {
namespace {

// A column line and one good row, with the months' values 40/20 up to 62/42.
std::string Header() {
  std::string header;
  for (const std::string& name : SiteColumns()) {
    header += (header.empty() ? "" : ",") + name;
  }
  return header;
}

// Starts with a comma so that it follows the sunshine value directly. Each month takes exactly six
// characters, as in ",40,20"; the case that replaces the first two months relies on this when it
// cuts off 12.
std::string Months() {
  std::string months;
  for (int m = 0; m < 12; ++m) {
    months += "," + std::to_string(40 + 2 * m) + "," + std::to_string(20 + 2 * m);
  }
  return months;
}

// Rows must come out in file order, because each is compared with the entry of
// models::StationTable at the same index.
TEST(ParseSiteFile, ShippedNormalsGiveTheStationList) {
  std::string text;
  std::string error;
  ASSERT_TRUE(ReadSiteFile(VORLANE_NORMALS, &text, &error)) << error;
  EXPECT_NE(std::string::npos, text.find("synthetic sample"));
  SiteFile site;
  ASSERT_TRUE(ParseSiteFile(text, "station_normals.csv", &site, &error)) << error;
  EXPECT_TRUE(site.RowErrors.empty());
  ASSERT_EQ(models::StationTable.size(), site.Rows.size());
  for (size_t i = 0; i < site.Rows.size(); ++i) {
    EXPECT_EQ(models::StationTable[i].FileName, site.Rows[i].FileName);
    EXPECT_EQ(models::StationTable[i].Name, site.Rows[i].Station);
  }
  // Index 4 is a fixed position in the shipped list, so reordering the stations breaks these
  // checks. Months count from 0: MaxF[6] is July, MinF[11] December.
  const StationNormals& lv = site.Rows[4];
  EXPECT_DOUBLE_EQ(36.1, lv.Latitude);
  EXPECT_DOUBLE_EQ(9.0, lv.WindMph);
  EXPECT_DOUBLE_EQ(85.0, lv.SunshinePercent);
  EXPECT_DOUBLE_EQ(105.0, lv.MaxF[6]);
  EXPECT_DOUBLE_EQ(38.0, lv.MinF[11]);
}

TEST(ParseSiteFile, ReadsQuotesCrLfAndColumnsInAnyOrder) {
  std::string header = Header();
  // The extra column in front shifts the required ones by one, so values must be found by column
  // name. The comma inside the quotes does not split the value, and the blanks around -12.5 are
  // dropped.
  std::string text = "# comment\r\n\r\n  # indented comment\r\nextra," + header + "\r\n" +
                     "x,\"A.TAB\",\"SOMEWHERE, \"\"Q\"\"\", -12.5 , 3,40" + Months() + "\r\n";
  SiteFile site;
  std::string error;
  ASSERT_TRUE(ParseSiteFile(text, "s.csv", &site, &error)) << error;
  ASSERT_EQ(1u, site.Rows.size());
  EXPECT_EQ("A.TAB", site.Rows[0].FileName);
  EXPECT_EQ("SOMEWHERE, \"Q\"", site.Rows[0].Station);
  EXPECT_DOUBLE_EQ(-12.5, site.Rows[0].Latitude);
  EXPECT_DOUBLE_EQ(62.0, site.Rows[0].MaxF[11]);
}

TEST(ParseSiteFile, RefusesBadRowsWithLineAndColumn) {
  struct Case {
    const char* name;
    std::string row;
    const char* error;
  };
  const std::string months = Months();
  // Columns count from 1: five site values come first, so max1 is column 6 and max2 column 8. The
  // months end at column 29, which makes an appended value column 30, with no name to show.
  const Case cases[] = {
      {"missing value", "A.TAB,\"A, B\",40,,50" + months,
       "s.csv, line 3, column 4 (wind_mph): missing value"},
      {"row ends early", "A.TAB,\"A, B\",40,5,50,40,20",
       "s.csv, line 3, column 8 (max2): missing value"},
      {"text for a number", "A.TAB,\"A, B\",forty,5,50" + months,
       "s.csv, line 3, column 3 (latitude): expected a number, found \"forty\""},
      {"latitude beyond 66", "A.TAB,\"A, B\",70,5,50" + months,
       "s.csv, line 3, column 3 (latitude): latitude 70 is outside -66 to 66"},
      {"latitude beyond -66", "A.TAB,\"A, B\",-66.5,5,50" + months,
       "s.csv, line 3, column 3 (latitude): latitude -66.5 is outside -66 to 66"},
      {"sunshine above 100", "A.TAB,\"A, B\",40,5,101" + months,
       "s.csv, line 3, column 5 (sunshine_pct): sunshine percent 101 is outside 0 to 100"},
      {"maximum below its minimum", "A.TAB,\"A, B\",40,5,50,40,20,10,22" + months.substr(12),
       "s.csv, line 3, column 8 (max2): the maximum 10 of month 2 is below its minimum 22"},
      {"a file name with a slash", "x/A.TAB,\"A, B\",40,5,50" + months,
       "s.csv, line 3, column 1 (file): the file name \"x/A.TAB\" holds a \"/\""},
      {"a station name with a digit", "A.TAB,ROUTE 66,40,5,50" + months,
       "s.csv, line 3, column 2 (station): the station name \"ROUTE 66\" holds a digit, which "
       "the table's reader would take for a thickness"},
      {"a station name led by a sign", "A.TAB,-NORTH,40,5,50" + months,
       "s.csv, line 3, column 2 (station): the station name \"-NORTH\" starts with \".\", \"+\" "
       "or \"-\", which the table's reader would take for a data line"},
      {"more values than columns", "A.TAB,\"A, B\",40,5,50" + months + ",7",
       "s.csv, line 3, column 30: more values than the column line names"},
      // A value quoted in a message cannot reach the terminal as a control character.
      {"an escape sequence in a station name", "A.TAB,\"\x1b[2J ROUTE 66\",40,5,50" + months,
       "s.csv, line 3, column 2 (station): the station name \"?[2J ROUTE 66\" holds a digit, "
       "which the table's reader would take for a thickness"},
      {"a tab and a delete in a number", "A.TAB,\"A, B\",4\t0\x7f,5,50" + months,
       "s.csv, line 3, column 3 (latitude): expected a number, found \"4?0?\""},
      {"a long file name is cut", "x/" + std::string(30, 'A') + ",\"A, B\",40,5,50" + months,
       "s.csv, line 3, column 1 (file): the file name \"x/AAAAAAAAAAAAAAAAAAAAAA...\" holds a "
       "\"/\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text =
        "# normals\n" + Header() + "\n" + c.row + "\nB.TAB,GOOD,40,5,50" + months + "\n";
    SiteFile site;
    std::string error;
    ASSERT_TRUE(ParseSiteFile(text, "s.csv", &site, &error)) << error;
    ASSERT_EQ(1u, site.RowErrors.size());
    EXPECT_EQ(c.error, site.RowErrors[0]);
    ASSERT_EQ(1u, site.Rows.size());  // the good row after it
    EXPECT_EQ("B.TAB", site.Rows[0].FileName);
  }
}

TEST(ParseSiteFile, RefusesFilesWithoutColumnsOrRows) {
  std::string header = Header();
  struct Case {
    const char* name;
    std::string text;
    const char* error;
  };
  const Case cases[] = {
      {"comments only", "# a\n\n", "s.csv, line 3: no line names the columns"},
      {"a column missing", "file,station,latitude\nA.TAB,X,40\n",
       "s.csv, line 1: no column named \"wind_mph\""},
      {"a column twice", "# a\n" + header + ",file\n",
       "s.csv, line 2: the column \"file\" is named twice"},
      {"a column with a control character twice", header + ",a\bb,\"a\bb\"\n",
       "s.csv, line 1: the column \"a?b\" is named twice"},
      {"no row", header + "\n# none\n", "s.csv, line 2: no row of normals after the column line"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SiteFile site;
    std::string error;
    EXPECT_FALSE(ParseSiteFile(c.text, "s.csv", &site, &error));
    EXPECT_EQ(c.error, error);
  }
}

}  // namespace
}  // namespace climate
