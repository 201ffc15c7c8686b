/*
 * Reads the shipped sample tables back through the station table reader, and runs climtab
 * in-process to compare its exit status, both streams and the files it leaves. The sample table
 * tests do not run the heat model; they check tables already on disk under VORLANE_STATION_TABLES.
 * The run tests build a site file with SiteText and Months, then call RunClimtab through RunWith,
 * which hands it string streams. Names such as site.csv are relative, so each of these tests first
 * needs a ready ScratchDir as its current folder.
 */
#include "climate/climtab.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "climate/site_file.h"
#include "common/test_files.h"
#include "models/station_list.h"

namespace climate {
namespace {

namespace fs = std::filesystem;

// One column of a shipped sample table as the station table reader gives it.
models::StationDistribution ReadColumn(const std::string& fileName, int column) {
  models::StationTableContents table;
  models::StationDistribution distribution;
  std::string error;
  std::string text = common::ReadText(fs::path(VORLANE_STATION_TABLES) / fileName);
  // EXPECT rather than ASSERT, which cannot leave a function that returns a value. A failed read
  // still returns the distribution as it stands, possibly empty.
  EXPECT_TRUE(models::ParseStationTable(text, fileName, &table, &error)) << error;
  EXPECT_TRUE(models::SelectStationColumn(table, column, fileName, &distribution, &error)) << error;
  return distribution;
}

// Adds up the frequencies of the classes at or above the limit, the limit included. With classes
// 9, 12 and 15 at .050, .030 and .010, a limit of 12 gives .040.
double ShareAtLeast(const models::StationDistribution& d, float differential) {
  double share = 0.0;
  for (size_t i = 0; i < d.Differential.size(); ++i) {
    share += d.Differential[i] >= differential ? static_cast<double>(d.Frequency[i]) : 0.0;
  }
  return share;
}

TEST(SampleTables, EveryStationTableReadsBackWithThreeColumns) {
  for (const models::StationEntry& station : models::StationTable) {
    SCOPED_TRACE(station.FileName);
    std::string text = common::ReadText(fs::path(VORLANE_STATION_TABLES) / station.FileName);
    ASSERT_FALSE(text.empty());
    // Position 0, not just anywhere: the station name has to be the whole first line, ended by CR
    // LF.
    EXPECT_EQ(0u, text.find(std::string(station.Name) + "\r\n"));
    models::StationTableContents table;
    std::string error;
    ASSERT_TRUE(models::ParseStationTable(text, station.FileName, &table, &error)) << error;
    EXPECT_EQ((std::vector<float>{8.0f, 10.0f, 12.0f}), table.Thicknesses);
    // ASSERT, because the loops below index three columns.
    ASSERT_EQ(3, table.ColumnCount);

    // The counts straight from the data lines: "differential .ddd .ddd .ddd".
    std::istringstream lines(text);
    std::string line;
    int negative[3] = {};
    int others[3] = {};
    while (std::getline(lines, line)) {
      int differential = 0;
      int share[3] = {};
      // The point is matched as text and the digits after it as a whole number, so ".012" gives
      // 12; only whether it is above 0 matters here. Lines that do not yield all four numbers,
      // such as the station name, are passed over.
      if (std::sscanf(line.c_str(), "%d .%d .%d .%d", &differential, &share[0], &share[1],
                      &share[2]) == 4) {
        for (int j = 0; j < 3; ++j) {
          // A share of .000 is no class of that column, so the three columns can have different
          // counts. A differential of 0 counts with the positive ones, as the reader's
          // PositiveClassCount is expected to do.
          if (share[j] > 0) {
            ++(differential < 0 ? negative[j] : others[j]);
          }
        }
      }
    }
    for (int j = 0; j < 3; ++j) {
      SCOPED_TRACE(j);
      models::StationDistribution d;
      ASSERT_TRUE(models::SelectStationColumn(table, j, station.FileName, &d, &error)) << error;
      double sum = 0.0;
      for (float f : d.Frequency) {
        sum += static_cast<double>(f);
      }
      // The shares are printed in thousandths, so their sum need not be exactly 1.
      EXPECT_NEAR(1.0, sum, 0.01);  // the editor's sum check
      EXPECT_EQ(negative[j], d.NegativeClassCount);
      EXPECT_EQ(others[j], d.PositiveClassCount);
      EXPECT_LE(d.NegativeClassCount, 20);
      EXPECT_LE(d.PositiveClassCount, 20);
      // The range test below relies on this order when it takes front() as the coldest class and
      // back() as the warmest.
      EXPECT_TRUE(std::is_sorted(d.Differential.begin(), d.Differential.end()));
    }
  }
}

TEST(SampleTables, DifferentialsLieInThePublishedRanges) {
  // A 10 in. slab at the sunniest station: warmest class +15 to +35 deg F by day, coldest
  // -8 to -20 deg F by night.
  models::StationDistribution lv = ReadColumn("LV.TAB", 1);
  // front() and back() are undefined on an empty vector, which ReadColumn may return after a
  // failure.
  ASSERT_FALSE(lv.Differential.empty());
  EXPECT_GE(lv.Differential.back(), 15.0f);
  EXPECT_LE(lv.Differential.back(), 35.0f);
  EXPECT_LE(lv.Differential.front(), -8.0f);
  EXPECT_GE(lv.Differential.front(), -20.0f);
  // Fewer hours of a large positive differential at the cloudiest station.
  EXPECT_LT(ShareAtLeast(ReadColumn("SALEM.TAB", 1), 12.0f), ShareAtLeast(lv, 12.0f));

  // A thicker slab's extreme classes lie at least as far from 0 as a thinner one's.
  for (const models::StationEntry& station : models::StationTable) {
    SCOPED_TRACE(station.FileName);
    // Compares neighbours only, 8 with 10 in. and 10 with 12 in.; the order of 8 and 12 follows
    // from these.
    for (int j = 0; j + 1 < 3; ++j) {
      models::StationDistribution thin = ReadColumn(station.FileName, j);
      models::StationDistribution thick = ReadColumn(station.FileName, j + 1);
      // Not strict, because the values are classes: two thicknesses may well end in the same one.
      EXPECT_LE(thick.Differential.front(), thin.Differential.front());
      EXPECT_GE(thick.Differential.back(), thin.Differential.back());
    }
  }
}

// Runs climtab in-process, capturing both streams.
struct ClimtabRun {
  int status = 0;
  std::string out;
  std::string err;
};

ClimtabRun RunWith(const std::vector<std::string>& args) {
  std::ostringstream out;
  std::ostringstream err;
  ClimtabRun run;
  run.status = RunClimtab(args, out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

std::string SiteText(const std::vector<std::string>& rows) {
  std::string text = "# test site\n";
  for (const std::string& name : SiteColumns()) {
    text += name + (name == "min12" ? "\n" : ",");
  }
  for (const std::string& row : rows) {
    text += row + "\n";
  }
  return text;
}

// The twelve pairs of monthly maximum and minimum, January's 58 and 39 first. The leading comma
// lets it follow a row's first five fields directly.
const std::string Months =
    ",58,39,63,43,71,49,79,56,89,66,100,75,105,81,103,80,95,71,81,58,67,46,57,38";

// Looks at the names inside the folder only, so the "climtab" in the scratch folder's own name
// does not count. Files that a test makes itself must not have it in their names.
std::vector<std::string> TemporaryFiles(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::string name = entry.path().filename().string();
    if (name.find("climtab") != std::string::npos) {
      names.push_back(name);
    }
  }
  return names;
}

TEST(RunClimtab, WritesGoodRowsAndRefusesBadOnes) {
  common::ScratchDir scratch("climtab-test");
  ASSERT_TRUE(scratch.Ready());
  // A table from before the run, under the name of the row that will be refused, shows that a
  // refusal leaves the old file alone.
  common::WriteText("BAD.TAB", "the user's own table\r\n");
  common::WriteText("site.csv", SiteText({"GOOD.TAB,\"DESERT, NV\",36.1,9,85" + Months,
                                          "BAD.TAB,\"DESERT, NV\",80,9,85" + Months}));
  ClimtabRun run = RunWith({"--thickness", "9,11", "--class-width", "4", "site.csv"});
  EXPECT_EQ(1, run.status);
  EXPECT_EQ("GOOD.TAB: DESERT, NV\n", run.out);
  EXPECT_EQ(
      "climtab: site.csv, line 4, column 3 (latitude): latitude 80 is outside -66 to 66; "
      "no table for this row\n",
      run.err);
  EXPECT_EQ("the user's own table\r\n", common::ReadText("BAD.TAB"));
  EXPECT_TRUE(TemporaryFiles(scratch.Path()).empty());

  models::StationTableContents table;
  std::string error;
  ASSERT_TRUE(models::ParseStationTable(common::ReadText("GOOD.TAB"), "GOOD.TAB", &table, &error))
      << error;
  EXPECT_EQ((std::vector<float>{9.0f, 11.0f}), table.Thicknesses);
  EXPECT_EQ(2, table.ColumnCount);
  // Class values are multiples of the width 4. For a negative one such as -8, fmod gives -0, which
  // still compares equal to 0.
  for (const models::StationClass& c : table.Classes) {
    EXPECT_EQ(0.0f, std::fmod(c.Differential, 4.0f));
  }
}

// Two rows of one file name, in any case: nothing is written, not even the first table.
TEST(RunClimtab, RefusesTwoRowsOfOneFileNameBeforeWritingAny) {
  common::ScratchDir scratch("climtab-test");
  ASSERT_TRUE(scratch.Ready());
  // FIRST.TAB clashes with nothing, so its absence afterwards shows that the names are compared
  // before the first table is written.
  common::WriteText("site.csv",
                    SiteText({"FIRST.TAB,ONE,36.1,9,85" + Months, "A.TAB,TWO,36.1,9,85" + Months,
                              "a.tab,THREE,36.1,9,85" + Months}));
  ClimtabRun run = RunWith({"site.csv"});
  EXPECT_EQ(1, run.status);
  EXPECT_EQ("", run.out);
  EXPECT_EQ("climtab: site.csv: two rows name the table a.tab; no table written\n", run.err);
  // With one name expected, the unspecified order of directory_iterator does not matter.
  EXPECT_EQ(std::vector<std::string>{"site.csv"}, [] {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(".")) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }());
}

TEST(RunClimtab, FoldersThatCannotBeWrittenEndWithStatusOne) {
  common::ScratchDir scratch("climtab-test");
  ASSERT_TRUE(scratch.Ready());
  common::WriteText("site.csv", SiteText({"A.TAB,SOMEWHERE,36.1,9,85" + Months}));
  common::WriteText("plain", "a file, not a folder\n");

  // Status 1 and not 2: the command line itself is well formed, and the folder is looked at only
  // after the site file has been read.
  ClimtabRun missing = RunWith({"--out", "no-such-folder", "site.csv"});
  EXPECT_EQ(1, missing.status);
  EXPECT_EQ("climtab: cannot write into no-such-folder (no such folder)\n", missing.err);
  ClimtabRun notFolder = RunWith({"--out", "plain", "site.csv"});
  EXPECT_EQ(1, notFolder.status);
  EXPECT_EQ("climtab: cannot write into plain (not a folder)\n", notFolder.err);

  // A folder without write permission (the permission does not bind the superuser).
  fs::create_directory("locked");
  chmod("locked", 0555);
  if (geteuid() != 0) {
    // The folder exists, so it passes the check in RunClimtab and the failure comes from writing
    // the table; hence the message names locked/A.TAB. The reason after the bracket is left open.
    ClimtabRun locked = RunWith({"--out", "locked", "site.csv"});
    EXPECT_EQ(1, locked.status);
    EXPECT_EQ(0u, locked.err.find("climtab: cannot write locked/A.TAB ("));
    EXPECT_TRUE(fs::is_empty("locked"));
  }
  // Reached even when a check above fails, since those are EXPECTs.
  chmod("locked", 0755);

  // A table of the user's own without its owner's write bit is kept, for root as well.
  fs::create_directory("mine");
  common::WriteText("mine/A.TAB", "my own table\n");
  // Renaming over a file needs write permission on the folder, not on the file, so without a check
  // of its own the write would replace this table.
  chmod("mine/A.TAB", 0444);
  ClimtabRun kept = RunWith({"--out", "mine", "site.csv"});
  EXPECT_EQ(1, kept.status);
  EXPECT_EQ("climtab: cannot write mine/A.TAB (the file is read-only)\n", kept.err);
  EXPECT_EQ("my own table\n", common::ReadText("mine/A.TAB"));
}

TEST(RunClimtab, CommandLineAndSiteFileErrors) {
  common::ScratchDir scratch("climtab-test");
  ASSERT_TRUE(scratch.Ready());
  common::WriteText("empty.csv", "# nothing\n");
  // Both `status` and the whole text of `err` are compared, so a change in wording or in the usage
  // line shows up here.
  struct Case {
    const char* name;
    std::vector<std::string> args;
    int status;
    const char* err;
  };
  // No s.csv exists, yet the cases that name it expect status 2 and no word of a missing file: the
  // command line is judged before anything is read.
  const Case cases[] = {
      {"no site file",
       {},
       2,
       "climtab: no site file given\n"
       "Usage: climtab [--thickness 8,10,12] [--class-width 3] [--out FOLDER] SITEFILE\n"
       "Try 'climtab --help' for more information.\n"},
      {"a thickness outside 4 to 20",
       {"--thickness", "8,22", "s.csv"},
       2,
       "climtab: --thickness: 22 in. is outside 4 to 20\n"
       "Usage: climtab [--thickness 8,10,12] [--class-width 3] [--out FOLDER] SITEFILE\n"
       "Try 'climtab --help' for more information.\n"},
      {"more thicknesses than a table holds",
       {"--thickness", "4,5,6,7,8,9,10,11,12,13,14", "s.csv"},
       2,
       "climtab: --thickness: more than 10 thicknesses\n"
       "Usage: climtab [--thickness 8,10,12] [--class-width 3] [--out FOLDER] SITEFILE\n"
       "Try 'climtab --help' for more information.\n"},
      {"a thickness that is no number",
       {"--thickness", "8,,12", "s.csv"},
       2,
       "climtab: --thickness: expected a number, found \"\"\n"
       "Usage: climtab [--thickness 8,10,12] [--class-width 3] [--out FOLDER] SITEFILE\n"
       "Try 'climtab --help' for more information.\n"},
      {"a class width with decimals",
       {"--class-width", "2.5", "s.csv"},
       2,
       "climtab: --class-width: expected a whole number of degrees F from 1 to 20, found "
       "\"2.5\"\n"
       "Usage: climtab [--thickness 8,10,12] [--class-width 3] [--out FOLDER] SITEFILE\n"
       "Try 'climtab --help' for more information.\n"},
      {"an option without its value",
       {"s.csv", "--out"},
       2,
       "climtab: --out needs a value\n"
       "Usage: climtab [--thickness 8,10,12] [--class-width 3] [--out FOLDER] SITEFILE\n"
       "Try 'climtab --help' for more information.\n"},
      {"an unknown option",
       {"--width", "3", "s.csv"},
       2,
       "climtab: unknown option --width\n"
       "Usage: climtab [--thickness 8,10,12] [--class-width 3] [--out FOLDER] SITEFILE\n"
       "Try 'climtab --help' for more information.\n"},
      {"a missing site file", {"none.csv"}, 1, "climtab: cannot read none.csv (not found)\n"},
      {"a folder as site file", {"."}, 1, "climtab: cannot read . (a folder has that name)\n"},
      {"a site file without columns",
       {"empty.csv"},
       1,
       "climtab: empty.csv, line 2: no line names the columns\n"},
  };
  // An error leaves `out` empty in each case, so output that is piped on never contains a message.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClimtabRun run = RunWith(c.args);
    EXPECT_EQ(c.status, run.status);
    EXPECT_EQ(c.err, run.err);
    EXPECT_EQ("", run.out);
  }
  // Help that was asked for goes to `out` with status 0, unlike the usage line after a bad call.
  ClimtabRun help = RunWith({"--help"});
  EXPECT_EQ(0, help.status);
  EXPECT_EQ(0u,
            help.out.find("Usage: climtab [--thickness 8,10,12] [--class-width 3] [--out FOLDER] "
                          "SITEFILE\n"));
}

TEST(RunClimtab, ReportsATableWithTooManyClasses) {
  common::ScratchDir scratch("climtab-test");
  ASSERT_TRUE(scratch.Ready());
  common::WriteText("site.csv", SiteText({"LV.TAB,\"LAS VEGAS, NV\",36.1,9,85" + Months}));
  // One-degree classes split the same year more finely than the default 3, which gives this
  // station more classes than a table holds.
  ClimtabRun run = RunWith({"--class-width", "1", "site.csv"});
  EXPECT_EQ(1, run.status);
  // Only the start and the end of the message are compared; RunClimtab adds the last part, "; no
  // table written".
  EXPECT_EQ(0u, run.err.find("climtab: LV.TAB: "));
  EXPECT_NE(std::string::npos, run.err.find("choose a wider class; no table written\n"));
  EXPECT_FALSE(fs::exists("LV.TAB"));
}

}  // namespace
}  // namespace climate
