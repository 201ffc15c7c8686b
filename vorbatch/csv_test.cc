// The rows of engine results files and range reports, as cells, CSV and JSON.
#include "vorbatch/csv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "common/number_text.h"
#include "common/test_files.h"
#include "vorbatch/batch.h"

namespace vorbatch {
namespace {

// `path` is relative to the source folder the build gives in VORLANE_SOURCE, so the tests do not
// depend on the working directory.
std::string SourceFile(const std::string& path) {
  return common::ReadText(std::filesystem::path(VORLANE_SOURCE) / path);
}

// Splits at blanks and so ignores columns, which gives the tests a reading of a row independent of
// the column table under test.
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
  // Empty cells are dropped, so the result can be compared with Words of the same line. Which cell
  // a value landed in is lost by this; tests that care check the cells themselves.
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
  // `esal` and `transverse` say which cells the layout of the file has: without `esal` the ESAL
  // cell must be empty, without `transverse` faulting, spalling and PSR.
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
    // Finds the rows without the reader's code: the year is right-aligned and ends in the ninth
    // character. The first branch takes one-digit years behind eight blanks; the second takes
    // longer ones, whose ninth character is filled too, and leaves out quoted heading lines. Lines
    // before the first heading are not looked at.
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
    // Must be fatal: the loop below uses one index for both lists. The next check guards back() in
    // the same way.
    ASSERT_EQ(fileRows.size(), rows.YearRows.size());
    ASSERT_FALSE(rows.YearRows.empty());
    // Cases are numbered from 1 by their headings, so the last row's number equals the count of
    // headings when the last case has rows. The form feeds give a second count, one for each case.
    EXPECT_EQ(headings, rows.YearRows.back().SlabCase);
    EXPECT_EQ(static_cast<int>(std::count(text.begin(), text.end(), '\f')), headings);
    for (size_t i = 0; i < fileRows.size(); ++i) {
      const YearRow& r = rows.YearRows[i];
      EXPECT_EQ(fileRows[i], Cells(r)) << "row " << i;
      // Comparing words alone would miss a value put into the wrong cell, so the presence of each
      // optional cell is checked against the layout as well.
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
  // The row below keeps all nine columns: the two commas after the year enclose the missing ESALs,
  // and the three commas at the end stand for faulting, spalling and PSR.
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
  // The text looked for ends in column 53, so its last 13 characters are columns 41 to 53, the
  // whole faulting field. Thirteen asterisks replace them one for one; another length would shift
  // spalling and PSR out of their columns.
  const size_t at = text.find(row3);
  ASSERT_NE(std::string::npos, at);
  text.replace(at + row3.size() - 13, 13, std::string(13, '*'));
  // Counts the line ends before the row and adds 1, as messages number lines from 1.
  const size_t line = static_cast<size_t>(std::count(text.begin(), text.begin() + at, '\n')) + 1;
  ResultsRows rows;
  std::vector<std::string> warnings;
  std::string error;
  ASSERT_TRUE(ReadResultsRows(text, "Z.OUT", &rows, &warnings, &error)) << error;
  // Index 2 is year 3 of the first case. The cells on both sides of the asterisks are checked too,
  // since one unreadable field must not cost the row its other values.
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
  // The second file is a report in which no result was obtained: reading it succeeds, it still
  // counts as a range report, and it gives no CSV lines.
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
  // The report ends right after its last row, so this also covers rows ended by the end of the
  // text instead of an empty line.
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
  // The row is built by hand to bring together forms JSON does not allow as they stand: no digit
  // before the point, none after it, and a minus straight before the point. Spalling and PSR stay
  // empty to show null.
  ResultsRows rows;
  YearRow row;
  row.SlabCase = 2;
  row.Year = "12";
  row.Esal = ".63";
  row.Damage = ".15E+01";
  row.Cracked = "-.5";
  row.Faulting = "0.";
  rows.YearRows.push_back(row);
  // CSV keeps the characters of the cells, so ".63" and "0." appear here unchanged, in contrast to
  // the JSON below.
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
    // The key with its quotes and colon is 16 characters long, so `at` is the first character of
    // the number. strtod stops by itself at the comma behind it.
    const size_t at = json.find("\"esal_millions\":") + 16;
    EXPECT_EQ(std::strtod(cell, nullptr), std::strtod(json.c_str() + at, nullptr));
  }
  // No rows give an empty text, not an empty array: the brackets are the caller's part.
  EXPECT_EQ("", JsonObjects("D.OUT", ResultsRows{}));
  // JSON is UTF-8: a file name's byte that is not is given as U+FFFD; quotes, escapes and
  // UTF-8 names stay as they are.
  const std::string named = JsonObjects("x\xff\"\xc3\xa9\x01.OUT", rows);
  EXPECT_EQ(0u, named.find("{\"design\":\"x\xef\xbf\xbd\\\"\xc3\xa9\\u0001.OUT\",")) << named;
}

// Whatever form a hand-edited file gives a number in, the JSON is a JSON number of the same
// digits.
TEST(JsonNumber, EveryNumberFormAsAJsonNumber) {
  // Covers signs, leading zeros, a bare point and exponents with E, e and D. In "00.10" the
  // leading zeros shrink to one while the final zero stays, since the digits of the fraction are
  // not rounded or trimmed.
  const std::pair<const char*, const char*> cases[] = {
      {".63", "0.63"},
      {"0.", "0"},
      {"12", "12"},
      {"007", "7"},
      {"00.10", "0.10"},
      {"+.5", "0.5"},
      {"-.5E-03", "-0.5E-03"},
      {"1.5D+03", "1.5E+03"},
      {"2e5", "2E5"},
      {"", "null"},
  };
  for (const auto& [cell, json] : cases) {
    SCOPED_TRACE(cell);
    EXPECT_EQ(json, JsonNumber(cell));
  }
}

TEST(ReadResultsRows, TextOfNeitherKindOrABrokenRowIsRefusedWithItsLine) {
  std::string text = SourceFile("engine/testdata/transverse_esal_yearly.out");
  // Year 2 ends in column 9 and its ESAL value fills columns 16 to 19, which is offset 15 from the
  // start of the row. Both replacements below have four characters, so the other columns stay in
  // place.
  const std::string row2 = "        2      1.29";
  const size_t at = text.find(row2);
  ASSERT_NE(std::string::npos, at);
  std::string broken = text;
  broken.replace(at + 15, 4, "ab.c");
  std::string escape = text;
  // An escape sequence must not reach the user's terminal through an error message; the expected
  // text shows a question mark for the control character.
  escape.replace(at + 15, 4, "\x1b[2J");
  const size_t line = static_cast<size_t>(std::count(text.begin(), text.begin() + at, '\n')) + 1;
  struct Case {
    const char* name;
    std::string text;
    std::string error;
  };
  // The ESAL errors name column 10, where the field starts, though the text itself stands in
  // column 16. The row cut after 30 characters lacks its next field, which starts in column 31. In
  // the last case 19 + 57 characters fill the 76 columns of the layout, so the text behind them is
  // reported at column 77.
  const Case cases[] = {
      {"no headings", "just some text\r\n",
       "X.OUT: neither engine results (no \"Year\" column heading) nor a range report"},
      {"text for a number", broken,
       "X.OUT, line " + std::to_string(line) +
           ", column 10: expected a number for the ESALs, found \"ab.c\""},
      {"a terminal's escape in a number", escape,
       "X.OUT, line " + std::to_string(line) +
           ", column 10: expected a number for the ESALs, found \"?[2J\""},
      {"a row cut short", text.substr(0, at + 30) + "\r\n",
       "X.OUT, line " + std::to_string(line) + ", column 31: the cracking is missing"},
      {"text after the last column",
       text.substr(0, at) + row2 + text.substr(at + row2.size(), 57) + "   7\r\n",
       "X.OUT, line " + std::to_string(line) +
           ", column 77: text after the last column of the year row, found \"7\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResultsRows rows;
    // A read of year rows would set this flag to false, so finding it still true afterwards shows
    // that the failed read left `rows` alone.
    rows.IsRange = true;
    std::vector<std::string> warnings;
    std::string error;
    EXPECT_FALSE(ReadResultsRows(c.text, "X.OUT", &rows, &warnings, &error));
    EXPECT_EQ(c.error, error);
    EXPECT_TRUE(rows.IsRange);  // untouched
  }
}

struct Export {
  // Not a status ExportRows is documented to return, so a result that was never filled in cannot
  // pass for one.
  int status = -1;
  std::string out, err;
};

// Runs the csv command on string streams. `names` is the text of standard input and matters only
// when `files` holds "-".
Export RunExport(const std::vector<std::string>& files, bool json, const std::string& names = "") {
  CsvOptions options;
  options.Files = files;
  options.Json = json;
  std::istringstream in(names);
  std::ostringstream out, err;
  Streams streams{in, out, err, false};
  Export run;
  run.status = ExportRows(options, streams);
  run.out = out.str();
  run.err = err.str();
  return run;
}

std::vector<std::string> SplitCsv(const std::string& line) {
  // Starts with one cell, so a line has one cell more than it has commas and a trailing comma
  // gives a last empty cell. Quotes are not understood; the lines split here hold none.
  std::vector<std::string> cells(1);
  for (const char c : line) {
    if (c == ',') {
      cells.emplace_back();
    } else {
      cells.back() += c;
    }
  }
  return cells;
}

// A transverse file with a field of asterisks and a longitudinal one from their folder: one
// header, every row, the asterisks named on the error stream by path, line and column; the
// JSON holds the same values (null for every empty cell), object by object.
TEST(ExportRows, BothLayoutsAsCsvAndTheSameValuesAsJson) {
  common::ScratchDir dir("vorbatch-csv");
  ASSERT_TRUE(dir.Ready());
  std::filesystem::create_directory("res");
  // The same change as in the asterisk test of the reader: columns 41 to 53 of year 3 are
  // overwritten without moving the rest of the row.
  std::string transverse = SourceFile("engine/testdata/transverse_esal_yearly.out");
  const std::string row3 = "        3      1.98    .98E+00      11.9          .07";
  const size_t at = transverse.find(row3);
  ASSERT_NE(std::string::npos, at);
  transverse.replace(at + row3.size() - 13, 13, std::string(13, '*'));
  const size_t line =
      static_cast<size_t>(std::count(transverse.begin(), transverse.begin() + at, '\n')) + 1;
  common::WriteText("res/T.OUT", transverse);
  common::WriteText("res/L.OUT",
                    SourceFile("engine/testdata/longitudinal_repetitions_distribution.out"));
  // The paths have a folder on purpose: messages must give the path as it was typed, while the
  // design column holds the bare file name.
  const std::vector<std::string> files = {"res/T.OUT", "res/L.OUT"};

  const Export csv = RunExport(files, false);
  // A field of asterisks is only a warning, so the status stays 0 although the error stream is not
  // empty.
  EXPECT_EQ(0, csv.status) << csv.err;
  EXPECT_EQ("res/T.OUT, line " + std::to_string(line) +
                ", column 41: a field of asterisks (a value too wide to print); the cell is left "
                "empty\n",
            csv.err);
  std::vector<std::string> lines;
  for (const std::string_view l : common::SplitLines(csv.out)) {
    lines.emplace_back(l);
  }
  ASSERT_GT(lines.size(), 2u);
  EXPECT_EQ(YearRowsHeader, lines[0]);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "T.OUT,1,3,1.98,.98E+00,11.9,,1,4.0"),
            lines.end());
  // The second file follows under the same header, and its slab cases are numbered from 1 again.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "L.OUT,1,1,,.25E-03,.0,,,"), lines.end());

