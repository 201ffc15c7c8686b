/*
 * Feeds short literal tables to the station table parser and compares the thicknesses, columns,
 * classes and messages it gives with expected ones, then checks which classes of a column are kept
 * and counted. The selection tests take their tables from the parser too, so they stop at once
 * when parsing fails. Two helpers flatten the parsed classes into vectors that can be compared in
 * one step.
 */
#include "models/station_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace models {
namespace {

// Takes the values as parsed, zeros and values above 1 included. `column` must be below
// MaxStationThicknesses; a column from ColumnCount up gives zeros, the array's default.
std::vector<float> ColumnOf(const StationTableContents& table, int column) {
  std::vector<float> values;
  for (const StationClass& c : table.Classes) {
    values.push_back(c.Frequency[static_cast<size_t>(column)]);
  }
  return values;
}

std::vector<float> DifferentialsOf(const StationTableContents& table) {
  std::vector<float> values;
  for (const StationClass& c : table.Classes) {
    values.push_back(c.Differential);
  }
  return values;
}

TEST(ParseStationTable, ReadsHeaderThicknessesAndColumns) {
  // The first column alone is compared by value; further columns are checked here only through
  // their count.
  struct Case {
    const char* name;
    const char* text;
    std::vector<float> thicknesses;
    int columns;
    std::vector<float> differentials;
    std::vector<float> firstColumn;
  };
  // In "range -8 to 0, then 9" the runs are -8, 0 and 9, and only 9 is above 0. In the CR case the
  // group -4 .5 goes on to the next line for its last .5. 5E-01 can stand only in a later group:
  // the first data line finds its columns by their decimal points.
  const Case cases[] = {
      {"three thicknesses, three columns, later header numbers skipped",
       "LAS VEGAS, NV\r\nSynthetic sample\r\nSlab thickness, inches:  8  10  12\r\n"
       "Latitude 36.1, wind 9\r\n  -3   .100   .200   .300\r\n   0   .500   .500   .400\r\n"
       "   3   .400   .300   .300\r\n",
       {8.0f, 10.0f, 12.0f},
       3,
       {-3.0f, 0.0f, 3.0f},
       {0.1f, 0.5f, 0.4f}},
      {"numbers of 0 or below are no thickness; a header line without one is passed over",
       "Station\nno numbers here\nrange -8 to 0, then 9\n5 .5\n",
       {9.0f},
       1,
       {5.0f},
       {0.5f}},
      {"a run inside a word counts, as on the screen's reader",
       "Test R2\n-1 .25 .75\n",
       {2.0f},
       2,
       {-1.0f},
       {0.25f}},
      {"two thicknesses with three columns",
       "T 8 10\n0 .1 .2 .3\n",
       {8.0f, 10.0f},
       3,
       {0.0f},
       {0.1f}},
      {"only four characters from each point count",
       "S\n10 .0125  1.00 .9\n",
       {},
       3,
       {10.0f},
       {0.012f}},
      {"CR alone ends a line; TABs and commas separate items",
       "S 10\r\t-2\t.3\t.7\r-4,.5,\r.5\r\r",
       {10.0f},
       2,
       {-2.0f, -4.0f},
       {0.3f, 0.5f}},
      {"a saved distribution reads as one column without thicknesses",
       "\r\nTemp.      Frequency\r\n-10           .4 \r\n 10           .6 \r\n",
       {},
       1,
       {-10.0f, 10.0f},
       {0.4f, 0.6f}},
      {"a group may run over lines and use exponents",
       "S 8\n+1 .5\n-2\n5E-01\n",
       {8.0f},
       1,
       {1.0f, -2.0f},
       {0.5f, 0.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StationTableContents table;
    std::string error;
    // Fatal, as a table is unspecified after a failed parse and the comparisons below would mean
    // nothing.
    ASSERT_TRUE(ParseStationTable(c.text, "T.TAB", &table, &error)) << error;
    EXPECT_EQ(c.thicknesses, table.Thicknesses);
    EXPECT_EQ(c.columns, table.ColumnCount);
    // Compared with ==, so each number must come out as the very float of the literal.
    EXPECT_EQ(c.differentials, DifferentialsOf(table));
    EXPECT_EQ(c.firstColumn, ColumnOf(table, 0));
  }
}

// The search starts after the differential -6 and takes up to four characters from each point:
// ".012", ".00 " and ".5", the last cut short by the end of the line.
TEST(ParseStationTable, FirstLineFrequenciesAreReadFromTheirPoints) {
  StationTableContents table;
  std::string error;
  ASSERT_TRUE(ParseStationTable("S\n-6 .0125 1.00 .5\n", "T.TAB", &table, &error));
  ASSERT_EQ(3, table.ColumnCount);
  EXPECT_FLOAT_EQ(0.012f, table.Classes[0].Frequency[0]);
  EXPECT_FLOAT_EQ(0.0f, table.Classes[0].Frequency[1]);  // "1.00" reads as ".00"
  EXPECT_FLOAT_EQ(0.5f, table.Classes[0].Frequency[2]);
}

TEST(ParseStationTable, RefusesBadTablesWithFileAndLine) {
  struct Case {
    const char* name;
    // A std::string with its length given, since one case holds a NUL character, at which a C
    // string would end.
    std::string text;
    const char* error;
  };
  // Each message names the line where the parser gives up, except for an unfinished class, which
  // is reported at the line it starts on. 1E39 is finite as a double but above the largest float,
  // about 3.4E38.
  const Case cases[] = {
      {"empty", "", "T.TAB, line 1: the table ends before its first data line"},
      {"header lines only", "S\r\nThickness 8 10\r\n",
       "T.TAB, line 2: the table ends before its first data line"},
      {"a first class written without a point", "S\n 1 \n",
       "T.TAB, line 2: no frequency (decimal point) on the first data line"},
      {"eleven columns", "S\n0 .1 .1 .1 .1 .1 .1 .1 .1 .1 .1 .1\n",
       "T.TAB, line 2: more than 10 frequency columns"},
      {"eleven thicknesses", "S\nT 1 2 3 4 5 6 7 8 9 10 11\n0 .5\n",
       "T.TAB, line 2: more than 10 slab thicknesses"},
      {"ends in the middle of a class", "S 8\n0 .1 .2\n3 .4 .5\n6 .5\n",
       "T.TAB, line 4: the table ends in the middle of a class (2 of 3 numbers)"},
      {"text where a number is expected", "S 8\n0 .5\n3 .5x\n",
       "T.TAB, line 3: expected a number, found \".5x\""},
      {"a control character in the text", std::string("S 8\n0 .5\n1 \0\x1b[2J\n", 17),
       "T.TAB, line 3: expected a number, found \"??[2J\""},
      {"a number beyond a 32-bit real", "S 8\n0 .5\n1E39 .5\n",
       "T.TAB, line 3: the number 1E39 is out of range"},
      {"a header number beyond a 32-bit real", "S 1E39\n0 .5\n",
       "T.TAB, line 1: a number on the header line is out of range"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StationTableContents table;
    std::string error;
    EXPECT_FALSE(ParseStationTable(c.text, "T.TAB", &table, &error));
    // The whole text is compared, so rewording a message in the parser means changing it here.
    EXPECT_EQ(c.error, error);
  }
}

TEST(SelectStationColumn, DropsZeroAndAboveOneKeepsNegative) {
  StationTableContents table;
  std::string error;
  // The 1.5 has to stand after the first data line, where it would be read as .5 and kept.
  ASSERT_TRUE(ParseStationTable("S 8 10\n-6 .000 .2\n-3 .5 .3\n0 1.5 .2\n3 -.1 0\n6 .6 .3\n",
                                "T.TAB", &table, &error));
  StationDistribution first;
  ASSERT_TRUE(SelectStationColumn(table, 0, "T.TAB", &first, &error));
  EXPECT_EQ((std::vector<float>{-3.0f, 3.0f, 6.0f}), first.Differential);
  EXPECT_EQ((std::vector<float>{0.5f, -0.1f, 0.6f}), first.Frequency);
  EXPECT_EQ(1, first.NegativeClassCount);
  EXPECT_EQ(2, first.PositiveClassCount);

  StationDistribution second;
  ASSERT_TRUE(SelectStationColumn(table, 1, "T.TAB", &second, &error));
  EXPECT_EQ((std::vector<float>{-6.0f, -3.0f, 0.0f, 6.0f}), second.Differential);
  EXPECT_EQ(2, second.NegativeClassCount);
  // The class with differential 0 counts as positive: 0 and 6 here, against -6 and -3.
  EXPECT_EQ(2, second.PositiveClassCount);
}

TEST(SelectStationColumn, RefusesMoreThanFortyKeptClasses) {
  std::string text = "S 8\n";
  for (int i = 0; i < 42; ++i) {
    // Differentials run from -20 to 21. The zero frequency must not fall on the first class, whose
    // line needs a decimal point to give a column.
    text += std::to_string(i - 20) + (i == 5 ? " 0\n" : " .02\n");
  }
  StationTableContents table;
  std::string error;
  ASSERT_TRUE(ParseStationTable(text, "T.TAB", &table, &error)) << error;
  ASSERT_EQ(42u, table.Classes.size());
  StationDistribution distribution;
  EXPECT_FALSE(SelectStationColumn(table, 0, "T.TAB", &distribution, &error));
  // Line 2 holds class 1; class 6 has frequency 0, so the 41st kept class is class 42.
  EXPECT_EQ("T.TAB, line 43: more than 40 classes", error);

  // Without class 42, 41 classes remain and 40 are kept, exactly the limit. The distribution left
  // by the failed call can be reused, as each call starts by resetting it.
  table.Classes.pop_back();
  EXPECT_TRUE(SelectStationColumn(table, 0, "T.TAB", &distribution, &error));
  EXPECT_EQ(40u, distribution.Frequency.size());
}

}  // namespace
}  // namespace models
