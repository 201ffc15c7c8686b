/*
 * Checks the text form of the axle load spectra in both directions, and the rebuilding of one axle
 * type from grid rows. The records come from models::StartUpInput(), directly or through Changed,
 * so a field that a call must leave alone is tested by comparing it with a fresh start-up record
 * or a copy taken earlier. The reader tests pass text straight to ReadAxleLoadText and compare
 * whole error strings, line number included. The grid tests build LevelRow lists, call
 * ReadLevelRows on one type and look at the level slots, which count from 1.
 */
#include "vorlane/axle_loads.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/test_files.h"
#include "models/engine_input.h"

namespace vorlane {
namespace {

using models::EngineInput;

// The sample file of the working folder: the start-up spectra saved.
const std::filesystem::path SampleFile = std::filesystem::path(VORLANE_SOURCE) / "data/SPECTRA.AXL";

TEST(AxleLoadFileText, StartUpSpectraAsTheSampleFile) {
  const std::string text = AxleLoadFileText(models::StartUpInput());
  // A byte comparison, so the sample file on disk has to change together with the start-up spectra
  // or the print form.
  EXPECT_EQ(common::ReadText(SampleFile), text);
  // By hand: the counts and the flag in print zones, then the first single-tire level,
  // the last tridem level and the last spacings.
  EXPECT_EQ(0u, text.find(" 2            "
                          " 9            "
                          " 10           "
                          " 8            "
                          " 1 \r\n"
                          " 18           "
                          " 20           "
                          " .05          "
                          " 100 \r\n"));
  const std::string end =
      " 50           "
      " 55           "
      " .05          "
      " 100 \r\n"
      " 88           "
      " 12           "
      " 48 \r\n";
  // Here 34 is the length in bytes of one spacing line: two print zones of 14 and the 6 bytes of "
  // 48 \r\n". Three such lines follow the one that closes `end`. The 34 checked next is a number
  // of lines, and the two are equal only by chance.
  EXPECT_EQ(text.size() - 3 * 34 - end.size(), text.find(end));
  // 1 + 29 level lines + 4 spacing lines.
  EXPECT_EQ(34, std::count(text.begin(), text.end(), '\n'));
}

// A distribution that differs from the start-up one everywhere a file reaches.
EngineInput Changed(int32_t flag) {
  EngineInput v = models::StartUpInput();
  v.SpectraGivenAs = flag;
  // Covers a type without levels, a partly filled one, the maximum of 20 and a single level. The
  // start-up counts are 2, 9, 10 and 8, so each count also differs from what a reader starts with.
  v.LevelCount = {0, 3, 20, 1};
  for (int t = 0; t < models::AxleTypes; ++t) {
    for (int j = 1; j <= v.LevelCount[t]; ++j) {
      v.LevelLowerLoad[t][j] = 4.0f * static_cast<float>(j - 1);
      v.LevelLoad[t][j] = 4.0f * static_cast<float>(j);
      v.LevelPercent[t][j] = 0.25f * static_cast<float>(j + t);
      // The factors here are multiples of a half or a quarter, which a float holds exactly. The
      // values therefore survive printing and reading, and the tests can compare them with plain
      // equality: level 3 gives 3703.5.
      v.LevelRepetitions[t][j] = 1234.5f * static_cast<float>(j);
      v.LevelTirePressure[t][j] = 90.0f + static_cast<float>(t);
    }
    v.TransverseSpacing[t] = 60.0f + static_cast<float>(t);
    v.DualSpacing[t] = 13.5f;
    v.LongitudinalSpacing[t] = 50.0f - static_cast<float>(t);
  }
  return v;
}

TEST(ReadAxleLoadText, SaveAndReadBackByteForByte) {
  for (int32_t flag : {1, 0}) {
    SCOPED_TRACE(flag);
    const EngineInput saved = Changed(flag);
    const std::string text = AxleLoadFileText(saved);
    EngineInput read = models::StartUpInput();
    std::string error;
    ASSERT_TRUE(ReadAxleLoadText(text, "A.AXL", &read, &error)) << error;
    // Equal texts cover what the file holds; the table not in use is not part of the text and is
    // checked separately below.
    EXPECT_EQ(text, AxleLoadFileText(read));
    EXPECT_EQ(saved.LevelCount, read.LevelCount);
    EXPECT_EQ(flag, read.SpectraGivenAs);
    EXPECT_EQ(saved.TransverseSpacing, read.TransverseSpacing);
    EXPECT_EQ(saved.DualSpacing, read.DualSpacing);
    EXPECT_EQ(saved.LongitudinalSpacing, read.LongitudinalSpacing);
    // Type 2 has all 20 levels filled, so this row compares every level a type can have.
    EXPECT_EQ(saved.LevelLoad[2], read.LevelLoad[2]);
    EXPECT_EQ(saved.LevelLowerLoad[2], read.LevelLowerLoad[2]);
    EXPECT_EQ(saved.LevelTirePressure[2], read.LevelTirePressure[2]);
    // The table in use is read; the other one keeps its start-up contents.
    const EngineInput startUp = models::StartUpInput();
    // Whole tables can be compared because both records began as the start-up one: slots above a
    // type's level count hold start-up values on both sides.
    EXPECT_EQ(flag == 1 ? saved.LevelPercent : startUp.LevelPercent, read.LevelPercent);
    EXPECT_EQ(flag == 0 ? saved.LevelRepetitions : startUp.LevelRepetitions, read.LevelRepetitions);
  }
}

TEST(ReadAxleLoadText, FlagZeroSwitchesToRepetitionsAndKeepsThePercentages) {
  EngineInput v = models::StartUpInput();
  const std::string text =
      "1,0,0,0,0\r\n10 , 20, 300.5, 110\n"
      "88 12 48\r\n70 12 48\r\n\r\n72, 12, 48\r\n74 12 48";  // free form, no last line end
  std::string error;
  ASSERT_TRUE(ReadAxleLoadText(text, "REP.AXL", &v, &error)) << error;
  EXPECT_EQ(0, v.SpectraGivenAs);
  EXPECT_EQ((std::array<int32_t, 4>{1, 0, 0, 0}), v.LevelCount);
  EXPECT_EQ(300.5f, v.LevelRepetitions[0][1]);
  // The start-up value of this same level. It would be lost if the 300.5 had gone to the
  // percentage table.
  EXPECT_EQ(0.05f, v.LevelPercent[0][1]);
  EXPECT_EQ(models::StartUpInput().LevelPercent, v.LevelPercent);
  EXPECT_EQ(10.0f, v.LevelLowerLoad[0][1]);
  EXPECT_EQ(20.0f, v.LevelLoad[0][1]);
  EXPECT_EQ(110.0f, v.LevelTirePressure[0][1]);
  EXPECT_EQ(74.0f, v.TransverseSpacing[3]);
}

TEST(ReadAxleLoadText, BadFilesNameTheLineAndChangeNothing) {
  struct Case {
    const char* name;
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"empty file", "",
       "B.AXL, line 1: the file ends before the level count of the single "
       "axle - single tire"},
      {"short: a level missing", "0 2 0 0 1\r\n0 5 50 100\r\n",
       "B.AXL, line 3: the file ends before the lower load of level 2 of the single axle - "
       "dual tire"},
      {"short: spacings missing", "0 0 0 0 1\r\n88 12 48\r\n88 12 48\r\n88 12 48\r\n88 12\r\n",
       "B.AXL, line 6: the file ends before the longitudinal wheel spacing of the tridem axle"},
      {"long: a level too many",
       "0 0 0 0 1\r\n0 5 50 100\r\n88 12 48\r\n88 12 48\r\n88 12 48\r\n88 12 48\r\n",
       // Read free-form, the level fills the spacings and line 5 ends them.
       "B.AXL, line 5: more values than line 1 announces"},
      {"long: text after the spacings",
       "0 0 0 0 1\r\n88 12 48\r\n88 12 48\r\n88 12 48\r\n88 12 48\r\n\r\nend\r\n",
       "B.AXL, line 7: more values than line 1 announces"},
      {"text for a number", "1 0 0 0 1\r\n0 5 fifty 100\r\n",
       "B.AXL, line 2: expected a number for the percentage of level 1 of the single axle - "
       "single tire, found \"fifty\""},
      {"a real for a count", "2.5 0 0 0 1\r\n",
       "B.AXL, line 1: expected an integer for the level count of the single axle - single "
       "tire, found \"2.5\""},
      {"more than 20 levels", "0 0 21 0 1\r\n",
       "B.AXL, line 1: the dual tandem axle has 21 load levels; at most 20 are possible"},
      {"a negative count", "0 -1 0 0 1\r\n",
       "B.AXL, line 1: the single axle - dual tire has -1 load levels; at most 20 are possible"},
      {"flag 2", "0 0 0 0 2\r\n",
       "B.AXL, line 1: the percentage flag must be 1 (percentages) or 0 (repetitions), found 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EngineInput v = models::StartUpInput();
    std::string error;
    EXPECT_FALSE(ReadAxleLoadText(c.text, "B.AXL", &v, &error));
    EXPECT_EQ(c.error, error);
    EXPECT_EQ(models::StartUpInput(), v);
  }
}

// The fuzz seeds read, or fail with a one-line message and the record untouched, in every
// build.
TEST(ReadAxleLoadText, FuzzSeedsReadOrFailCleanly) {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(
           std::filesystem::path(VORLANE_TESTDATA) / "fuzz_seeds" / "axle_loads")) {
    SCOPED_TRACE(entry.path().filename().string());
    ++count;
    EngineInput v = models::StartUpInput();
    std::string error;
    if (ReadAxleLoadText(common::ReadText(entry.path()), "seed.axl", &v, &error)) {
      EngineInput again = models::StartUpInput();
      // The record just read has counts within 0..20, as AxleLoadFileText requires. Only
      // readability of the written text is asserted here, not equality with the seed.
      EXPECT_TRUE(ReadAxleLoadText(AxleLoadFileText(v), "seed.axl", &again, &error)) << error;
    } else {
      // rfind with position 0 can match only at the start, which makes this a prefix test.
      EXPECT_EQ(0u, error.rfind("seed.axl, line ", 0)) << error;
      EXPECT_EQ(std::string::npos, error.find_first_of("\r\n"));
      EXPECT_EQ(models::StartUpInput(), v);
    }
  }
  // Without this count an empty folder would pass unnoticed. Adding or removing a seed means
  // changing the number.
  EXPECT_EQ(5, count);
}

// Rows of a load level table: label, value, upper load, tire pressure.
std::vector<LevelRow> TableRows(const std::vector<std::vector<const char*>>& cells) {
  std::vector<LevelRow> rows;
  for (const auto& row : cells) {
    // The cells follow the member order of LevelRow, with the value before the upper load. Each
    // row needs four cells, since the index is not checked.
    rows.push_back({row[0], row[1], row[2], row[3]});
  }
  // Fills the table up to 14 rows. The added rows have empty labels, which the reading rule skips,
  // so they add no levels and do not end the rows.
  while (rows.size() < 14) {
    rows.push_back({});
  }
  return rows;
}

TEST(ReadLevelRows, LoadLevelTableRules) {
  struct Level {
    float lower, upper, value, pressure;
  };
  struct Case {
    const char* name;
    std::vector<std::vector<const char*>> cells;
    std::vector<Level> levels;
  };
  const Case cases[] = {
      {"as shown",
       {{"18 -", ".05", "20", "100"}, {"20 -", ".05", "22", "100"}, {"~~~", "~~~", "~~~", "~~~"}},
       {{18, 20, .05f, 100}, {20, 22, .05f, 100}}},
      {"a value of 0 drops the row",
       {{"18 -", ".05", "20", "100"}, {"20 -", "0", "22", "100"}, {"~~~", "~~~", "~~~", "~~~"}},
       {{18, 20, .05f, 100}}},
      {"a level typed over the end marker comes last",
       {{"18 -", ".05", "20", "100"}, {"20 -", ".05", "22", "100"}, {"22 -", "1.5", "24", "120"}},
       {{18, 20, .05f, 100}, {20, 22, .05f, 100}, {22, 24, 1.5f, 120}}},
      {"rows after an empty row still count",
       {{"18 -", ".05", "20", "100"}, {"", "", "", ""}, {"30 -", "2", "34", "90"}},
       {{18, 20, .05f, 100}, {30, 34, 2, 90}}},
      {"a label without a dash ends the rows",
       {{"18 -", ".05", "20", "100"}, {"20", ".05", "22", "100"}, {"22 -", "1", "24", "100"}},
       {{18, 20, .05f, 100}}},
      {"the end marker ends the rows",
       {{"~~~", "~~~", "~~~", "~~~"}, {"22 -", "1", "24", "100"}},
       {}},
      {"no ordering test",
       {{"40 -", "3", "30", "100"}, {"0 -", "4", "5", "100"}},
       {{40, 30, 3, 100}, {0, 5, 4, 100}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EngineInput v = models::StartUpInput();
    // Type 0 starts with 2 levels and 2 are given as shown, so no hidden levels are appended and
    // the result comes from the rows alone.
    ReadLevelRows(TableRows(c.cells), LevelGrid::LoadLevelTable, 0, 2, &v);
    // Fatal on a mismatch, because the loop below would otherwise compare slots that the rows did
    // not fill.
    ASSERT_EQ(static_cast<int32_t>(c.levels.size()), v.LevelCount[0]);
    for (size_t i = 0; i < c.levels.size(); ++i) {
      const size_t j = i + 1;
      EXPECT_EQ(c.levels[i].lower, v.LevelLowerLoad[0][j]) << j;
      EXPECT_EQ(c.levels[i].upper, v.LevelLoad[0][j]) << j;
      EXPECT_EQ(c.levels[i].value, v.LevelPercent[0][j]) << j;
      EXPECT_EQ(c.levels[i].pressure, v.LevelTirePressure[0][j]) << j;
    }
    // The start-up record has flag 1, so the values belong in the percentage table and this one
    // must stay as it was.
    EXPECT_EQ(models::StartUpInput().LevelRepetitions, v.LevelRepetitions);
  }
}

TEST(ReadLevelRows, OverviewSplitsTheLabelAndKeepsThePressures) {
  EngineInput v = models::StartUpInput();
  v.SpectraGivenAs = 0;
  // Two different pressures, so that the checks at the end can tell a pressure kept by level
  // number from one moved along with its row.
  v.LevelTirePressure[3][1] = 110.0f;
  v.LevelTirePressure[3][2] = 120.0f;
  const std::vector<LevelRow> rows = {{"0 - 20", "500", "", ""},
                                      {"20 -25", "0", "", ""},
                                      {"25- 30", "7.5", "", ""},
                                      {"~~~~~~~~", "~~~~~~~~", "", ""}};
  // Type 3 has 8 start-up levels and all 8 count as shown, so nothing follows the rows. Of the
  // three level rows the middle one has value 0 and drops out, which leaves 2.
  ReadLevelRows(rows, LevelGrid::Overview, 3, 8, &v);
  ASSERT_EQ(2, v.LevelCount[3]);
  EXPECT_EQ(0.0f, v.LevelLowerLoad[3][1]);
  EXPECT_EQ(20.0f, v.LevelLoad[3][1]);
  EXPECT_EQ(500.0f, v.LevelRepetitions[3][1]);
  EXPECT_EQ(25.0f, v.LevelLowerLoad[3][2]);
  EXPECT_EQ(30.0f, v.LevelLoad[3][2]);
  EXPECT_EQ(7.5f, v.LevelRepetitions[3][2]);
  // Pressures by level number; the percentage table untouched.
  EXPECT_EQ(110.0f, v.LevelTirePressure[3][1]);
  // Level 2 now holds the loads of the third row, 25 to 30, but keeps the pressure that level
  // number 2 had before.
  EXPECT_EQ(120.0f, v.LevelTirePressure[3][2]);
  EXPECT_EQ(models::StartUpInput().LevelPercent, v.LevelPercent);
}

TEST(ReadLevelRows, LevelsTheGridCouldNotShowFollowTheShownOnes) {
  EngineInput v = Changed(1);  // 20 tandem levels, 4 kips apart
  std::vector<LevelRow> rows;
  for (int j = 1; j <= 14; ++j) {
    // The grid showed levels 1 to 14; the user dropped level 2.
    const std::string lower = std::to_string(4 * (j - 1)) + " -";
    // The value 0 drops level 2; the other 13 rows remain levels.
    rows.push_back({lower, j == 2 ? "0" : "1", std::to_string(4 * j), "100"});
  }
  // Taken before the call, because the levels move within `v` and their old slots can no longer
  // serve as the expected values.
  const EngineInput before = v;
  ReadLevelRows(rows, LevelGrid::LoadLevelTable, 2, 14, &v);
  // 13 levels from the rows plus the hidden levels 15 to 20 make 13 + 6 = 19.
  ASSERT_EQ(19, v.LevelCount[2]);
  EXPECT_EQ(12.0f, v.LevelLoad[2][2]);  // level 3 moved up
  // One dropped row moves each hidden level down by one slot: 15 goes to 14 and 20 to 19.
  for (int j = 15; j <= 20; ++j) {
    SCOPED_TRACE(j);
    EXPECT_EQ(before.LevelLoad[2][j], v.LevelLoad[2][j - 1]);
    EXPECT_EQ(before.LevelLowerLoad[2][j], v.LevelLowerLoad[2][j - 1]);
    EXPECT_EQ(before.LevelPercent[2][j], v.LevelPercent[2][j - 1]);
    // A hidden level moves as a whole. Its repetitions go along even though flag 1 makes the
    // percentages the table in use.
    EXPECT_EQ(before.LevelRepetitions[2][j], v.LevelRepetitions[2][j - 1]);
    EXPECT_EQ(before.LevelTirePressure[2][j], v.LevelTirePressure[2][j - 1]);
  }
}

}  // namespace
}  // namespace vorlane
