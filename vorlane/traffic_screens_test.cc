// The traffic screens on the in-memory console with scripted keys; the file tests run in a
// temporary folder.
#include "vorlane/traffic_screens.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/test_files.h"
#include "models/design_files.h"
#include "models/equivalency_factors.h"
#include "toolkit/recording_console.h"
#include "vorlane/axle_loads.h"
#include "vorlane/design_test_console.h"

namespace vorlane {
namespace {

using toolkit::KeyDown;
using toolkit::KeyPgDn;
using toolkit::KeyShiftTab;
using toolkit::RecordingConsole;

const std::string Esc(1, toolkit::KeyEsc);
const std::string Tab(1, toolkit::KeyTab);
const std::string SumMessage = "Load level percentages add to ";

// A file name typed over the 12 cells of the name field.
std::string NameKeys(const std::string& name) { return name + std::string(12 - name.size(), ' '); }

// The text on screen n at (row, column), as long as `expected`.
std::string At(const RecordingConsole& console, size_t n, int row, int column,
               const std::string& expected) {
  return console.TextAt(n, row, column, expected.size());
}

// True when `text` stands anywhere on `row` of screen n.
bool Has(const RecordingConsole& console, size_t n, int row, const std::string& text) {
  return console.RowAt(n, row).find(text) != std::string::npos;
}

// The number of screens on which `text` stands on `row`.
size_t ScreensWith(const RecordingConsole& console, int row, const std::string& text) {
  size_t count = 0;
  for (size_t n = 0; n < console.Screens.size(); ++n) {
    count += console.RowAt(n, row).find(text) != std::string::npos ? 1 : 0;
  }
  return count;
}

TEST(ShowTrafficData, EsalModeGoesStraightToTheFiveFieldForm) {
  VorlaneState state = DesignState();  // yearly k, a temperature distribution
  RecordingConsole console;
  console.Type("\r");    // "\ESAL's      "
  console.Type("2.5 ");  // ESALs in the first year
  console.Type("\r\r");  // to the field start of the third row
  console.Type("60 ");   // daytime percent
  console.PressExtended(KeyPgDn);
  ShowTrafficData(console, state);
  EXPECT_EQ(0, console.Overruns());
  EXPECT_EQ(0u, console.KeysLeft());
  const models::EngineInput& v = state.Design.Values;
  EXPECT_EQ(0, v.TrafficMode);
  EXPECT_EQ(2.5f, v.EsalFirstYear);
  EXPECT_EQ(60.0f, v.DaytimeTruckPercent);
  EXPECT_EQ(40.0f, v.NighttimeTruckPercent);
  // Key 1 is the form's first: five rows from row 18, no sub-menu before it.
  EXPECT_EQ("Average 18 kip ESAL's in first year (millions)   : ",
            At(console, 1, 18, 24, "Average 18 kip ESAL's in first year (millions)   : "));
  EXPECT_EQ("Average 18 kip ESAL's in last year (millions)    : ",
            At(console, 1, 19, 24, "Average 18 kip ESAL's in last year (millions)    : "));
  EXPECT_EQ("Percent Trucks during Daytime                    : ",
            At(console, 1, 20, 24, "Percent Trucks during Daytime                    : "));
  EXPECT_EQ("Standard deviation of lateral distribution (in.) : ",
            At(console, 1, 22, 24, "Standard deviation of lateral distribution (in.) : "));
  EXPECT_EQ(0u, ScreensWith(console, 13, "General Information"));
  // The form area is cleared afterwards.
  EXPECT_EQ(std::string(60, ' '), console.RowText(18).substr(20, 60));
}

TEST(ShowTrafficData, FormShapesAndEsc) {
  struct Case {
    const char* name;
    const char* keys;  // to the general traffic form
    int32_t trafficMode, spectraGivenAs;
    int rows;  // of the form
    const char* firstPrompt;
  };
  const Case cases[] = {
      {"percentage of ADTT", "lpg", 1, 1, 6, "Average Daily Truck Traffic (ADTT) at beginning  : "},
      {"repetitions", "lng", 1, 0, 3, "Percent Trucks during Daytime                    : "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VorlaneState state = DesignState();
    const models::EngineInput before = state.Design.Values;
    RecordingConsole console;
    console.Type(c.keys);
    console.Type("99 ");  // refused later: Esc stores nothing
    console.Press(Esc);   // the form: back to the sub-menu
    console.Press(Esc);   // the sub-menu ends the item
    ShowTrafficData(console, state);
    EXPECT_EQ(0, console.Overruns());
    EXPECT_EQ(c.trafficMode, state.Design.Values.TrafficMode);
    EXPECT_EQ(c.spectraGivenAs, state.Design.Values.SpectraGivenAs);
    models::EngineInput expected = before;
    expected.TrafficMode = c.trafficMode;
    expected.SpectraGivenAs = c.spectraGivenAs;
    EXPECT_EQ(expected, state.Design.Values);
    // Key 3 is the form's first.
    EXPECT_EQ(c.firstPrompt, At(console, 3, 18, 24, c.firstPrompt));
    EXPECT_EQ(205, console.CellOn(3, 18 + c.rows, 24).ch);  // the box's bottom edge
    EXPECT_EQ("Standard deviation", At(console, 3, 17 + c.rows, 24, "Standard deviation"));
  }
}

TEST(ShowTrafficData, MonthlyItemAndRememberedSelection) {
  VorlaneState state = DesignState();
  state.Design.Values.FoundationMode = 2;  // monthly k: the monthly item is offered
  RecordingConsole console;
  console.Type("\r");  // ESALs
  console.Type("m");   // Monthly Truck Distribution
  console.Type("10    ");
  console.PressExtended(KeyPgDn);
  console.Press(Esc);  // the sub-menu
  ShowTrafficData(console, state);
  EXPECT_EQ(0, console.Overruns());
  EXPECT_EQ(10.0f, state.Design.Values.MonthlyTruckPercent[1]);
  EXPECT_EQ(8.333f, state.Design.Values.MonthlyTruckPercent[12]);
  EXPECT_EQ(2.0f, state.TrafficMenuSelection);
  // Key 2 is the monthly form's first: header and the month prompts.
  EXPECT_TRUE(Has(console, 2, 5, " Month     %"));
  EXPECT_EQ("  1       ", At(console, 2, 7, 50, "  1       "));
  EXPECT_EQ(" 12       ", At(console, 2, 18, 50, " 12       "));

  // Next time the bar starts on the monthly item (item 2 on row 15).
  RecordingConsole again;
  again.Type("\r");
  again.Press(Esc);
  ShowTrafficData(again, state);
  EXPECT_EQ(16, again.CellOn(1, 15, 31).ch);
  EXPECT_EQ("General Information", At(again, 1, 13, 33, "General Information"));
}

TEST(ShowAxleLoadDistribution, PercentagesOffByHalfAPercentKeepTheMenu) {
  VorlaneState state = DesignState();
  state.Design.Values.TrafficMode = 1;
  RecordingConsole console;
  // Single axle - dual tire: accept the spacings, level 4 from 22 to 22.5 percent.
  auto editLevelFour = [&console](const char* text) {
    console.Type("d");
    console.PressExtended(KeyPgDn);
    for (int i = 0; i < 3; ++i) {
      console.PressExtended(KeyDown);
    }
    console.Type(Tab + Tab);
    console.Type(text);
    console.PressExtended(KeyPgDn);
  };
  editLevelFour("22.5");
  console.Press(Esc);  // refused: the message, a key, the menu again
  console.Type("x");
  editLevelFour("22  ");
  console.Press(Esc);  // now it may be left
  ShowAxleLoadDistribution(console, state);
  EXPECT_EQ(0, console.Overruns());
  EXPECT_EQ(0u, console.KeysLeft());
  EXPECT_EQ(22.0f, state.Design.Values.LevelPercent[1][4]);
  const size_t message = console.FirstScreenWith(SumMessage);
  ASSERT_LT(message, console.Screens.size());
  EXPECT_EQ(SumMessage + " 100.50", console.TextAt(message, 21, 14, 37));
  EXPECT_TRUE(console.CellOn(message, 21, 14).blink);
  EXPECT_EQ("Enter any key to continue", At(console, message, 25, 28, "Enter any key to continue"));
  EXPECT_EQ(1u, ScreensWith(console, 21, SumMessage));
  // After the key the menu is back, the message gone.
  EXPECT_TRUE(Has(console, message + 1, 11, "Axle Load Distribution"));
  EXPECT_FALSE(Has(console, message + 1, 21, SumMessage));
}

TEST(ShowAxleLoadDistribution, RepetitionsAreNeverChecked) {
  VorlaneState state = DesignState();
  state.Design.Values.TrafficMode = 1;
  state.Design.Values.SpectraGivenAs = 0;
  state.Design.Values.LevelPercent[1][4] = 50.0f;
  RecordingConsole console;
  console.Press(Esc);
  ShowAxleLoadDistribution(console, state);
  EXPECT_EQ(0, console.Overruns());
  EXPECT_EQ(console.Screens.size(), console.FirstScreenWith(SumMessage));
}

TEST(ShowAxleLoadDistribution, LevelRowsSpacingsAndBounds) {
  VorlaneState state = DesignState();
  models::EngineInput& v = state.Design.Values;
  v.TrafficMode = 1;
  v.SpectraGivenAs = 0;  // repetitions: 1 and 1 thousand for the single tire levels
  RecordingConsole console;
  console.Type("s");
  console.PressExtended(KeyPgDn);  // the one spacing, as offered
  // Level 2: repetitions 0, so it disappears.
  console.PressExtended(KeyDown);
  console.Type(Tab + Tab + "0");
  // A new level typed over the end marker on row 3; a pressure of 250 is refused first.
  console.PressExtended(KeyDown);
  console.PressExtended(KeyShiftTab);
  console.PressExtended(KeyShiftTab);
  console.Type("22 -" + Tab + "24 " + Tab + "5  " + Tab + "250");
  console.PressExtended(KeyPgDn);
  console.Type(std::string(3, toolkit::KeyBackspace) + "110");
  console.PressExtended(KeyPgDn);
  // Dual tandem: three spacings with inch marks; transverse 100.
  console.Type("t");
  console.Type("100");
  console.PressExtended(KeyPgDn);
  console.Press(Esc);  // its load level table: kept as it was
  console.Press(Esc);  // leave the menu
  ShowAxleLoadDistribution(console, state);
  EXPECT_EQ(0, console.Overruns());
  EXPECT_EQ(0u, console.KeysLeft());

  ASSERT_EQ(2, v.LevelCount[0]);
  EXPECT_EQ(18.0f, v.LevelLowerLoad[0][1]);
  EXPECT_EQ(20.0f, v.LevelLoad[0][1]);
  EXPECT_EQ(1.0f, v.LevelRepetitions[0][1]);
  EXPECT_EQ(22.0f, v.LevelLowerLoad[0][2]);
  EXPECT_EQ(24.0f, v.LevelLoad[0][2]);
  EXPECT_EQ(5.0f, v.LevelRepetitions[0][2]);
  EXPECT_EQ(110.0f, v.LevelTirePressure[0][2]);
  EXPECT_EQ(100.0f, v.TransverseSpacing[2]);
  EXPECT_EQ(12.0f, v.DualSpacing[2]);
  EXPECT_EQ(models::StartUpInput().LevelLoad[2], v.LevelLoad[2]);

  // The single tire: one spacing field with its inch mark, then the table with its
  // repetition headers, the two levels and the end marker (key 2 is the table's first).
  EXPECT_EQ("Transverse Wheel Spacing  : 88\"",
            At(console, 1, 2, 48, "Transverse Wheel Spacing  : 88\""));
  EXPECT_FALSE(Has(console, 1, 3, "Spacing in Dual Wheels"));
  EXPECT_TRUE(Has(console, 2, 6, "Load   Expected    Tire    "));
  EXPECT_TRUE(Has(console, 2, 8, "(kips)  (1000's)   (psi)   "));
  EXPECT_EQ("18 - 20  1         100    ", At(console, 2, 10, 53, "18 - 20  1         100    "));
  EXPECT_EQ("20 - 22  1         100    ", At(console, 2, 11, 53, "20 - 22  1         100    "));
  EXPECT_EQ("~~~  ~~~ ~~~       ~~~    ", At(console, 2, 12, 53, "~~~  ~~~ ~~~       ~~~    "));
  // The refused pressure names its bounds.
  const size_t refused = console.FirstScreenWith(" Value must be between  0 and  200");
  EXPECT_LT(refused, console.Screens.size());
  // The tandem's spacings.
  const size_t tandem = console.FirstScreenWith("Longitudinal Wheel Spacing: 48\"");
  ASSERT_LT(tandem, console.Screens.size());
  EXPECT_EQ("Spacing in Dual Wheels    : 12\"",
            At(console, tandem, 3, 48, "Spacing in Dual Wheels    : 12\""));
}

TEST(ShowAxleLoadDistribution, MoreLevelsThanTheTableShowsAreKept) {
  VorlaneState state = DesignState();
  models::EngineInput& v = state.Design.Values;
  v.TrafficMode = 1;
  v.LevelCount[2] = 20;
  for (int j = 11; j <= 20; ++j) {
    v.LevelLowerLoad[2][j] = 5.0f * static_cast<float>(j - 1);
    v.LevelLoad[2][j] = 5.0f * static_cast<float>(j);
    v.LevelPercent[2][j] = 0.0f;
    v.LevelTirePressure[2][j] = 100.0f;
  }
  v.LevelPercent[2][20] = 0.5f;
  v.LevelPercent[2][10] = 0.1f - 0.5f;  // still adds up to 100 (not checked by the grid)
  const models::EngineInput before = v;
  RecordingConsole console;
  console.Type("t");
  console.PressExtended(KeyPgDn);
  console.PressExtended(KeyPgDn);  // the table, as shown
  console.Press(Esc);
  ShowAxleLoadDistribution(console, state);
  EXPECT_EQ(0, console.Overruns());
  // Levels 11 to 14 have a percentage of 0: dropped; 15 to 20 were not shown: kept.
  ASSERT_EQ(16, v.LevelCount[2]);
  for (int j = 15; j <= 20; ++j) {
    EXPECT_EQ(before.LevelLoad[2][j], v.LevelLoad[2][j - 4]) << j;
  }
  EXPECT_EQ(0.5f, v.LevelPercent[2][16]);
  EXPECT_EQ(" 6 more levels not shown ", At(console, 2, 24, 52, " 6 more levels not shown "));
}

TEST(ShowAxleLoadDistribution, SaveAndReadBackThroughTheFiles) {
  ScratchDir dir;
  ASSERT_TRUE(dir.Ready());
  VorlaneState state = DesignState();
  RecordingConsole console;
  // Load spectra in percentage of ADTT, the axle load distribution, saved as MY.AXL.
  console.Type("lpa");
  console.Type("v" + NameKeys("my.axl") + "\r");
  ShowTrafficData(console, state);
  EXPECT_EQ(0, console.Overruns());
  EXPECT_EQ("my.axl", state.AxleLoadFileName);
  const std::string saved = common::ReadText("my.axl");
  EXPECT_EQ(common::ReadText(std::filesystem::path(VORLANE_SOURCE) / "data/SPECTRA.AXL"), saved);
  EXPECT_EQ("File Name : ", At(console, 4, 16, 55, "File Name : "));

  // A distribution given as repetitions, read back: the name offered is the one used last.
  models::EngineInput other = state.Design.Values;
  other.SpectraGivenAs = 0;
  other.LevelCount = {1, 0, 0, 0};
  other.LevelRepetitions[0][1] = 300.0f;
  common::WriteText("my.axl", AxleLoadFileText(other));
  RecordingConsole reading;
  reading.Type("f\r");
  reading.Press(Esc);
  ShowAxleLoadDistribution(reading, state);
  EXPECT_EQ(0, reading.Overruns());
  EXPECT_EQ("File Name : my.axl", At(reading, 1, 15, 55, "File Name : my.axl"));
  const models::EngineInput& v = state.Design.Values;
  EXPECT_EQ(0, v.SpectraGivenAs);
  EXPECT_EQ(1, v.LevelCount[0]);
  EXPECT_EQ(300.0f, v.LevelRepetitions[0][1]);
  EXPECT_EQ(models::StartUpInput().LevelPercent, v.LevelPercent);
  EXPECT_EQ(AxleLoadFileText(other), AxleLoadFileText(v));
  // A design saved now holds the spectra after group 6: the level counts, the one level
  // (upper load, percentage, pressure, repetitions, lower load), the spacings of types 1..3.
  const std::string design = models::DesignFileText(state.Design.Values);
  EXPECT_NE(std::string::npos,
            design.find(" .8            1.2           1             3             0 \r\n"
                        " 1             0             0             0 \r\n"
                        " 20            .05           100           300           18 \r\n"
                        " 88            12            48 \r\n"))
      << design;
}

TEST(ShowAxleLoadDistribution, BadFilesAskForTheNameAgain) {
  struct Case {
    const char* name;
    const char* item;      // "f" read, "v" save
    const char* fileName;  // typed
    const char* message;
  };
  const Case cases[] = {
      {"missing file", "f", "none.axl", "File Not Found"},
      {"bad name", "f", "a*b.axl", "Bad File Name"},
      {"a folder to read", "f", "dir.axl", "Cannot read dir.axl ("},
      {"a file cut short", "f", "short.axl",
       "short.axl, line 3: the file ends before the lower load of level 2"},
      {"a flag of 2", "f", "flag.axl",
       "flag.axl, line 1: the percentage flag must be 1 (percentages) or 0"},
      {"a folder of the name", "v", "dir.axl", "Cannot write dir.axl ("},
      {"a bad name to save", "v", "a?.axl", "Bad File Name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDir dir;
    ASSERT_TRUE(dir.Ready());
    common::WriteText("short.axl", "0 2 0 0 1\r\n0 5 50 100\r\n");
    common::WriteText("flag.axl", "0 0 0 0 2\r\n");
    std::filesystem::create_directory("dir.axl");
    VorlaneState state = DesignState();
    state.Design.Values.TrafficMode = 1;
    const DesignData before = state.Design;
    RecordingConsole console;
    console.Type(c.item + NameKeys(c.fileName) + "\r");
    console.Type("x");   // the message's key
    console.Press(Esc);  // the name form, asked again: back to the menu
    console.Press(Esc);  // leave the menu
    ShowAxleLoadDistribution(console, state);
    EXPECT_EQ(0, console.Overruns());
    EXPECT_EQ(0u, console.KeysLeft());
    EXPECT_EQ(before, state.Design);
    const size_t shown = console.FirstScreenWith(c.message);
    ASSERT_LT(shown, console.Screens.size());
    // The next key is the name form's, asked again with the name typed.
    ASSERT_LT(shown + 1, console.Screens.size());
    EXPECT_EQ(54u, console.RowAt(shown + 1, std::string(c.item) == "f" ? 15 : 16)
                       .find("File Name : " + std::string(c.fileName)));
  }
}

TEST(ShowAxleLoadDistribution, SaveWithPercentagesOffWritesNothing) {
  ScratchDir dir;
  ASSERT_TRUE(dir.Ready());
  VorlaneState state = DesignState();
  state.Design.Values.LevelPercent[3][1] = 1.0f;
  RecordingConsole console;
  state.Design.Values.TrafficMode = 1;
  console.Type("v");
  console.Type("x");  // the message's key; the name is never asked
  console.Press(Esc);
  console.Type("x");
  // The tridem's first level back to .05: now it may be left.
  console.Type("r");
  console.PressExtended(KeyPgDn);
  console.Type(Tab + Tab + ".05 ");
  console.PressExtended(KeyPgDn);
  console.Press(Esc);
  ShowAxleLoadDistribution(console, state);
  EXPECT_EQ(0, console.Overruns());
  EXPECT_EQ(2u, ScreensWith(console, 21, SumMessage + " 100.95"));
  EXPECT_EQ(console.Screens.size(), console.FirstScreenWith("File Name : "));
  EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

TEST(AxleLoadEquivalencyFactor, DefaultAndUnchangedKeyboardFactorsAgree) {
  VorlaneState state = DesignState();
  state.Design.Values.TrafficMode = 1;
  const models::EngineInput& v = state.Design.Values;
  const float expected = models::MeanEquivalencyFactor(v, models::DefaultLevelFactors(v));
  EXPECT_NEAR(0.7531f, expected, 5e-5f);

  RecordingConsole defaults;
  defaults.Type("\r");
  EXPECT_EQ(expected, AxleLoadEquivalencyFactor(defaults, state));
  EXPECT_EQ(0, defaults.Overruns());
  EXPECT_TRUE(Has(defaults, 0, 19, "Axle Load Equivalency Factors"));

  RecordingConsole keyboard;
  keyboard.Type("k");
  for (int t = 0; t < 4; ++t) {
    keyboard.PressExtended(KeyPgDn);
  }
  EXPECT_EQ(expected, AxleLoadEquivalencyFactor(keyboard, state));
  EXPECT_EQ(0, keyboard.Overruns());
  // The single-axle form: two levels, last row 23, box to row 24 (key 1 is its first).
  EXPECT_TRUE(Has(keyboard, 1, 18, "SINGLE AXLE"));
  EXPECT_TRUE(Has(keyboard, 1, 19, "Load Level   Axle Load"));
  EXPECT_TRUE(Has(keyboard, 1, 20, "  (kips)    Eq. Factor"));
  EXPECT_EQ("   0 - 20   1.57      ", At(keyboard, 1, 22, 57, "   0 - 20   1.57      "));
  EXPECT_EQ("  20 - 22   2.34      ", At(keyboard, 1, 23, 57, "  20 - 22   2.34      "));
  EXPECT_TRUE(Has(keyboard, 2, 11, "DUAL AXLE"));  // nine levels: the box from row 10
  EXPECT_EQ("   0 - 3    2E-04     ", At(keyboard, 2, 15, 57, "   0 - 3    2E-04     "));
  EXPECT_EQ("   3 - 6    .01       ", At(keyboard, 2, 16, 57, "   3 - 6    .01       "));
}

TEST(AxleLoadEquivalencyFactor, TypedFactorsEscAndPages) {
  VorlaneState state = DesignState();
  models::EngineInput& v = state.Design.Values;
  v.TrafficMode = 1;
  // One single-tire level of 98 to 100 kips, beyond the table: 67.8 x 2^4 = 1084.8.
  v.LevelCount = {1, 0, 20, 0};
  v.LevelLowerLoad[0][1] = 98.0f;
  v.LevelLoad[0][1] = 100.0f;
  v.LevelPercent[0][1] = 10.0f;
  for (int j = 1; j <= 20; ++j) {
    v.LevelLoad[2][j] = 4.0f * static_cast<float>(j);
    v.LevelPercent[2][j] = 4.5f;
  }
  const models::LevelFactors defaults = models::DefaultLevelFactors(v);
  RecordingConsole console;
  console.Type("k");
  console.Press(Esc);  // the first form: back to the menu
  console.Type("k");
  console.PressExtended(KeyPgDn);  // 1084.8 accepted as offered (bound 2000)
  console.PressExtended(KeyPgDn);  // tandem levels 1 to 18
  console.Type("2        ");       // tandem level 19 (80 kips, L = 38: 50.1) typed as 2
  console.PressExtended(KeyPgDn);
  const float factor = AxleLoadEquivalencyFactor(console, state);
  EXPECT_EQ(0, console.Overruns());
  models::LevelFactors typed = defaults;
  typed[2][19] = 2.0f;
  EXPECT_EQ(models::MeanEquivalencyFactor(v, typed), factor);
  EXPECT_NEAR(1084.8f, defaults[0][1], 0.01f);
  // The tandem in two pages: 18 rows from row 6, then 2 rows from row 22.
  EXPECT_LT(0u, ScreensWith(console, 2, "DUAL TANDEM AXLE"));
  EXPECT_LT(0u, ScreensWith(console, 18, "DUAL TANDEM AXLE"));
  const size_t second = console.FirstScreenWith("  72 - 76");
  ASSERT_LT(second, console.Screens.size());
  EXPECT_EQ("  72 - 76   50.1      ", At(console, second, 22, 57, "  72 - 76   50.1      "));
  EXPECT_EQ("  76 - 80   62.5      ", At(console, second, 23, 57, "  76 - 80   62.5      "));

  RecordingConsole cancelled;
  cancelled.Press(Esc);
  EXPECT_EQ(0.0f, AxleLoadEquivalencyFactor(cancelled, state));
}

TEST(ShowLoadSpectraOverview, ShowsAllTypesAndChecksThePercentages) {
  VorlaneState state = DesignState();
  state.Design.Values.TrafficMode = 1;
  const DesignData before = state.Design;
  RecordingConsole console;
  // Level 4 of the dual tire (column 4, grid row 4) to 22.5: refused by the check.
  console.PressExtended(KeyDown);
  console.PressExtended(KeyDown);
  console.PressExtended(KeyDown);
  console.Type(Tab + Tab + Tab + "22.5");
  console.PressExtended(KeyPgDn);
  console.Type("x");
  // Shown again with 22.5; put back to 22 and accept.
  console.PressExtended(KeyDown);
  console.PressExtended(KeyDown);
  console.PressExtended(KeyDown);
  console.Type(Tab + Tab + Tab + "22  ");
  console.PressExtended(KeyPgDn);
  ShowLoadSpectraOverview(console, state);
  EXPECT_EQ(0, console.Overruns());
  EXPECT_EQ(0u, console.KeysLeft());
  EXPECT_EQ(before, state.Design);

  EXPECT_EQ("Load Level (kips)       % of total",
            At(console, 0, 2, 9, "Load Level (kips)       % of total"));
  EXPECT_EQ("(1 Tire) Single Axle (2 Tires)",
            At(console, 0, 3, 5, "(1 Tire) Single Axle (2 Tires)"));
  EXPECT_EQ("Dual Tandem", At(console, 0, 3, 42, "Dual Tandem"));
  EXPECT_EQ("Tridem Axle", At(console, 0, 3, 60, "Tridem Axle"));
  EXPECT_EQ(204, console.CellOn(0, 4, 3).ch);
  EXPECT_EQ(185, console.CellOn(0, 4, 78).ch);
  EXPECT_EQ("18 - 20  .05      0 - 3    2.7      0 - 5    .7       0 - 20   .05     ",
            console.TextAt(0, 5, 5, 71));
  // The end markers: single tire after 2 levels, tridem after 8, dual tire after 9.
  EXPECT_EQ("~~~~~~~~ ~~~~~~~~", At(console, 0, 7, 5, "~~~~~~~~ ~~~~~~~~"));
  EXPECT_EQ("24 - 27  .1       40 - 45  .6       ~~~~~~~~ ~~~~~~~~",
            At(console, 0, 13, 23, "24 - 27  .1       40 - 45  .6       ~~~~~~~~ ~~~~~~~~"));
  EXPECT_EQ("~~~~~~~~ ~~~~~~~~ 45 - 50  .1       ",
            At(console, 0, 14, 23, "~~~~~~~~ ~~~~~~~~ 45 - 50  .1       "));
  const size_t message = console.FirstScreenWith(SumMessage);
  ASSERT_LT(message, console.Screens.size());
  EXPECT_EQ(SumMessage + " 100.50", console.TextAt(message, 10, 14, 37));
  // The message stands alone on its row: no grid text runs on from its number.
  EXPECT_EQ(std::string(28, ' '), console.TextAt(message, 10, 51, 28));
  EXPECT_EQ("22.5    ", At(console, message + 1, 8, 32, "22.5    "));
}

// A three-row spacing form ends on the table's top row: the part of its bottom edge left of
// the table is put back, cell for cell, when the table comes.
TEST(ShowAxleLoadDistribution, NothingOfTheSpacingFormStandsLeftOfTheTable) {
  VorlaneState state = DesignState();
  state.Design.Values.TrafficMode = 1;
  RecordingConsole console;
  console.SetColour(2, 3);
  console.Locate(5, 40);
  console.Print("abcdefghij");
  console.Type("t");
  console.PressExtended(KeyPgDn);  // the spacings as they are
  console.Press(Esc);              // the table
  console.Press(Esc);              // the menu
  ShowAxleLoadDistribution(console, state);
  const size_t spacings = console.FirstScreenWith("Longitudinal Wheel Spacing");
  const size_t table = console.FirstScreenWith("Pressure");
  ASSERT_LT(table, console.Screens.size());
  EXPECT_EQ(200, console.CellOn(spacings, 5, 45).ch) << "the form's corner, while it is edited";
  for (int c = 45; c <= 49; ++c) {
    const toolkit::Cell& cell = console.CellOn(table, 5, c);
    EXPECT_EQ(static_cast<uint8_t>("fghij"[c - 45]), cell.ch) << "column " << c;
    EXPECT_EQ(2, cell.fg);
    EXPECT_EQ(3, cell.bg);
  }
}

TEST(ShowLoadSpectraOverview, RepetitionsAndEsc) {
  VorlaneState state = DesignState();
  models::EngineInput& v = state.Design.Values;
  v.TrafficMode = 1;
  v.SpectraGivenAs = 0;
  const DesignData before = state.Design;
  RecordingConsole console;
  console.Type(Tab + "0       ");  // dropped on acceptance, but Esc keeps the levels
  console.Press(Esc);
  ShowLoadSpectraOverview(console, state);
  EXPECT_EQ(0, console.Overruns());
  EXPECT_EQ(before, state.Design);
  EXPECT_EQ("Load Level (kips)   Expected Repetitions in Design Period (1000's)",
            console.TextAt(0, 2, 9, 66));
  EXPECT_EQ("18 - 20  1        0 - 3    54       0 - 5    14       0 - 20   1       ",
            console.TextAt(0, 5, 5, 71));

  // Accepted, the first single-tire level goes and the second moves up.
  RecordingConsole accepting;
  accepting.Type(Tab + "0       ");
  accepting.PressExtended(KeyPgDn);
  ShowLoadSpectraOverview(accepting, state);
  EXPECT_EQ(0, accepting.Overruns());
  ASSERT_EQ(1, v.LevelCount[0]);
  EXPECT_EQ(20.0f, v.LevelLowerLoad[0][1]);
  EXPECT_EQ(22.0f, v.LevelLoad[0][1]);
  EXPECT_EQ(100.0f, v.LevelTirePressure[0][1]);
}

}  // namespace
}  // namespace vorlane