  const Export json = RunExport(files, true);
  EXPECT_EQ(0, json.status);
  EXPECT_EQ(csv.err, json.err);
  ASSERT_EQ("[\n", json.out.substr(0, 2));
  ASSERT_EQ("\n]\n", json.out.substr(json.out.size() - 3));
  // Takes off the two characters of the opening bracket line and the three of the closing one; 2 +
  // 3 is the 5 subtracted. What is left has one object on each line.
  const std::string inside = json.out.substr(2, json.out.size() - 5);
  std::vector<std::string> objects;
  for (const std::string_view l : common::SplitLines(inside)) {
    objects.emplace_back(l);
  }
  // The JSON keys are the column names of the CSV header, so splitting the header gives the keys
  // in the order of the cells.
  const std::vector<std::string> keys = SplitCsv(YearRowsHeader);
  // Each CSV line after the header has its object. The check must be fatal, as the loop pairs
  // object i with line i + 1.
  ASSERT_EQ(lines.size() - 1, objects.size());
  for (size_t i = 0; i < objects.size(); ++i) {
    SCOPED_TRACE(lines[i + 1]);
    const std::vector<std::string> cells = SplitCsv(lines[i + 1]);
    ASSERT_EQ(keys.size(), cells.size());
    // The 13 characters are the eleven before the name, {"design":", and the quote and comma after
    // it. The name is compared as text here, so the loop over the values starts at column 1.
    EXPECT_EQ("{\"design\":\"" + cells[0] + "\",", objects[i].substr(0, 13 + cells[0].size()));
    for (size_t k = 1; k < keys.size(); ++k) {
      const std::string key = "\"" + keys[k] + "\":";
      const size_t value = objects[i].find(key);
      ASSERT_NE(std::string::npos, value) << objects[i];
      const char* text = objects[i].c_str() + value + key.size();
      if (cells[k].empty()) {
        EXPECT_EQ(0, std::strncmp(text, "null", 4)) << keys[k];
      } else {
        // The two forms differ in their characters, as ".98E+00" against "0.98E+00", so they are
        // compared as numbers. Both texts are read by strtod and must give exactly the same
        // double.
        EXPECT_EQ(std::strtod(cells[k].c_str(), nullptr), std::strtod(text, nullptr)) << keys[k];
      }
    }
  }
  // Even without a file the output is a complete JSON array.
  EXPECT_EQ("[]\n", RunExport({}, true).out);

