/*
 * Checks that an engine input text becomes the expected record, that a bad text is refused with a
 * message naming its line, and that a record written out reads back as itself. The tests start
 * from Groups, a small valid input held as one text per line, change the part they are about and
 * pass the joined text to the reader, often through Read, which returns the record, line numbers
 * and message together. Expected line numbers follow from the order in which Lines joins the
 * parts. The last tests read the seed corpus from disk.
 */
#include "models/engine_input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/reader_contract.h"
#include "common/test_files.h"

namespace models {
namespace {

// The groups of a small engine input file, one text per line, so that a test changes
// only the group it is about. Default: ESAL traffic, two temperature classes, one slab
// case, undoweled joints.
struct Groups {
  // CrackingMode 2 selects the transverse analysis; the reader only stores it.
  std::string g1 = "1 0 2";
  std::string g2 = "Main St";
  std::string g3 = "650 15 20 .1 1";
  std::string g4 = "75 3 18 12 0";
  std::string g5 = "2500 3000 1 .5 1";
  // TrafficMode 0 (third value) means that groups 7 to 9 are absent, and TemperatureMode 3
  // (fourth) that classes follow instead of months. A test that changes either must change
  // `traffic` or `temperature` to match.
  std::string g6 = ".8 1.2 0 3 1";
  std::vector<std::string> traffic;  // groups 7 to 9
  // The count line, then differential and frequency of each class; the frequencies add up to 1.
  std::vector<std::string> temperature = {"2 0 0", "-10 .4", "10 .6"};
  std::string g13 = "1 1 .5 24";
  std::string g14 = "4000000 1000000 1 8";
  std::vector<std::string> slabs = {"9 180"};
  std::string g16 = "200 .15 5.55E-06 88";
  std::string g17 = "0 0 0 0 .5";
  // Group 18; to be filled only when g17 starts with 1, since the reader looks for it under no
  // other code.
  std::vector<std::string> dowels;
  std::string g19 = "1 0 1 50 0";

  std::vector<std::string> Lines() const {
    std::vector<std::string> lines = {g1, g2, g3, g4, g5, g6};
    lines.insert(lines.end(), traffic.begin(), traffic.end());
    lines.insert(lines.end(), temperature.begin(), temperature.end());
    lines.push_back(g13);
    lines.push_back(g14);
    lines.insert(lines.end(), slabs.begin(), slabs.end());
    lines.push_back(g16);
    lines.push_back(g17);
    lines.insert(lines.end(), dowels.begin(), dowels.end());
    lines.push_back(g19);
    return lines;
  }

