// The rows of engine results files and range reports, as cells, CSV and JSON.
#include "vorbatch/csv.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "common/number_text.h"
#include "common/test_files.h"

namespace vorbatch {
namespace {

std::string SourceFile(const std::string& path) {
  return common::ReadText(std::filesystem::path(VORLANE_SOURCE) / path);
}

std::vector<std::string> Words(std::string_view line) {
  std::istringstream in{std::string(line)};
  std::vector<std::string> words;
  for (std::string word; in >> word;) {
    words.push_back(word);
  }
  return words;
}

// The non-empty cells of a row in file order.
std::vector<std::string> Cells(const YearRow& r) {
  std::vector<std::string> cells;
  for (const std::string* cell :
       {&r.Year, &r.Esal, &r.Damage, &r.Cracked, &r.Faulting, &r.Spalling, &r.Psr}) {
    if (!cell->empty()) {
      cells.push_back(*cell);
    }
  }
  return cells;
}

// Every year row of every slab case comes out with the words of its line in the file, the
// cells the layout has and no others.
TEST(ReadResultsRows, EveryYearRowOfEveryCaseInBothLayouts) {
  struct Case {
    const char* file;
    bool esal, transverse;
  };
  const Case cases[] = {
      {"engine/testdata/transverse_esal_yearly.out", true, true},
      {"engine/testdata/transverse_repetitions_distribution.out", false, true},
      {"engine/testdata/transverse_spectra_monthly.out", true, true},
      {"engine/testdata/longitudinal_esal_yearly.out", true, false},
      {"engine/testdata/longitudinal_repetitions_distribution.out", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string text = SourceFile(c.file);
    ASSERT_FALSE(text.empty());
    ResultsRows rows;
    std::vector<std::string> warnings;
    std::string error;
    ASSERT_TRUE(ReadResultsRows(text, "ZOLT.OUT", &rows, &warnings, &error)) << error;
    EXPECT_FALSE(rows.IsRange);
    EXPECT_TRUE(warnings.empty());
    // The file's own rows: the lines that start with a year under the headings.
    std::vector<std::vector<std::string>> fileRows;
    int headings = 0;
    for (const std::string_view line : common::SplitLines(text)) {
      if (line.find("\"    Year\"") != std::string_view::npos) {
        ++headings;
      } else if (headings > 0 && line.size() > 9 && line.substr(0, 8) == std::string(8, ' ') &&
                 line[8] != ' ') {
        fileRows.push_back(Words(line));
      } else if (headings > 0 && line.size() > 9 && line[0] == ' ' && line[8] != ' ' &&
                 line.find('"') == std::string_view::npos) {
        fileRows.push_back(Words(line));
      }
    }
    ASSERT_EQ(fileRows.size(), rows.YearRows.size());
    ASSERT_FALSE(rows.YearRows.empty());
    EXPECT_EQ(headings, rows.YearRows.back().SlabCase);
    EXPECT_EQ(static_cast<int>(std::count(text.begin(), text.end(), '\f')), headings);
    for (size_t i = 0; i < fileRows.size(); ++i) {
      const YearRow& r = rows.YearRows[i];
      EXPECT_EQ(fileRows[i], Cells(r)) << "row " << i;
      EXPECT_EQ(c.esal, !r.Esal.empty());
      EXPECT_EQ(c.transverse, !r.Faulting.empty() && !r.Spalling.empty() && !r.Psr.empty());
      EXPECT_FALSE(r.Damage.empty() || r.Cracked.empty());
    }
  }
}

TEST(CsvLines, HeaderColumnsWithEmptyCellsForWhatTheLayoutLacks) {
  const std::string text = SourceFile("engine/testdata/longitudinal_repetitions_distribution.out");
  ResultsRows rows;
  std::vector<std::string> warnings;
  std::string error;
  ASSERT_TRUE(ReadResultsRows(text, "L.OUT", &rows, &warnings, &error)) << error;
  const std::string csv = CsvLines("L.OUT", rows);
  // Year 1 of the first case: damage .25E-03, cracking .0 (the file's own digits).
  EXPECT_EQ(0u, csv.find("L.OUT,1,1,,.25E-03,.0,,,\n")) << csv.substr(0, 80);
  EXPECT_EQ(
      "design,slab_case,year,esal_millions,damage,cracked_percent,faulting_in,"
      "spalling_per_mile,psr",
      std::string(YearRowsHeader));
  // A name with a comma is quoted.
  EXPECT_EQ(0u, CsvLines("a,\"b\".OUT", rows).find("\"a,\"\"b\"\".OUT\",1,1,"));
}

TEST(ReadResultsRows, AsterisksGiveAnEmptyCellAndAWarningWithLineAndColumn) {
  std::string text = SourceFile("engine/testdata/transverse_esal_yearly.out");
  // Year 3's faulting ("  .07" in columns 41 to 53) too wide to print.
  const std::string row3 = "        3      1.98    .98E+00      11.9          .07";
  const size_t at = text.find(row3);
  ASSERT_NE(std::string::npos, at);
  text.replace(at + row3.size() - 13, 13, std::string(13, '*'));
  const size_t line = static_cast<size_t>(std::count(text.begin(), text.begin() + at, '\n')) + 1;
  ResultsRows rows;
  std::vector<std::string> warnings;
  std::string error;
  ASSERT_TRUE(ReadResultsRows(text, "Z.OUT", &rows, &warnings, &error)) << error;
  EXPECT_EQ("", rows.YearRows[2].Faulting);
  EXPECT_EQ("11.9", rows.YearRows[2].Cracked);
  EXPECT_EQ("1", rows.YearRows[2].Spalling);
  ASSERT_EQ(1u, warnings.size());
  EXPECT_EQ(0u, warnings[0].find("Z.OUT, line " + std::to_string(line) + ", column 41: "))
      << warnings[0];
  EXPECT_NE(std::string::npos,
            CsvLines("Z.OUT", rows).find("\nZ.OUT,1,3,1.98,.98E+00,11.9,,1,4.0\n"));
}

TEST(ReadResultsRows, ARangeReportGivesParameterValueAndEsals) {
  struct Case {
    const char* file;
    const char* csv;
  };
  const Case cases[] = {
      {"graphs/testdata/range_thickness.prn",
       "R.PRN,Slab Thickness,8,.10\nR.PRN,Slab Thickness,9,1.00\nR.PRN,Slab Thickness,10,10.00\n"},
      {"graphs/testdata/range_none.prn", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    ResultsRows rows;
    std::vector<std::string> warnings;
    std::string error;
    ASSERT_TRUE(ReadResultsRows(SourceFile(c.file), "R.PRN", &rows, &warnings, &error)) << error;
    EXPECT_TRUE(rows.IsRange);
    EXPECT_EQ(c.csv, CsvLines("R.PRN", rows));
  }
  // NO ESAL VALUE is an empty cell, and null in JSON.
  const std::string report =
      "Modulus of Rupture    :      650 \r\nx\r\nx\r\nx\r\n20% Slab Cracking\r\n  \r\n"
      "\"Joint Spacing\" \"         EASL(E+06)\"\r\n"
      " 180                   NO ESAL VALUE\r\n 240                            1.5\r\n";
  ResultsRows rows;
  std::vector<std::string> warnings;
  std::string error;
  ASSERT_TRUE(ReadResultsRows(report, "J.PRN", &rows, &warnings, &error)) << error;
  EXPECT_EQ("J.PRN,Joint Spacing,180,\nJ.PRN,Joint Spacing,240,1.5\n", CsvLines("J.PRN", rows));
  EXPECT_EQ(
      "{\"design\":\"J.PRN\",\"parameter\":\"Joint "
      "Spacing\",\"value\":180,\"esal_millions\":null},\n"
      "{\"design\":\"J.PRN\",\"parameter\":\"Joint Spacing\",\"value\":240,\"esal_millions\":1.5}",
      JsonObjects("J.PRN", rows));
}

// JSON holds the values of the CSV cells, as JSON numbers.
TEST(JsonObjects, TheCsvValuesAsJsonNumbers) {
  ResultsRows rows;
  YearRow row;
  row.SlabCase = 2;
  row.Year = "12";
  row.Esal = ".63";
  row.Damage = ".15E+01";
  row.Cracked = "-.5";
  row.Faulting = "0.";
  rows.YearRows.push_back(row);
  EXPECT_EQ("D.OUT,2,12,.63,.15E+01,-.5,0.,,\n", CsvLines("D.OUT", rows));
  EXPECT_EQ(
      "{\"design\":\"D.OUT\",\"slab_case\":2,\"year\":12,\"esal_millions\":0.63,"
      "\"damage\":0.15E+01,\"cracked_percent\":-0.5,\"faulting_in\":0,"
      "\"spalling_per_mile\":null,\"psr\":null}",
      JsonObjects("D.OUT", rows));
  // Every number keeps its value.
  for (const char* cell : {".63", ".15E+01", "-.5", "0."}) {
    SCOPED_TRACE(cell);
    row.Esal = cell;
    rows.YearRows[0] = row;
    const std::string json = JsonObjects("D.OUT", rows);
    const size_t at = json.find("\"esal_millions\":") + 16;
    EXPECT_EQ(std::strtod(cell, nullptr), std::strtod(json.c_str() + at, nullptr));
  }
  EXPECT_EQ("", JsonObjects("D.OUT", ResultsRows{}));
}

TEST(ReadResultsRows, TextOfNeitherKindOrABrokenRowIsRefusedWithItsLine) {
  std::string text = SourceFile("engine/testdata/transverse_esal_yearly.out");
  const std::string row2 = "        2      1.29";
  const size_t at = text.find(row2);
  ASSERT_NE(std::string::npos, at);
  std::string broken = text;
  broken.replace(at + 15, 4, "ab.c");
  const size_t line = static_cast<size_t>(std::count(text.begin(), text.begin() + at, '\n')) + 1;
  struct Case {
    const char* name;
    std::string text;
    std::string error;
  };
  const Case cases[] = {
      {"no headings", "just some text\r\n",
       "X.OUT: neither engine results (no \"Year\" column heading) nor a range report"},
      {"text for a number", broken,
       "X.OUT, line " + std::to_string(line) + ", column 10: expected a number, found \"ab.c\""},
      {"a row cut short", text.substr(0, at + 30) + "\r\n",
       "X.OUT, line " + std::to_string(line) +
           ": not a year row of the results (30 characters where the column headings give 76)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResultsRows rows;
    rows.IsRange = true;
    std::vector<std::string> warnings;
    std::string error;
    EXPECT_FALSE(ReadResultsRows(c.text, "X.OUT", &rows, &warnings, &error));
    EXPECT_EQ(c.error, error);
    EXPECT_TRUE(rows.IsRange);  // untouched
  }
}

}  // namespace
}  // namespace vorbatch
