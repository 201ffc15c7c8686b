/*
 * Checks that designs survive the trip through design file text and back, that bad text is refused
 * with an exact message, and that a run gets the right equivalency factor and group 1 line. Most
 * of the tests build a record from the start-up design or take a text from the test data, pass it
 * through ReadDesignFile and DesignFileText, and compare whole records or whole texts. The target
 * of a read is itself a start-up design, because groups absent from a text keep the target's
 * values and would otherwise spoil the comparison. Tests of refusals also compare the design with
 * a copy taken before the read. The tests share no state; each builds its own records.
 */
#include "models/design_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "common/reader_contract.h"
#include "common/test_files.h"
#include "models/engine_input.h"

namespace models {
namespace {

// Opens in binary mode so that the CR LF line ends arrive unchanged, which the byte-for-byte
// comparisons need. A file that does not open is reported with its path, but the check does not
// stop the test: the caller goes on with an empty text.
std::string FileText(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  EXPECT_TRUE(file) << path;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// VORLANE_TESTDATA comes from the build and is the folder that `name` is joined to.
std::string TestFile(const std::string& name) {
  return FileText(std::filesystem::path(VORLANE_TESTDATA) / name);
}

// Returns a fresh record on each call, so a test may change its copy without touching the design
// it later reads into.
EngineInput InitialDesign() { return StartUpInput(); }

// Gives every member that a design file holds in the current modes a value of its own,
// exactly representable and short enough for the 7-digit number text. Level loads rise
// so that no lower load needs raising.
void Scramble(EngineInput& v) {
  // The values run 0.25, 0.75, 1.25 and so on. Steps of a half from a quarter are exact in binary
  // and never whole or 0, so two swapped members show up as unequal and the checks for values
  // above 0 pass.
  float next = 0.25f;
  auto real = [&next](float& x) {
    x = next;
    next += 0.5f;
  };
  // Integers count up from 4, so that each differs from the others set this way and from the modes
  // 0 to 3 that the cases choose.
  int32_t nextInteger = 4;
  auto integer = [&nextInteger](int32_t& x) { x = nextInteger++; };

  v.ProjectName = "Interstate 80 Westbound lane 2";
  real(v.ModulusOfRupture);
  real(v.RuptureVariation);
  // Fixed inside the range the reader accepts, above 0 and at most 50 years.
  v.DesignLife = 35.0f;
  real(v.OpeningAge);
  real(v.OpeningMonth);
  real(v.DaytimeTruckPercent);
  // The two shares add up to 100. Daytime is the fifth value handed out, 2.25, which makes this
  // 97.75, also exact.
  v.NighttimeTruckPercent = 100.0f - v.DaytimeTruckPercent;
  real(v.AxlesPerTruck);
  real(v.WheelPathOffset);
  real(v.WheelPathDeviation);
  integer(v.StrengthGainFlag);
  real(v.AdttBegin);
  real(v.AdttEnd);
  integer(v.FatigueModel);
  real(v.Group5Spare);
  integer(v.FoundationMode);
  real(v.EsalFirstYear);
  real(v.EsalLastYear);
  v.SpectraGivenAs = 0;
  // With ESAL traffic the text has no level lines, so levels set here would not come back and the
  // comparison would fail. They are left at their start-up values, which the design read into has
  // as well.
  if (v.TrafficMode == 1) {
    for (int t = 0; t < AxleTypes; ++t) {
      // The counts differ by axle type, 20 for type 0, 19 for type 1 and so on down, so that rows
      // read under the wrong type cannot match.
      v.LevelCount[t] = 20 - t;
      for (int j = 1; j <= v.LevelCount[t]; ++j) {
        // Each lower load equals the upper load of the level before: type 1 has 1 to 3, then 3 to
        // 5. Equal is not below, so the reader leaves it alone.
        v.LevelLowerLoad[t][j] = static_cast<float>(2 * j - 2 + t);
        v.LevelLoad[t][j] = static_cast<float>(2 * j + t);
        real(v.LevelPercent[t][j]);
        real(v.LevelTirePressure[t][j]);
        real(v.LevelRepetitions[t][j]);
      }
    }
    // Type 0 is left out here. Its transverse spacing is set further down whatever the traffic
    // mode, and its other two spacings keep their start-up values.
    for (int t = 1; t < AxleTypes; ++t) {
      real(v.TransverseSpacing[t]);
      real(v.DualSpacing[t]);
      real(v.LongitudinalSpacing[t]);
    }
  }
  // The text holds either temperature classes (mode 3) or twelve monthly lines. Only the side that
  // will be written is filled, since the other would not be read back.
  if (v.TemperatureMode == 3) {
    // 40 is the highest class count the reader takes; 41 is refused in a test below.
    v.TemperatureClassCount = 40;
    integer(v.NegativeClassCount);
    integer(v.PositiveClassCount);
    for (int i = 1; i <= 40; ++i) {
      // Runs from -19 to 20 and passes through 0 at class 20, so negative, zero and positive
      // differentials are all covered.
      v.ClassDifferential[i] = static_cast<float>(i - 20);
      real(v.ClassFrequency[i]);
    }
  } else {
    for (int m = 1; m <= Months; ++m) {
      real(v.DayDifferential[m]);
      v.NightDifferential[m] = -static_cast<float>(m);
      real(v.MonthlySubgradeModulus[m]);
      real(v.MonthlyTruckPercent[m]);
    }
  }
  integer(v.LayerSystem);
  integer(v.ShoulderType);
  real(v.AggInterlockStiffness);
  real(v.WidenedLaneWidth);
  // One value has eight digits before the point and the other is far below 1, so the round trip
  // covers number texts that the stepped values do not reach.
  v.SlabModulus = 4.5E+07f;
  v.BaseModulus = 2.5E-03f;
  v.SlabCaseCount = 5;
  real(v.BaseThickness);
  // Slab cases are numbered from 1. Thickness and length both come from the rising values, so they
  // are above 0 as the reader demands.
  for (int c = 1; c <= 5; ++c) {
    real(v.SlabThickness[c]);
    real(v.SlabLength[c]);
  }
  real(v.SubgradeModulus);
  v.PoissonRatio = 0.45f;  // the files refuse one of magnitude 1 or more
  v.ThermalCoefficient = 6.25E-06f;
  real(v.TransverseSpacing[0]);
  integer(v.DCracking);
  integer(v.LiquidSealant);
  integer(v.PreformedSeal);
  real(v.JointStiffness);
  // For an undoweled design these keep their start-up values, so saved and read designs agree on
  // them.
  if (v.Doweled == 1) {
    real(v.DowelDiameter);
    real(v.DowelModulus);
    real(v.DowelSupportModulus);
  }
  integer(v.BaseType);
  integer(v.Subdrains);
  // Negative on purpose, like the freezing index below, so that the sign is carried through an
  // integer and a real.
  v.SubgradeSoil = -2;
  real(v.TemperatureRange);
  v.FreezingIndex = -1.5f;
}

TEST(DesignFileText, InitialDesignByteForByte) {
  const std::string text = DesignFileText(InitialDesign());
  EXPECT_EQ(TestFile("initial.def"), text);
  // An empty project name, then 700, 0, 20, .1 and 1 from columns 1, 15, 29, 43 and 57.
  EXPECT_EQ(0u, text.find("\r\n 700           0             20            .1            1 \r\n"));
}

TEST(ReadDesignFile, SaveAndReadBackRestoresEveryMember) {
  struct Case {
    const char* name;
    int32_t trafficMode, temperatureMode, doweled;
  };
  // Together the cases cover both traffic modes, both layouts of the temperature data, and joints
  // with and without dowels.
  const Case cases[] = {
      {"spectra, classes, doweled", 1, 3, 1},
      {"spectra, monthly, undoweled", 1, 2, 0},
      {"ESALs, yearly, doweled", 0, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EngineInput saved = InitialDesign();
    saved.TrafficMode = c.trafficMode;
    saved.TemperatureMode = c.temperatureMode;
    saved.Doweled = c.doweled;
    // Runs after the three modes are set, because it reads them to decide which members to fill.
    Scramble(saved);
    EngineInput read = InitialDesign();
    std::string error;
    ASSERT_TRUE(ReadDesignFile(DesignFileText(saved), "inputs.def", &read, &error)) << error;
    EXPECT_EQ(saved, read);

    // An engine input minus its first line reads as the same design.
    const std::string engineText = EngineInputText(saved);
    // The text from the character after the first line feed is everything behind group 1. The
    // lines end in CR LF, so this cuts off the whole first line.
    EngineInput fromEngine = InitialDesign();
    ASSERT_TRUE(
        ReadDesignFile(engineText.substr(engineText.find('\n') + 1), "ZOLT$", &fromEngine, &error))
        << error;
    // Equality over the whole record holds although group 1 was cut off, since Scramble leaves the
    // equivalency factor, trace flag and cracking mode at their start-up values.
    EXPECT_EQ(saved, fromEngine);
  }
}

TEST(ReadDesignFile, ThreeSlabCasesWrittenBackUnchanged) {
  const std::string file = TestFile("three_cases.def");
  EngineInput design = InitialDesign();
  std::string error;
  ASSERT_TRUE(ReadDesignFile(file, "three_cases.def", &design, &error)) << error;
  const EngineInput& v = design;
  EXPECT_EQ("Interstate 80 Westbound lane 2", v.ProjectName);
  EXPECT_EQ(3, v.SlabCaseCount);
  // Slab cases and load levels are counted from 1 and axle types from 0: SlabThickness[2] is the
  // second case, and LevelLowerLoad[1][2] below is the second level of axle type 1.
  EXPECT_EQ(9.5f, v.SlabThickness[2]);
  EXPECT_EQ(240.0f, v.SlabLength[3]);
  EXPECT_EQ((std::array<int32_t, AxleTypes>{1, 2, 1, 0}), v.LevelCount);
  EXPECT_EQ(12.0f, v.LevelLowerLoad[1][2]);
  EXPECT_EQ(1, v.Doweled);
  EXPECT_EQ(2.9E+07f, v.DowelModulus);
  EXPECT_EQ(20.0f, v.NighttimeTruckPercent);
  // Holds because the file is already in the standard print form and none of its lower loads had
  // to be raised; a raised load would be written with its new value.
  EXPECT_EQ(file, DesignFileText(design));
}

TEST(ReadDesignFile, ProjectNameUpToTheFirstComma) {
  struct Case {
    const char* line;
    const char* name;
  };
  const Case cases[] = {
      {"   Route 9, north", "Route 9"},
      {"Interstate 80 Westbound lane 2", "Interstate 80 Westbound lane 2"},
      {"", ""},
  };
  // The start-up project name is empty, so its line is just CR LF. Dropping two characters leaves
  // the text from the second line on, ready for another name line in front.
  const std::string rest = DesignFileText(InitialDesign()).substr(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EngineInput design = InitialDesign();
    // A name already in place shows that an empty line really sets an empty name and does not keep
    // the old one.
    design.ProjectName = "old";
    std::string error;
    ASSERT_TRUE(ReadDesignFile(std::string(c.line) + "\r\n" + rest, "inputs.def", &design, &error))
        << error;
    EXPECT_EQ(c.name, design.ProjectName);
    // The first value of the next line still lands in its member, so what follows the comma, such
    // as " north", is skipped with its line and not taken for a number.
    EXPECT_EQ(700.0f, design.ModulusOfRupture);
  }
}

// A name is saved without quotes and read back up to its first comma, so a quoted name
// with a comma or a double quote in it would come back cut: it is refused, with the line.
TEST(ReadDesignFile, QuotedNameWithACommaOrQuoteIsRefused) {
  struct Case {
    const char* line;
    const char* error;
  };
  // The two messages quote differently. The comma case shows the name in a single pair of quotes;
  // the double quote case shows the whole line, its own quotes included, inside a further pair.
  const Case cases[] = {
      {"\"  SITE 7, RAMP B\"",
       "site.def, line 1: a quoted Name of Project may not hold a comma, found \"  SITE 7, RAMP "
       "B\""},
      {"\"SITE \"7\"\"",
       "site.def, line 1: a quoted Name of Project may not hold a double quote, found "
       "\"\"SITE \"7\"\"\""},
  };
  const std::string rest = DesignFileText(InitialDesign()).substr(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EngineInput design = InitialDesign();
    design.ProjectName = "old";
    // Taken after the name is set to "old", so that the comparison also catches a refused name
    // that was stored.
    const EngineInput before = design;
    std::string error;
    EXPECT_FALSE(ReadDesignFile(std::string(c.line) + "\r\n" + rest, "site.def", &design, &error));
    EXPECT_EQ(c.error, error);
    EXPECT_EQ(before, design);
  }
  // A quoted name that reads is saved so that it reads back the same, without the blanks
  // in front that a bare name would lose.
  EngineInput design = InitialDesign();
  std::string error;
  ASSERT_TRUE(ReadDesignFile("\"  SITE 7 RAMP B\"\r\n" + rest, "site.def", &design, &error))
      << error;
  EXPECT_EQ("SITE 7 RAMP B", design.ProjectName);
  EngineInput again = InitialDesign();
  ASSERT_TRUE(ReadDesignFile(DesignFileText(design), "site.def", &again, &error)) << error;
  // Compares the whole record, so the name must not only read back but also leave the lines behind
  // it in step.
  EXPECT_EQ(design, again);
}

TEST(ReadDesignFile, LowerLoadRaisedToTheUpperLoadBefore) {
  EngineInput saved = InitialDesign();
  EngineInput& v = saved;
  v.TrafficMode = 1;
  v.LevelCount = {0, 4, 0, 0};
  // Element 0 is a filler, so that the index is the level number.
  const float lower[] = {0, 3, 5, 5, 30};
  const float upper[] = {0, 5, 10, 15, 40};
  for (int j = 1; j <= 4; ++j) {
    v.LevelLowerLoad[1][j] = lower[j];
    v.LevelLoad[1][j] = upper[j];
  }
  EngineInput read = InitialDesign();
  std::string error;
  ASSERT_TRUE(ReadDesignFile(DesignFileText(saved), "inputs.def", &read, &error)) << error;
  // Level 1 keeps its own lower load; level 2 (3 below 5) becomes 5; level 3 (5 below
  // 10) becomes 10; level 4 (30 above 15) stays.
  EXPECT_EQ(3.0f, read.LevelLowerLoad[1][1]);
  EXPECT_EQ(5.0f, read.LevelLowerLoad[1][2]);
  EXPECT_EQ(10.0f, read.LevelLowerLoad[1][3]);
  EXPECT_EQ(30.0f, read.LevelLowerLoad[1][4]);
}

TEST(ReadDesignFile, EsalFilesHaveNoLevelLinesAndKeepTheLevels) {
  EngineInput saved = InitialDesign();
  saved.TemperatureMode = 1;
  // Set in the saved design only. If either value turned up in the design read, level data would
  // have got into a text for ESAL traffic.
  saved.LevelLoad[2][3] = 99.0f;
  saved.LevelCount[1] = 3;
  const std::string text = DesignFileText(saved);
  // Groups 2 to 6, twelve months, groups 13, 14, one slab case, 16, 17 and 19.
  EXPECT_EQ(23, std::count(text.begin(), text.end(), '\n'));
  EngineInput read = InitialDesign();
  std::string error;
  ASSERT_TRUE(ReadDesignFile(text, "inputs.def", &read, &error)) << error;
  EXPECT_EQ(InitialDesign().LevelLoad, read.LevelLoad);
  EXPECT_EQ(InitialDesign().LevelCount, read.LevelCount);
  EXPECT_EQ(1, read.TemperatureMode);
}

TEST(ReadDesignFile, FailedReadLeavesTheDesignUntouched) {
  const std::string initial = TestFile("initial.def");
  // Changes the first match only, so the blanks around a number are part of the pattern to hit the
  // right one. The pattern must occur in the file: with no match, replace throws. The new text
  // need not keep the print zones, because values are read free-form.
  auto replaced = [&initial](const std::string& from, const std::string& to) {
    std::string text = initial;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  struct Case {
    const char* name;
    std::string text;
    const char* error;
  };
  // Lines 26 to 29 of the file: layers and shoulder; E, base E, slab cases and base
  // thickness; slab thickness and length; k, Poisson ratio, alpha and spacing.
  const std::string twoLayers = replaced(" 1             1             .5", " 2 1 .5");
  // Edits the two-layer text, because a base modulus of 0 is refused only there; with one layer it
  // reads, as the next test shows.
  auto twoLayersWith = [&twoLayers](const std::string& from, const std::string& to) {
    std::string text = twoLayers;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  const Case cases[] = {
      {"ends early", initial.substr(0, initial.rfind("\r\n", initial.size() - 3) + 2),
       "inputs.def, line 31: the file ends before Base Type"},
      {"empty file", "", "inputs.def, line 1: the file ends before Name of Project"},
      {"text for a number", replaced(" 2500 ", " ADTT "),
       "inputs.def, line 4: expected a number for ADTT at the beginning, found \"ADTT\""},
      {"real for an integer", replaced(" 19 ", " 19.5 "),
       "inputs.def, line 6: expected an integer for Number of Temperature Classes, found "
       "\"19.5\""},
      {"real for an extra count", replaced(" 13 ", " 1.3E+01 "),
       "inputs.def, line 6: expected an integer for Number of Positive Classes, found "
       "\"1.3E+01\""},
      {"too many classes", replaced(" 19 ", " 41 "),
       "inputs.def, line 6: Number of Temperature Classes must be 1 to 40, found 41"},
      {"design life above 50", replaced(" 20 ", " 51 "),
       "inputs.def, line 2: Design Life must be above 0 and at most 50 years, found 51"},
      {"negative design life", replaced(" 20 ", "-5 "),
       "inputs.def, line 2: Design Life must be above 0 and at most 50 years, found -5"},
      {"slab length 0", replaced(" 7             144 ", " 7 0 "),
       "inputs.def, line 28: Slab Length must be above 0, found 0"},
      {"slab thickness 0", replaced(" 7             144 ", " 0 144 "),
       "inputs.def, line 28: Thickness of the Slab must be above 0, found 0"},
      {"negative slab thickness", replaced(" 7             144 ", "-7 144 "),
       "inputs.def, line 28: Thickness of the Slab must be above 0, found -7"},
      {"concrete modulus 0", replaced(" 4000000 ", " 0 "),
       "inputs.def, line 27: Elastic Modulus of the Concrete must be above 0, found 0"},
      {"k 0", replaced(" 200           .15", " 0 .15"),
       "inputs.def, line 29: Modulus of Subgrade Support must be above 0, found 0"},
      {"negative k", replaced(" 200           .15", "-50 .15"),
       "inputs.def, line 29: Modulus of Subgrade Support must be above 0, found -50"},
      {"base modulus 0 under two layers", twoLayersWith(" 1000000 ", " 0 "),
       "inputs.def, line 27: Elastic Modulus of the Base must be above 0 in a two-layer system, "
       "found 0"},
      {"Poisson ratio 1", replaced(" .15 ", " 1 "),
       "inputs.def, line 29: Poisson Ratio must be above -1 and below 1, found 1"},
      {"Poisson ratio -1.5", replaced(" .15 ", " -1.5 "),
       "inputs.def, line 29: Poisson Ratio must be above -1 and below 1, found -1.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EngineInput design = InitialDesign();
    // Neither the name nor the 650 below matches the file, which has an empty name and 700. A read
    // that stored its first lines before failing further on would therefore be noticed.
    design.ProjectName = "kept";
    design.ModulusOfRupture = 650.0f;
    const EngineInput before = design;
    std::string error;
    EXPECT_FALSE(ReadDesignFile(c.text, "inputs.def", &design, &error));
    EXPECT_EQ(c.error, error);
    EXPECT_EQ(before, design);
  }
}

TEST(ReadDesignFile, ValuesTheEngineAcceptsStayReadable) {
  const std::string initial = TestFile("initial.def");
  struct Case {
    const char* name;
    const char* from;
    const char* to;
  };
  // These values mark the reader's limits, which are wider than the screens': a Poisson ratio of
  // .6 reads although the screen bound is 0.5, and so does a base modulus of 0 although that bound
  // starts at 10000.
  const Case cases[] = {
      {"base thickness 0", " 1             8 ", " 1 0 "},
      {"base modulus 0 under one layer", " 1000000 ", " 0 "},
      {"fatigue model 3", " 3000          1 ", " 3000 3 "},
      {"any base type", " 1             0             1             50", " 9 0 1 50"},
      {"Poisson ratio 0.6", " .15 ", " .6 "},
      {"Poisson ratio just below 1", " .15 ", " .9999 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = initial;
    const size_t at = text.find(c.from);
    // Stops at a pattern that is not in the file, before replace is called with a position past
    // the end.
    ASSERT_NE(std::string::npos, at);
    text.replace(at, std::string(c.from).size(), c.to);
    EngineInput design = InitialDesign();
    std::string error;
    EXPECT_TRUE(ReadDesignFile(text, "inputs.def", &design, &error)) << error;
  }
}

TEST(ReadDesignFile, OtherSlabCasesAreNamedByNumber) {
  EngineInput saved = InitialDesign();
  saved.SlabCaseCount = 2;
  saved.SlabThickness[2] = 8.0f;
  saved.SlabLength[2] = -1.0f;
  EngineInput read = InitialDesign();
  std::string error;
  EXPECT_FALSE(ReadDesignFile(DesignFileText(saved), "two.def", &read, &error));
  EXPECT_EQ("two.def, line 29: Slab Length (slab case 2) must be above 0, found -1", error);
}

// Every seed of the fuzz corpus gives a design that saves and reads back as the same text,
// or a one-line message naming a line, with the design untouched.
TEST(ReadDesignFile, FuzzSeedsKeepTheReadersContract) {
  int count = 0;
  for (const auto& seed : common::FuzzSeeds(VORLANE_TESTDATA, "design_files", VORLANE_SOURCE)) {
    SCOPED_TRACE(seed.string());
    ASSERT_TRUE(std::filesystem::is_regular_file(seed));
    ++count;
    const std::string text = FileText(seed);
    const EngineInput before = InitialDesign();
    EngineInput design = before;
    std::string error;
    if (!ReadDesignFile(text, "seed.def", &design, &error)) {
      EXPECT_TRUE(common::IsLineMessage(error, "seed.def", text)) << error;
      EXPECT_EQ(before, design);
      continue;
    }
    const std::string written = DesignFileText(design);
    // Starts from the same design as the first read, so that groups the seed leaves out have equal
    // values in both.
    EngineInput again = before;
    ASSERT_TRUE(ReadDesignFile(written, "seed.def", &again, &error)) << error;
    EXPECT_TRUE(common::IsSameRewrittenText(written, DesignFileText(again)));
  }
  // Without this, an empty list of seeds would pass with nothing checked.
  EXPECT_GT(count, 0);
}

TEST(EquivalencyFactorSource, FollowsTheTrafficMode) {
  struct Case {
    const char* name;
    int32_t trafficMode, spectraGivenAs;
    FactorSource source;
  };
  // The second case has the setting for percentages together with ESAL traffic: the traffic mode
  // decides first and the spectra setting is then ignored.
  const Case cases[] = {
      {"ESALs", 0, 0, FactorSource::One},
      {"ESALs, a stray spectra setting", 0, 1, FactorSource::One},
      {"spectra as percentages", 1, 1, FactorSource::Screen},
      {"spectra as repetitions", 1, 0, FactorSource::Previous},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EngineInput design;
    design.TrafficMode = c.trafficMode;
    design.SpectraGivenAs = c.spectraGivenAs;
    EXPECT_EQ(c.source, EquivalencyFactorSource(design));
  }
}

// A run that asks nobody takes the factor the screens give after start-up, the factor
// screen accepted with its defaults (0.7531 for the start-up spectra, as the screen shows).
TEST(StartUpEquivalencyFactor, OneDefaultsOrZeroByTheTraffic) {
  struct Case {
    const char* name;
    int32_t trafficMode, spectraGivenAs;
    float factor;
  };
  const Case cases[] = {
      {"ESALs", 0, 1, 1.0f},
      {"spectra as percentages", 1, 1, 0.7531f},
      {"spectra as repetitions", 1, 0, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EngineInput design = StartUpInput();
    design.TrafficMode = c.trafficMode;
    design.SpectraGivenAs = c.spectraGivenAs;
    // The tolerance is half a unit of the fourth decimal, so a factor from 0.75305 to 0.75315
    // matches the 0.7531 shown on the screen.
    EXPECT_NEAR(c.factor, StartUpEquivalencyFactor(design), 5e-5f);
  }
}

TEST(AnalysisInputText, GroupOneInPrintZonesThenTheDesignFileText) {
  struct Case {
    const char* name;
    float factor;
    int crackingMode;
    const char* groupOne;  // the first line, by hand: zones at columns 1, 15 and 29
  };
  // A longer factor uses up blanks of its own zone: 1.125 is followed by 9 blanks where 1 has 13,
  // and the next number stays in the same column.
  const Case cases[] = {
      {"ESAL traffic, transverse", 1.0f, 2, " 1             0             2 \r\n"},
      {"ESAL traffic, longitudinal", 1.0f, 1, " 1             0             1 \r\n"},
      {"a factor from the screen", 1.125f, 2, " 1.125         0             2 \r\n"},
  };
  EngineInput design = StartUpInput();
  design.TraceFlag = 1;  // the run never asks for a trace file
  // Neither this 7 nor the trace flag of 1 may appear in the text, as group 1 takes the cracking
  // mode passed in and a trace flag of 0.
  design.CrackingMode = 7;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string text = AnalysisInputText(design, c.factor, c.crackingMode);
    // The unchanged design serves for the expected text, since DesignFileText leaves out group 1,
    // where the run's copy differs.
    EXPECT_EQ(c.groupOne + DesignFileText(design), text);
  }
}

// The sample designs that come with the package read without a message and are written back
// byte for byte, so each is a design file as Save Input Data makes it.
TEST(ReadDesignFile, TheSampleDesignsReadAndWriteBackUnchanged) {
  const std::filesystem::path examples = std::filesystem::path(VORLANE_SOURCE) / "examples";
  int samples = 0;
  for (const auto& entry : std::filesystem::directory_iterator(examples)) {
    if (entry.path().extension() != ".def") {
      continue;
    }
    SCOPED_TRACE(entry.path().filename().string());
    ++samples;
    const std::string text = FileText(entry.path());
    EngineInput design = InitialDesign();
    std::string error;
    ASSERT_TRUE(ReadDesignFile(text, entry.path().filename().string(), &design, &error)) << error;
    EXPECT_EQ(text, DesignFileText(design));
  }
  // Guards against a folder without design files, for which the loop would check nothing.
  EXPECT_GE(samples, 2);
}

}  // namespace
}  // namespace models