  // "-" reads the names from standard input, as run does: the same rows.
  const Export named = RunExport({"-"}, false, "res/T.OUT\r\n\nres/L.OUT\n");
  EXPECT_EQ(0, named.status) << named.err;
  EXPECT_EQ(csv.out, named.out);
  // Standard input with nothing but an empty line counts as no names at all: status 2 and a
  // message, not an empty table with status 0.
  const Export none = RunExport({"-"}, false, "\n");
  EXPECT_EQ(2, none.status);
  EXPECT_EQ("vorbatch csv: no results file names on standard input\n", none.err);

  // A range report among engine results is refused by name; the others are still written.
  common::WriteText("res/R.PRN", SourceFile("graphs/testdata/range_thickness.prn"));
  // The first file settles the kind of the run as engine results. The range report and the file
  // that does not exist are then both named, in input order, and either would be enough for status
  // 1.
  const Export mixed = RunExport({"res/T.OUT", "res/R.PRN", "res/missing.OUT"}, false);
  EXPECT_EQ(1, mixed.status);
  EXPECT_NE(std::string::npos,
            mixed.err.find("res/R.PRN: a range report among engine results files; give each kind "
                           "in a run of its own\nres/missing.OUT: file not found\n"))
      << mixed.err;
  // The good file's rows still follow the header directly, and nothing of the refused report may
  // reach the output.
  EXPECT_EQ(0u, mixed.out.find(std::string(YearRowsHeader) + "\nT.OUT,1,1,"));
  EXPECT_EQ(std::string::npos, mixed.out.find("R.PRN"));
}

}  // namespace
}  // namespace vorbatch
