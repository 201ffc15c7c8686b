/*
 * Feeds hand-made hourly differentials through BuildDifferentialTable and checks the classes, the
 * shares in thousandths and the exact text of each refusal. The later tests turn a table into text
 * with StationTableText and give that text to models::ParseStationTable, so the writer and the
 * reader are checked against each other. The last one also takes the parsed columns through
 * models::SelectStationColumn. An hourly series stands for one column of the table, that is, one
 * slab thickness.
 */
#include "climate/table_maker.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "models/station_list.h"

namespace climate {
namespace {

// Lays the groups end to end, each value repeated count times, so a class's expected share is its
// count over the sum of the counts: {-9, 1}, {0, 1}, {9, 2} gives 1/4, 1/4 and 2/4.
std::vector<float> Hours(std::initializer_list<std::pair<float, int>> groups) {
  std::vector<float> hours;
  for (const auto& [value, count] : groups) {
    hours.insert(hours.end(), static_cast<size_t>(count), value);
  }
  return hours;
}

// Each case gives one inner vector of hours per column and compares the whole table, so an extra
// or a missing class fails as well as a wrong share.
TEST(BuildDifferentialTable, ClassesSharesAndRounding) {
  struct Case {
    const char* name;
    std::vector<std::vector<float>> hourly;
    int width;
    std::vector<int> differential;
    // Indexed by class first, in the order of differential, and then by column: {{500, 250}, {0,
    // 250}, {500, 500}} is three classes of two columns, and each column adds up to 1000.
    std::vector<std::vector<int>> thousandths;
  };
  // In the first case -1.5 goes up to class 0 and 1.5 to class 3, so class 0 holds two of the four
  // hours. With sevenths the whole thousandths are 142, 428 and 428, two short of 1000: one goes
  // to the remainder .857, the other to the lower of the two equal .571, giving 143, 429, 428. In
  // the 6000-hour case class -3 has 0.17 thousandths and drops out, while 499.83 takes the missing
  // thousandth and becomes 500.
  const Case cases[] = {
      {"centres on multiples of the width, halves going up",
       {Hours({{-1.5f, 1}, {1.49f, 1}, {1.5f, 1}, {-1.51f, 1}})},
       3,
       {-3, 0, 3},
       {{250}, {500}, {250}}},
      {"equal remainders give the missing thousandth to the lower class",
       {Hours({{-6.0f, 1}, {0.0f, 1}, {6.0f, 1}})},
       3,
       {-6, 0, 6},
       {{334}, {333}, {333}}},
      {"largest remainder first (1/7 = .142857), then the lower of a tie (3/7 = .428571)",
       {Hours({{0.0f, 1}, {3.0f, 3}, {6.0f, 3}})},
       3,
       {0, 3, 6},
       {{143}, {429}, {428}}},
      {"a class empty in every column is left out, one empty in some column kept",
       {Hours({{-9.0f, 2}, {9.0f, 2}}), Hours({{-9.0f, 1}, {0.0f, 1}, {9.0f, 2}})},
       3,
       {-9, 0, 9},
       {{500, 250}, {0, 250}, {500, 500}}},
      {"a share below half a thousandth in every column is left out",
       {Hours({{-3.0f, 1}, {0.0f, 2999}, {3.0f, 3000}})},
       3,
       {0, 3},
       {{500}, {500}}},
      {"a class width of 1", {Hours({{-0.4f, 1}, {0.6f, 1}})}, 1, {0, 1}, {{500}, {500}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DifferentialTable table;
    std::string error;
    // ASSERT ends the whole test at the first refused case, since there would be no table to
    // compare; the EXPECT lines let the other cases run on.
    ASSERT_TRUE(BuildDifferentialTable(c.hourly, c.width, &table, &error)) << error;
    EXPECT_EQ(c.differential, table.Differential);
    EXPECT_EQ(c.thousandths, table.Thousandths);
  }
}

// Every refusal is checked by its full message, so a change of wording in BuildDifferentialTable
// must be made here too.
TEST(BuildDifferentialTable, RefusesTablesTheReaderOrEditorCannotHold) {
  std::vector<float> many;
  for (int d = -20; d <= 20; ++d) {
    many.push_back(static_cast<float>(d));
  }
  // 0 to 20 is 21 classes, well under the 40 of a whole table, so only the limit for one side can
  // refuse it.
  std::vector<float> oneSide;
  for (int d = 0; d <= 20; ++d) {
    oneSide.push_back(static_cast<float>(d));
  }
  struct Case {
    const char* name;
    std::vector<float> hours;
    int width;
    const char* error;
  };
  // The 54 deg F case has just two classes, so neither count limit hides the range check. In the
  // last case 1.0 falls in class 0 at width 3, which leaves that class with the whole share.
  const Case cases[] = {
      {"41 classes", many, 1,
       "41 classes of 1 deg F, more than the 40 a table holds; choose a "
       "wider class"},
      {"21 classes from 0", oneSide, 1,
       "21 classes of 1 deg F from 0, more than the 20 one side holds; choose a wider class"},
      {"a class beyond 50 deg F", Hours({{0.0f, 10}, {54.0f, 10}}), 3,
       "a class at 54 deg F lies beyond the 50 deg F a distribution holds"},
      {"every hour in one class", Hours({{1.0f, 5}}), 3,
       "every hour of column 1 falls in one class of 3 deg F, whose share of 1 a table cannot "
       "show; choose a narrower class"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DifferentialTable table;
    std::string error;
    EXPECT_FALSE(BuildDifferentialTable({c.hours}, c.width, &table, &error));
    EXPECT_EQ(c.error, error);
  }
  DifferentialTable table;
  std::string error;
  // Without 20 the values run from -20 to 19. Class 0 counts with the upper side, so -20 to -1 and
  // 0 to 19 are 20 classes each, exactly at both limits.
  many.pop_back();  // 40 classes, 20 on each side
  EXPECT_TRUE(BuildDifferentialTable({many}, 1, &table, &error)) << error;
}

TEST(StationTableText, LaysOutTheTableForItsReader) {
  StationNormals normals;
  normals.FileName = "T.TAB";
  normals.Station = "ST. JOHN-SOUTH, XY";
  normals.Latitude = 36.1;
  normals.WindMph = 9.0;
  normals.SunshinePercent = 85.0;
  // Rows are classes and columns are thicknesses; the columns add up to 120 + 880 + 0 and 250 + 0
  // + 750. The step from 0 to 12 skips classes of width 3, and the text shows no rows for them.
  DifferentialTable table{{-3, 0, 12}, {{120, 250}, {880, 0}, {0, 750}}};
  const std::string text = StationTableText(normals, {8.0, 9.5}, 3, table);
  EXPECT_EQ(
      "ST. JOHN-SOUTH, XY\r\n"
      "Synthetic sample from climate normals, not measured data\r\n"
      "Slab thickness (inches):       8     9.5\r\n"
      "Latitude 36.1 deg, mean wind 9 mph, sunshine 85 percent of possible\r\n"
      "Slab on 6 in. granular base and subgrade, hourly for a year after a year of spin-up\r\n"
      "Differential top minus bottom (deg F, classes of 3), then the share of the hours for "
      "each thickness\r\n"
      "    -3    .120    .250\r\n"
      "     0    .880    .000\r\n"
      "    12    .000    .750\r\n",
      text);

  // The station name's point and sign give no thickness; the lines after the thickness line
  // are skipped whole.
  models::StationTableContents read;
  std::string error;
  ASSERT_TRUE(models::ParseStationTable(text, "T.TAB", &read, &error)) << error;
  EXPECT_EQ((std::vector<float>{8.0f, 9.5f}), read.Thicknesses);
  EXPECT_EQ(2, read.ColumnCount);
  // The size must hold before the lines below index Classes, hence ASSERT.
  ASSERT_EQ(3u, read.Classes.size());
  EXPECT_FLOAT_EQ(0.12f, read.Classes[0].Frequency[0]);
  EXPECT_FLOAT_EQ(0.75f, read.Classes[2].Frequency[1]);
}

// A table at every limit at once: 10 thicknesses, 40 classes, 20 on each side of 0, the
// outermost at -50 and 50 deg F. The reader takes every column of it whole.
TEST(StationTableText, TheReaderTakesATableAtEveryLimit) {
  // With the loop this makes 40 values: -50 and -19 to -1 are 20 below zero, 0 to 18 and 50 are 20
  // from zero up. One hour in each gives every class exactly 25 thousandths, so no rounding is
  // involved.
  std::vector<float> hours = {-50.0f, 50.0f};
  for (int d = -19; d <= 18; ++d) {
    hours.push_back(static_cast<float>(d));
  }
  const std::vector<double> thicknesses = {4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
  DifferentialTable table;
  std::string error;
  // Every thickness gets the same series, so one set of expectations serves all ten columns.
  ASSERT_TRUE(BuildDifferentialTable(std::vector<std::vector<float>>(thicknesses.size(), hours), 1,
                                     &table, &error))
      << error;
  ASSERT_EQ(40u, table.Differential.size());
  StationNormals normals;
  normals.FileName = "EDGE.TAB";
  normals.Station = "EDGE, XY";
  const std::string text = StationTableText(normals, thicknesses, 1, table);

  models::StationTableContents read;
  ASSERT_TRUE(models::ParseStationTable(text, "EDGE.TAB", &read, &error)) << error;
  EXPECT_EQ(10u, read.Thicknesses.size());
  ASSERT_EQ(10, read.ColumnCount);
  for (int column = 0; column < read.ColumnCount; ++column) {
    SCOPED_TRACE(column);
    models::StationDistribution distribution;
    ASSERT_TRUE(models::SelectStationColumn(read, column, "EDGE.TAB", &distribution, &error))
        << error;
    EXPECT_EQ(20, distribution.NegativeClassCount);
    EXPECT_EQ(20, distribution.PositiveClassCount);
    EXPECT_EQ(-50.0f, distribution.Differential.front());
    EXPECT_EQ(50.0f, distribution.Differential.back());
    // .025 has no exact float value, so the sum of 40 shares is compared with a small tolerance.
    EXPECT_NEAR(1.0f,
                std::accumulate(distribution.Frequency.begin(), distribution.Frequency.end(), 0.0f),
                1e-5f);
  }
}

}  // namespace
}  // namespace climate