  std::string Text() const {
    std::string text;
    for (const std::string& line : Lines()) {
      // Ends lines with CR LF, as the writer does; CommasAndValuesOverLines covers LF alone.
      text += line + "\r\n";
    }
    return text;
  }
};

// Load spectra with the level counts 0, 9, 10, 8: level j of type t has the load
// 100 t + j, and every level line carries a fifth value that the engine ignores.
std::vector<std::string> SpectraLines() {
  std::vector<std::string> lines = {"0 9 10 8"};
  const int counts[AxleTypes] = {0, 9, 10, 8};
  for (int t = 0; t < AxleTypes; ++t) {
    for (int j = 1; j <= counts[t]; ++j) {
      // Load, percent, tire pressure, repetitions and the fifth value. Each load occurs once (210
      // is type 2, level 10), so a value stored under the wrong type or level shows up.
      lines.push_back(std::to_string(100 * t + j) + " 1.5 110 30 99");
    }
  }
  // Group 9, a line for each of types 1 to 3: transverse, dual and longitudinal spacing.
  lines.push_back("90 13 0");
  lines.push_back("91 14 50");
  lines.push_back("92 15 52");
  return lines;
}

// One reading's whole outcome, so that a test can print `error` when `ok` is false and otherwise
// compare values and lines.
struct ReadResult {
  bool ok = false;
  EngineInput input;
  InputLines lines;
  std::string error;
};

// Reads in the engine flavour, since this overload takes none.
ReadResult Read(const std::string& text) {
  ReadResult r;
  r.ok = ReadEngineInputText(text, "ZOLT$", &r.input, &r.lines, &r.error);
  return r;
}

// With TrafficMode 0 the file gives no levels, so the reader itself fills in an axle at level 0 of
// type 0 and the spacings of type 1. The level counts stay 0, so code that walks levels 1 to
// LevelCount does not meet this axle.
TEST(ReadEngineInput, EsalTrafficUsesStandardAxle) {
  const ReadResult r = Read(Groups{}.Text());
  ASSERT_TRUE(r.ok) << r.error;
  const EngineInput& in = r.input;
  EXPECT_EQ(1.0f, in.EquivalencyFactor);
  EXPECT_EQ(0, in.TraceFlag);
  EXPECT_EQ(2, in.CrackingMode);
  EXPECT_EQ(18.0f, in.LevelLoad[0][0]);
  EXPECT_EQ(100.0f, in.LevelPercent[0][0]);
  EXPECT_EQ(100.0f, in.LevelTirePressure[0][0]);
  EXPECT_EQ(12.0f, in.DualSpacing[1]);
  EXPECT_EQ(88.0f, in.TransverseSpacing[1]);
  EXPECT_EQ((std::array<int32_t, AxleTypes>{0, 0, 0, 0}), in.LevelCount);
  EXPECT_EQ(0, r.lines.Group[7]);
  EXPECT_EQ(0, r.lines.Group[8]);
  // Not in the file: the reader derives it as 100 - 75.
  EXPECT_EQ(25.0f, in.NighttimeTruckPercent);
  EXPECT_EQ(20.0f, in.DesignLife);
  EXPECT_EQ(0.5f, in.Group5Spare);
  EXPECT_EQ(5.55E-06f, in.ThermalCoefficient);
  // The fourth value of group 16. It goes to index 0, which group 9 leaves free because it covers
  // types 1 to 3.
  EXPECT_EQ(88.0f, in.TransverseSpacing[0]);
  EXPECT_EQ(180.0f, in.SlabLength[1]);
  EXPECT_EQ(50.0f, in.TemperatureRange);
  // Classes present, monthly tables absent and zero.
  EXPECT_EQ(2, in.TemperatureClassCount);
  EXPECT_EQ(0.6f, in.ClassFrequency[2]);
  EXPECT_EQ(0.0f, in.DayDifferential[1]);
  EXPECT_EQ(0.0f, in.MonthlySubgradeModulus[12]);
  EXPECT_EQ(0, r.lines.Group[12]);
  EXPECT_EQ(15, r.lines.Group[19]);
}

TEST(ReadEngineInput, LoadSpectraLevelsTypeByType) {
  Groups g;
  g.g6 = ".8 1.2 1 3 0";
  g.traffic = SpectraLines();
  const ReadResult r = Read(g.Text());
  ASSERT_TRUE(r.ok) << r.error;
  const EngineInput& in = r.input;
  EXPECT_EQ((std::array<int32_t, AxleTypes>{0, 9, 10, 8}), in.LevelCount);
  EXPECT_EQ(109.0f, in.LevelLoad[1][9]);
  EXPECT_EQ(201.0f, in.LevelLoad[2][1]);
  EXPECT_EQ(210.0f, in.LevelLoad[2][10]);
  EXPECT_EQ(308.0f, in.LevelLoad[3][8]);
  EXPECT_EQ(1.5f, in.LevelPercent[3][8]);
  EXPECT_EQ(110.0f, in.LevelTirePressure[3][8]);
  EXPECT_EQ(30.0f, in.LevelRepetitions[3][8]);
  // Type 3 has eight levels, so the slot after them keeps its 0.
  EXPECT_EQ(0.0f, in.LevelLoad[3][9]);
  // The fifth value of a level line is not the engine's; no standard axle with spectra.
  EXPECT_EQ(0.0f, in.LevelLowerLoad[3][8]);
  EXPECT_EQ(0.0f, in.LevelLoad[0][0]);
  // Group 7 on line 7, then 27 level lines (8..34), then the spacings.
  EXPECT_EQ(7, r.lines.Group[7]);
  EXPECT_EQ(8, r.lines.Group[8]);
  EXPECT_EQ(8, r.lines.Level[1][1]);
  EXPECT_EQ(17, r.lines.Level[2][1]);
  EXPECT_EQ(34, r.lines.Level[3][8]);
  EXPECT_EQ(35, r.lines.Spacing[1]);
  EXPECT_EQ(37, r.lines.Spacing[3]);
  EXPECT_EQ(91.0f, in.TransverseSpacing[2]);
  EXPECT_EQ(14.0f, in.DualSpacing[2]);
  EXPECT_EQ(52.0f, in.LongitudinalSpacing[3]);
  EXPECT_EQ(38, r.lines.Group[10]);
}

// The engine takes the class count and skips the rest of that line. The two extra counts therefore
// stay 0, and the first class is still read from the next line.
TEST(ReadEngineInput, ExtraValuesOfGroupTenAreIgnored) {
  Groups g;
  g.temperature = {"19 6 13"};
  for (int i = 1; i <= 19; ++i) {
    // The differentials run from -12 to 24 in steps of 2: six below 0 and thirteen from 0 up, in
    // agreement with the 6 and 13 of the count line.
    g.temperature.push_back(std::to_string(2 * i - 14) + " .05");
  }
  const ReadResult r = Read(g.Text());
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(19, r.input.TemperatureClassCount);
  EXPECT_EQ(0, r.input.NegativeClassCount);
  EXPECT_EQ(0, r.input.PositiveClassCount);
  EXPECT_EQ(-12.0f, r.input.ClassDifferential[1]);
  EXPECT_EQ(24.0f, r.input.ClassDifferential[19]);
  EXPECT_EQ(26, r.lines.Class[19]);
}

// A longer name is cut and a shorter one padded to 11 characters: "Interstate 80 ..." keeps its
// ten letters and the blank after them. In this flavour a comma does not end the name and leading
// blanks stay.
TEST(ReadEngineInput, ProjectNameKeepsElevenCharacters) {
  struct Case {
    const char* line;
    const char* name;
  };
  const Case cases[] = {
      {"Interstate 80 Westbound Lane 2", "Interstate "},
      {"", "           "},
      {"I-80", "I-80       "},
      {" A, B, C", " A, B, C   "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Groups g;
    g.g2 = c.line;
    const ReadResult r = Read(g.Text());
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(c.name, r.input.ProjectName);
    // Group 3 reads correctly only if the name used up exactly one line, also when that line is
    // empty.
    EXPECT_EQ(650.0f, r.input.ModulusOfRupture);
  }
}

TEST(ReadEngineInput, MonthlyFoundationReadsTwelveMonths) {
  Groups g;
  g.g5 = "2500 3000 1 .5 2";
  g.g6 = ".8 1.2 0 1 1";
  g.temperature.clear();
  for (int m = 1; m <= 12; ++m) {
    // Day and night differential, k and truck percent; k is 100 + m, so that a month stored at the
    // wrong index is noticed.
    g.temperature.push_back("15 -10 " + std::to_string(100 + m) + " 8.333");
  }
  const ReadResult r = Read(g.Text());
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(1, r.input.TemperatureMode);
  EXPECT_EQ(2, r.input.FoundationMode);
  EXPECT_EQ(101.0f, r.input.MonthlySubgradeModulus[1]);
  EXPECT_EQ(112.0f, r.input.MonthlySubgradeModulus[12]);
  EXPECT_EQ(-10.0f, r.input.NightDifferential[12]);
  EXPECT_EQ(0, r.input.TemperatureClassCount);
  EXPECT_EQ(7, r.lines.Month[1]);
  EXPECT_EQ(18, r.lines.Month[12]);
  EXPECT_EQ(19, r.lines.Group[13]);
}

// Nothing in the file marks group 18, so the reader must decide from the first value of group 17
// alone. A wrong decision would take group 19 for dowels or dowels for group 19, which is why
// BaseType and FreezingIndex are checked in all three cases.
TEST(ReadEngineInput, DowelGroupOnlyForDoweledJoints) {
  struct Case {
    const char* name;
    const char* g17;
    std::vector<std::string> dowels;
    float diameter;
    int32_t baseType;
  };
  const Case cases[] = {
      {"undoweled: group 19 follows group 17", "0 0 0 0 .5", {}, 0.0f, 4},
      {"doweled", "1 0 1 0 .5", {"1.25 29000000 1500000"}, 1.25f, 4},
      {"other codes read no dowels", "2 0 0 0 .5", {}, 0.0f, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Groups g;
    g.g17 = c.g17;
    g.dowels = c.dowels;
    g.g19 = "4 1 2 60 100";
    const ReadResult r = Read(g.Text());
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(c.diameter, r.input.DowelDiameter);
    EXPECT_EQ(c.baseType, r.input.BaseType);
    EXPECT_EQ(100.0f, r.input.FreezingIndex);
    EXPECT_EQ(c.dowels.empty() ? 0 : 15, r.lines.Group[18]);
  }
}

// A group runs on over line ends until it has all its values, and then the rest of its last line
// is dropped. So the 77 after the fifth value of group 4 and the 99 after the second class
// disappear instead of becoming the first value of what follows.
TEST(ReadEngineInput, CommasAndValuesOverLines) {
  // Every separator form at once: commas with and without blanks, groups broken over
  // lines, LF-only line ends and extra values at the ends of lines.
  const std::string text =
      "1,0,2\n"
      "Main St\n"
      "650, 15,\n20\n.1 , 1\n"
      "75 3\n18 12\n0 77\n"
      "2500,3000,1,.5,1\n"
      ".8 1.2 0\n3 1\n"
      "2,0,0\n"
      "-10\n.4\n"
      "10,.6,99\n"
      "1 1\n.5 24\n"
      "4000000 1000000\n3 8\n"
      "9 180\n10\n200\n11,216\n"
      "200 .15\n5.55E-06\n88\n"
      "0 0 0 0\n.5\n"
      "1,0,1,50,0\n";
  const ReadResult r = Read(text);
  ASSERT_TRUE(r.ok) << r.error;
  Groups three;
  three.g14 = "4000000 1000000 3 8";
  three.slabs = {"9 180", "10 200", "11 216"};
  const ReadResult expected = Read(three.Text());
  ASSERT_TRUE(expected.ok) << expected.error;
  EXPECT_EQ(expected.input, r.input);
  EXPECT_EQ(3, r.lines.Group[3]);
  EXPECT_EQ(23, r.lines.SlabCase[3]);
}

TEST(ReadEngineInput, RefusesBadFilesNamingTheLine) {
  struct Case {
    const char* name;
    Groups groups;
    size_t keepLines;  // 0: whole file
    const char* error;
  };
  // Returns the default groups with one change, so that each such case has a single fault.
  auto with = [](auto change) {
    Groups g;
    change(g);
    return g;
  };
  const Case cases[] = {
      {"ends before group 19", Groups{}, 14, "ZOLT$, line 15: the file ends before BaseType"},
      {"ends in group 1", Groups{}, 0, nullptr},
      {"text for a number", with([](Groups& g) { g.g4 = "75 three 18 12 0"; }), 0,
       "ZOLT$, line 4: expected a number for AxlesPerTruck, found \"three\""},
      {"real for an integer", with([](Groups& g) { g.g14 = "4000000 1000000 2.5 8"; }), 0,
       "ZOLT$, line 11: expected an integer for SlabCaseCount, found \"2.5\""},
      {"too many slab cases", with([](Groups& g) { g.g14 = "4000000 1000000 6 8"; }), 0,
       "ZOLT$, line 11: SlabCaseCount must be 1 to 5, found 6"},
      {"no slab case", with([](Groups& g) { g.g14 = "4000000 1000000 0 8"; }), 0,
       "ZOLT$, line 11: SlabCaseCount must be 1 to 5, found 0"},
      {"no temperature class", with([](Groups& g) { g.temperature = {"0"}; }), 0,
       "ZOLT$, line 7: TemperatureClassCount must be 1 to 40, found 0"},
      {"41 temperature classes", with([](Groups& g) { g.temperature = {"41 6 35"}; }), 0,
       "ZOLT$, line 7: TemperatureClassCount must be 1 to 40, found 41"},
      {"21 load levels", with([](Groups& g) {
         g.g6 = ".8 1.2 1 3 1";
         // The count is refused as soon as it is read, so no level lines are needed after it.
         g.traffic = {"1 21 0 0"};
       }),
       0, "ZOLT$, line 7: LevelCount[1] must be 0 to 20, found 21"},
      {"negative load levels", with([](Groups& g) {
         g.g6 = ".8 1.2 1 3 1";
         // The counts are those of types 0 to 3 in order, so the -1 belongs to type 2.
         g.traffic = {"0 0 -1 0"};
       }),
       0, "ZOLT$, line 7: LevelCount[2] must be 0 to 20, found -1"},
      {"design life 0", with([](Groups& g) { g.g3 = "650 15 0 .1 1"; }), 0,
       "ZOLT$, line 3: DesignLife must be above 0 and at most 50 years, found 0"},
      {"design life 50.5", with([](Groups& g) { g.g3 = "650 15 50.5 .1 1"; }), 0,
       "ZOLT$, line 3: DesignLife must be above 0 and at most 50 years, found 50.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text;
    const std::vector<std::string> lines = c.groups.Lines();
    for (size_t i = 0; i < lines.size() && (c.keepLines == 0 || i < c.keepLines); ++i) {
      text += lines[i] + "\r\n";
    }
    if (c.error == nullptr) {
      text = "1 0\r\n";
    }
    EngineInput input;
    input.ProjectName = "untouched";
    std::string error;
    EXPECT_FALSE(ReadEngineInputText(text, "ZOLT$", &input, nullptr, &error));
    EXPECT_EQ(c.error != nullptr ? c.error : "ZOLT$, line 2: the file ends before CrackingMode",
              error);
    // All cases but the one ending in group 1 fail after the name has been read, so a reader that
    // worked directly in `input` would have overwritten it.
    EXPECT_EQ("untouched", input.ProjectName);
  }
}

// The upper limits themselves must pass: 20 levels, 40 classes, 5 slab cases and 50 years. The
// last element of each list is checked, since a loop that stops one short would lose just that
// one.
TEST(ReadEngineInput, AcceptsTheLimits) {
  Groups g;
  g.g3 = "650 15 50 .1 1";
  g.g6 = ".8 1.2 1 3 1";
  g.traffic = {"20 0 0 0"};
  for (int j = 1; j <= 20; ++j) {
    g.traffic.push_back(std::to_string(j) + " 5 100 0");
  }
  // The three spacing lines are present with TrafficMode 1 even though types 1 to 3 have no levels
  // here.
  g.traffic.insert(g.traffic.end(), {"88 12 48", "88 12 48", "88 12 48"});
  g.temperature = {"40"};
  for (int i = 1; i <= 40; ++i) {
    g.temperature.push_back("1 .025");
  }
  g.g14 = "4000000 1000000 5 8";
  g.slabs = {"6 120", "7 144", "8 168", "9 192", "10 216"};
  const ReadResult r = Read(g.Text());
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(20.0f, r.input.LevelLoad[0][20]);
  EXPECT_EQ(0.025f, r.input.ClassFrequency[40]);
  EXPECT_EQ(216.0f, r.input.SlabLength[5]);
  EXPECT_EQ(50.0f, r.input.DesignLife);
}

TEST(ReadEngineInput, ReadsValuesThatOnlyTheDesignFilesRefuse) {
  // The engine runs what it is given; the design-file reader is the one that refuses these.
  Groups g;
  // LayerSystem 2, so that the base modulus of 0 in group 14 is also a value the design-file
  // reader refuses.
  g.g13 = "2 1 .5 24";
  g.g14 = "0 0 1 8";
  g.slabs = {"0 0"};
  g.g16 = "0 1 5.55E-06 88";
  const ReadResult r = Read(g.Text());
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(0.0f, r.input.SlabLength[1]);
  EXPECT_EQ(1.0f, r.input.PoissonRatio);

  const std::string text = g.Text();
  const std::string groups = text.substr(text.find('\n') + 1);  // without group 1
  common::GroupReader reader(groups, "inputs.def");
  EngineInput design;
  std::string error;
  EXPECT_FALSE(ReadInputGroups(reader, InputFlavour::DesignFile, &design, nullptr, &error));
  // Several values here are refusable. The concrete modulus comes first in the file, so it is the
  // one reported, in the words of the screens and not as SlabModulus.
  EXPECT_EQ("inputs.def, line 10: Elastic Modulus of the Concrete must be above 0, found 0", error);
}

TEST(ReadEngineInput, MissingFileOrFolderNamesIt) {
  EngineInput input;
  std::string error;
  EXPECT_FALSE(ReadEngineInput("/nonexistent/ZOLT$", &input, nullptr, &error));
  EXPECT_EQ("/nonexistent/ZOLT$: file not found", error);
  // The test data path is a folder: it exists, so the message gives a reason instead of "file not
  // found".
  EXPECT_FALSE(ReadEngineInput(VORLANE_TESTDATA, &input, nullptr, &error));
  EXPECT_EQ(std::string(VORLANE_TESTDATA) + ": the file cannot be read (a folder has that name)",
            error);
}

// Load spectra, monthly values and dowels are all switched on, so the round trip covers the
// optional groups except the classes, which cannot occur together with months.
TEST(EngineInputText, WritesGroupOneThenTheGroupsThatReadBack) {
  Groups g;
  g.g1 = ".8765432 0 1";
  g.g5 = "2500 3000 1 .5 2";
  g.g6 = ".8 1.2 1 2 0";
  g.traffic = SpectraLines();
  g.temperature.clear();
  for (int m = 1; m <= 12; ++m) {
    g.temperature.push_back("15 -10 " + std::to_string(100 + m) + " 8.333");
  }
  g.g17 = "1 1 0 1 1E+07";
  g.dowels = {"1.5 29000000 1500000"};
  const ReadResult first = Read(g.Text());
  ASSERT_TRUE(first.ok) << first.error;
  const std::string written = EngineInputText(first.input);
  // Zones start at columns 1, 15 and 29 and each number has a sign column in front, so the values
  // begin in columns 2, 16 and 30.
  EXPECT_EQ(" .8765432      0             1 \r\n", written.substr(0, written.find('\n') + 1));
  const ReadResult second = Read(written);
  ASSERT_TRUE(second.ok) << second.error;
  EXPECT_EQ(first.input, second.input);
  // The text above already has one line per group or table row, as the writer produces, so the
  // line numbers agree as well as the values.
  EXPECT_EQ(first.lines.Group, second.lines.Group);
  EXPECT_EQ(written, EngineInputText(second.input));
}

// The range program rewrites the engine input many times, changing only what it sweeps:
// its reader keeps the whole name line, the fifth value of each level line (also one below
// the level before) and the class count line's extra values, so the text comes back as it
// was written, byte for byte; the engine's reader drops them.
TEST(ReadEngineInput, MultrexFlavourWritesBackWhatItRead) {
  struct Case {
    const char* name;
    Groups groups;
  };
  Groups spectra;
  spectra.g2 = "  US-45, section 3 of the long northern stretch  ";
  spectra.g6 = ".8 1.2 1 3 1";
  spectra.traffic = SpectraLines();
  spectra.traffic[3] = "103 1.5 110 30 7";  // a lower load below the level before
  // The extra counts 5 and 9 do not fit two classes; this reader must keep them as they stand.
  spectra.temperature = {"2 5 9", "-10 .4", "10 .6"};
  Groups monthly;
  monthly.g2 = "";
  monthly.g6 = ".8 1.2 0 2 0";
  monthly.temperature.clear();
  for (int m = 1; m <= 12; ++m) {
    monthly.temperature.push_back("15 -10 " + std::to_string(100 + m) + " 8.333");
  }
  monthly.g17 = "1 1 0 1 1E+07";
  monthly.dowels = {"1.5 29000000 1500000"};
  // Between them the cases cover both sides of each choice: levels, spacings and classes in the
  // first, months and dowels in the second.
  const Case cases[] = {{"spectra and classes", spectra}, {"monthly, doweled", monthly}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EngineInput first;
    std::string error;
    ASSERT_TRUE(ReadEngineInputText(c.groups.Text(), "ZOLT$", InputFlavour::Multrex, &first,
                                    nullptr, &error))
        << error;
    const std::string written = EngineInputText(first);
    EngineInput second;
    ASSERT_TRUE(
        ReadEngineInputText(written, "ZOLT$", InputFlavour::Multrex, &second, nullptr, &error))
        << error;
    EXPECT_EQ(first, second);
    EXPECT_EQ(written, EngineInputText(second));
    // The name comes back with its leading and trailing blanks, and in the monthly case as an
    // empty line, neither cut nor padded.
    EXPECT_EQ(c.groups.g2, second.ProjectName);
  }
  EngineInput read;
  ASSERT_TRUE(
      ReadEngineInputText(spectra.Text(), "ZOLT$", InputFlavour::Multrex, &read, nullptr, nullptr));
  EXPECT_EQ(7.0f, read.LevelLowerLoad[1][3]);
  EXPECT_EQ(99.0f, read.LevelLowerLoad[3][8]);
  EXPECT_EQ(5, read.NegativeClassCount);
  EXPECT_EQ(9, read.PositiveClassCount);
  // No standard axle is made up for load spectra, nor for ESALs.
  EngineInput esal;
  ASSERT_TRUE(ReadEngineInputText(Groups{}.Text(), "ZOLT$", InputFlavour::Multrex, &esal, nullptr,
                                  nullptr));
  EXPECT_EQ(0.0f, esal.LevelLoad[0][0]);
  EXPECT_EQ("Main St", esal.ProjectName);
}

// Every seed of the fuzz corpus gives a record that writes back and reads as the same
// text, or a one-line message naming a line, with the record untouched.
TEST(ReadEngineInput, FuzzSeedsKeepTheReadersContract) {
  int count = 0;
  for (const auto& seed : common::FuzzSeeds(VORLANE_TESTDATA, "engine_input", VORLANE_SOURCE)) {
    SCOPED_TRACE(seed.string());
    ASSERT_TRUE(std::filesystem::is_regular_file(seed));
    // Binary mode keeps CR LF as it is on platforms that translate line ends.
    std::ifstream file(seed, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    ++count;

    EngineInput input;
    input.ProjectName = "untouched";
    const EngineInput before = input;
    std::string error;
    if (!ReadEngineInputText(text.str(), "ZOLT$", &input, nullptr, &error)) {
      EXPECT_TRUE(common::IsLineMessage(error, "ZOLT$", text.str())) << error;
      EXPECT_EQ(before, input);
      continue;
    }
    const std::string written = EngineInputText(input);
    EngineInput again;
    ASSERT_TRUE(ReadEngineInputText(written, "ZOLT$", &again, nullptr, &error)) << error;
    // Plain equality would be too strict: a value next to a power of ten that no float holds may
    // change once, as the next test shows.
    EXPECT_TRUE(common::IsSameRewrittenText(written, EngineInputText(again)));
  }
  // With no seeds found, the loop would check nothing and the test would still pass.
  EXPECT_GT(count, 0);
}

// The float just above 1E+28 is written "1E+28", which reads as the float just below, written
// "9.999999E+27": the one change a second save can make, and only once.
TEST(EngineInputText, APowerOfTenNoFloatHoldsSettlesOnTheSecondSave) {
  EngineInput input;
  std::string error;
  // A first trip through the text leaves only what the engine's reader keeps, such as the
  // 11-character name, so the later texts can differ only through EsalLastYear.
  ASSERT_TRUE(
      ReadEngineInputText(EngineInputText(StartUpInput()), "ZOLT$", &input, nullptr, &error))
      << error;
  input.EsalLastYear = std::nextafter(1e28f, 2e28f);
  const std::string written = EngineInputText(input);
  EngineInput again;
  ASSERT_TRUE(ReadEngineInputText(written, "ZOLT$", &again, nullptr, &error)) << error;
  const std::string rewritten = EngineInputText(again);
  // The blanks on both sides keep the tail of a longer number from matching.
  EXPECT_NE(std::string::npos, written.find(" 1E+28 "));
  EXPECT_NE(std::string::npos, rewritten.find(" 9.999999E+27 "));
  EXPECT_TRUE(common::IsSameRewrittenText(written, rewritten));
  EngineInput third;
  ASSERT_TRUE(ReadEngineInputText(rewritten, "ZOLT$", &third, nullptr, &error)) << error;
  // From the second text on nothing moves: "9.999999E+27" reads as a float that is written the
  // same way again.
  EXPECT_EQ(rewritten, EngineInputText(third));
}

// The sample engine input in the corpus reads from disk as the engine reads it.
TEST(ReadEngineInput, ReadsASampleFile) {
  const std::string path =
      std::string(VORLANE_TESTDATA) + "/fuzz_seeds/engine_input/spectra_monthly_doweled.zolt";
  EngineInput input;
  InputLines lines;
  std::string error;
  ASSERT_TRUE(ReadEngineInput(path, &input, &lines, &error)) << error;
  EXPECT_EQ(1, input.TrafficMode);
  // Doweled comes after the level and month lines, so a right value here also shows that the
  // reader took the right number of them.
  EXPECT_EQ(1, input.Doweled);
  EXPECT_EQ(2, input.SlabCaseCount);
}

}  // namespace
}  // namespace models
