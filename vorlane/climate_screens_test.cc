// The climate screens on the in-memory console with scripted keys; the station tables are
// small files written into a temporary folder.
#include "vorlane/climate_screens.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/test_files.h"
#include "models/design_files.h"
#include "toolkit/monkey_console.h"
#include "toolkit/recording_console.h"
#include "vorlane/climate_tables.h"
#include "vorlane/design_file_screens.h"
#include "vorlane/design_test_console.h"

namespace vorlane {
namespace {

using common::WriteText;
using toolkit::KeyDown;
using toolkit::KeyPgDn;
using toolkit::KeyTab;
using toolkit::KeyUp;
using toolkit::RecordingConsole;

// A string of one character, not a char, so that it can stand in a list of keys and go to Press as
// one whole key.
const std::string Esc(1, toolkit::KeyEsc);

// Keys from the "Temp. Differential" menu to the station list: Yearly Distribution, File.
constexpr const char* ToStationList = "df";

// The classes in use start at index 1, so slot 0 is skipped and the range ends after
// TemperatureClassCount entries. Values left in later slots by an earlier distribution therefore
// do not take part in a comparison.
std::vector<float> Differentials(const models::EngineInput& v) {
  // The braces hold two iterators, which do not convert to float, so they select the range
  // constructor and not a list of two numbers.
  return {v.ClassDifferential.begin() + 1,
          v.ClassDifferential.begin() + 1 + v.TemperatureClassCount};
}
// Same range as Differentials, so entry i of the two vectors belongs to the same class.
std::vector<float> Frequencies(const models::EngineInput& v) {
  return {v.ClassFrequency.begin() + 1, v.ClassFrequency.begin() + 1 + v.TemperatureClassCount};
}

// The last screen, where the keys ran out.
size_t Last(const RecordingConsole& console) { return console.Screens.size() - 1; }

// Three thicknesses and three frequency columns give a menu of three items. The cases leave it by
// Enter, by a hot letter and by Esc, and then check that slab and frequencies come from the same
// choice: item 2 is 10 inches with .2, .3, .3, .2.
TEST(ReadStationTable, ThicknessMenuPicksTheColumnAndTheSlab) {
  ScratchDir dir;
  // The tables are written and looked up by bare name, so without the scratch folder the rest of
  // the test would work on files elsewhere.
  ASSERT_TRUE(dir.Ready());
  // The latitude line has a number with a decimal point but is no class: the expected classes
  // begin at -6. The frequencies differ from column to column, so taking the wrong column shows.
  WriteText("CAI.TAB",
            "CAIRO, IL\r\nSlab thickness (inches):  8  10  12\r\nLatitude 37.0\r\n"
            "  -6   .100   .200   .300\r\n  -3   .400   .300   .200\r\n"
            "   0   .300   .300   .250\r\n   3   .200   .200   .250\r\n");
  struct Case {
    const char* name;
    std::vector<std::string> keys;  // at the thickness menu
    float thickness;
    std::vector<float> frequencies;
  };
  const Case cases[] = {
      {"second item", {toolkit::ExtendedKey(KeyDown), "\r"}, 10.0f, {0.2f, 0.3f, 0.3f, 0.2f}},
      {"hot letter of the third", {"2"}, 12.0f, {0.3f, 0.2f, 0.25f, 0.25f}},
      {"Esc takes the highlighted one",
       {toolkit::ExtendedKey(KeyDown), toolkit::ExtendedKey(KeyDown), Esc},
       12.0f,
       {0.3f, 0.2f, 0.25f, 0.25f}},
  };
  // State and console are made anew for each case, so a thickness or distribution stored by one
  // case cannot satisfy the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VorlaneState state = DesignState();
    RecordingConsole console;
    console.Type(ToStationList);
    console.Type("\r");  // CAIRO, IL
    for (const std::string& key : c.keys) {
      console.Press(key);
    }
    TemperatureDifferentialInput(console, state);
    // Guards the key script from one side: the screens must not ask for more keys than were typed.
    // An extra prompt fails here even when the stored values are right.
    EXPECT_EQ(0, console.Overruns());
    const models::EngineInput& v = state.Design.Values;
    EXPECT_EQ(3, v.TemperatureMode);
    EXPECT_EQ(c.thickness, v.SlabThickness[1]);
    EXPECT_EQ("CAI.TAB", state.Design.ClimateFileName);
    EXPECT_EQ((std::vector<float>{-6.0f, -3.0f, 0.0f, 3.0f}), Differentials(v));
    EXPECT_EQ(c.frequencies, Frequencies(v));
    // The two sides split at 0 and the class at 0 counts with the positive ones: -6 and -3 against
    // 0 and 3.
    EXPECT_EQ(2, v.NegativeClassCount);
    EXPECT_EQ(2, v.PositiveClassCount);

    // The menu: three items under its title, the box closed after the third.
    const size_t menu = console.FirstScreenWith("Slab Thickness");
    // FirstScreenWith gives the number of screens when the text never appears, so this must hold
    // before menu is used as an index.
    ASSERT_LT(menu, console.Screens.size());
    EXPECT_EQ("   8 inch", console.TextAt(menu, 18, 65, 9));
    EXPECT_EQ("  10 inch", console.TextAt(menu, 19, 65, 9));
    EXPECT_EQ("  12 inch", console.TextAt(menu, 20, 65, 9));
    // The box ends on the row after the last item: three items from row 18 put its bottom edge on
    // row 21.
    EXPECT_EQ(200, console.CellOn(menu, 21, 60).ch);
    EXPECT_EQ(5, console.CellOn(menu, 18, 65).bg);
    // The station list and the menu are cleared.
    EXPECT_EQ(std::string(35, ' '), console.RowText(16).substr(45, 35));
  }
}

// The number of items is the smaller of the thickness count and the column count, since an item
// needs both a slab value and a column to read. A menu appears from two items on. With one
// thickness its value is stored unasked; with none SlabThickness[1] is left alone.
TEST(ReadStationTable, MenuHasAsManyItemsAsThicknessesAndColumnsAllow) {
  ScratchDir dir;
  ASSERT_TRUE(dir.Ready());
  struct Case {
    const char* name;
    const char* table;
    int items;        // 0: no menu
    float thickness;  // after Enter on the first item, from 7 at start-up
    float frequency;  // of the first class kept
  };
  // Traced: 2 thicknesses and 3 columns give min 2, as do 3 and 2; 1 and 2 give 1, so no menu but
  // a slab of 9; 0 and 2 give 0, so no menu and the slab stays 7.
  const Case cases[] = {
      {"two thicknesses, three columns", "S\nT 8 10\n0 .6 .7 .8\n3 .4 .3 .2\n", 2, 8.0f, 0.6f},
      {"three thicknesses, two columns", "S\nT 8 10 12\n0 .6 .7\n3 .4 .3\n", 2, 8.0f, 0.6f},
      {"one thickness: its column, no menu", "S\nT 9\n0 .6 .7\n3 .4 .3\n", 0, 9.0f, 0.6f},
      {"no thickness: the first column, the slab as it was", "S\n0 .6 .7\n3 .4 .3\n", 0, 7.0f,
       0.6f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case overwrites the same file, because Enter on the freshly shown list picks the first
    // station and that one reads CAI.TAB.
    WriteText("CAI.TAB", c.table);
    VorlaneState state = DesignState();
    RecordingConsole console;
    console.Type(ToStationList);
    console.Type("\r");
    // The second Enter is typed for the thickness menu. Where no menu is expected it is left out,
    // so a menu shown by mistake would run out of keys.
    if (c.items > 0) {
      console.Type("\r");
    }
    TemperatureDifferentialInput(console, state);
    EXPECT_EQ(0, console.Overruns());
    EXPECT_EQ(c.thickness, state.Design.Values.SlabThickness[1]);
    EXPECT_EQ(c.frequency, state.Design.Values.ClassFrequency[1]);
    const size_t menu = console.FirstScreenWith("Slab Thickness");
    // Absence is tested by the index equal to the number of screens. The loop must go on here, as
    // that index names no screen to look at.
    if (c.items == 0) {
      EXPECT_EQ(console.Screens.size(), menu);
      continue;
    }
    ASSERT_LT(menu, console.Screens.size());
    // Items from row 18; the bottom edge of the box follows the last one.
    EXPECT_EQ(200, console.CellOn(menu, 18 + c.items, 60).ch);
  }
}

// Takes a distribution from a station table through the text of a design file and back, to show
// that the class counts and class lines written there agree with each other.
TEST(ReadStationTable, ADesignFileKeepsWhatTheTableGave) {
  ScratchDir dir;
  ASSERT_TRUE(dir.Ready());
  WriteText("CAI.TAB", "S\nT 8 10\n-6 .1 .2\n-3 .4 .3\n0 .3 .3\n3 .2 .2\n");
  VorlaneState state = DesignState();
  RecordingConsole console;
  console.Type(ToStationList);
  console.Type("\r0");  // CAIRO, 10 inches
  TemperatureDifferentialInput(console, state);
  EXPECT_EQ(0, console.Overruns());
  // Group 10 holds the three counts, the class lines follow, and the file reads back.
  const std::string text = models::DesignFileText(state.Design.Values);
  // The counts are 4 classes, 2 negative and 2 from 0 up, and the first class line after them
  // starts with -6.
  EXPECT_NE(std::string::npos, text.find("\r\n 4             2             2 \r\n-6  "));
  // Reading starts from the start-up values, not from a copy of state, so a table value missing
  // from the text would leave a difference in the comparison below.
  DesignData read = DesignState().Design;
  std::string error;
  ASSERT_TRUE(models::ReadDesignFile(text, "inputs.def", &read.Values, &error)) << error;
  EXPECT_EQ(state.Design.Values, read.Values);
}

TEST(ReadStationTable, DropsClassesOfFrequencyZeroAndAboveOne) {
  ScratchDir dir;
  ASSERT_TRUE(dir.Ready());
  // The rows at -9 and -3 go for a frequency of 0 and the row at 0 goes for 1.5. The row at 3
  // stays, since -.1 is neither 0 nor above 1. The first class is written .000 because the parser
  // looks for a decimal point there; the later 0 has none.
  WriteText("CAI.TAB", "S\nT 8\n-9 .000\n-6 .3\n-3 0\n0 1.5\n3 -.1\n6 .8\n");
  VorlaneState state = DesignState();
  RecordingConsole console;
  console.Type(ToStationList);
  console.Type("\r");
  TemperatureDifferentialInput(console, state);
  EXPECT_EQ(0, console.Overruns());
  const models::EngineInput& v = state.Design.Values;
  EXPECT_EQ((std::vector<float>{-6.0f, 3.0f, 6.0f}), Differentials(v));
  EXPECT_EQ((std::vector<float>{0.3f, -0.1f, 0.8f}), Frequencies(v));
  // Three of six rows are left, and the counts are those of the kept rows: -6 on one side, 3 and 6
  // on the other.
  EXPECT_EQ(3, v.TemperatureClassCount);
  EXPECT_EQ(1, v.NegativeClassCount);
  EXPECT_EQ(2, v.PositiveClassCount);
  EXPECT_EQ(8.0f, v.SlabThickness[1]);
}

TEST(ReadStationTable, UnreadableTablesStoreNothing) {
  ScratchDir dir;
  ASSERT_TRUE(dir.Ready());
  // Classes from -20 to 20, one more than the limit of 40. The first column keeps them all at .02,
  // while the second would drop them all at .000, so the refusal depends on the column picked in
  // the menu.
  std::string fortyOne = "S\nT 8 10\n";
  for (int i = 0; i < 41; ++i) {
    fortyOne += std::to_string(i - 20) + " .02 .000\n";
  }
  struct Case {
    const char* name;
    std::string table;
    std::vector<std::string> keys;  // after the station
    const char* message;
  };
  const Case cases[] = {
      {"a first class written as \" 1 \"",
       "\r\nTemp.      Frequency\r\n-3            1 \r\n",
       {},
       // The box shows the first 76 characters.
       "File unreadable: CAI.TAB, line 3: no frequency (decimal point) on the first"},
      {"header lines only", "S\nT 8\n", {}, "File unreadable: CAI.TAB, line 2: the table ends"},
      {"the middle of a class", "S\n0 .5 .5\n3 .5\n", {}, "line 3: the table ends in the middle"},
      {"more than 40 kept classes, after the thickness",
       fortyOne,
       {"\r"},
       "CAI.TAB, line 43: more than 40 classes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteText("CAI.TAB", c.table);
    VorlaneState state = DesignState();
    models::EngineInput before = state.Design.Values;
    // The menu stores mode 3 as soon as it is chosen, and an unreadable table ends the screen
    // without putting the old mode back. This is the one difference expected in the values.
    before.TemperatureMode = 3;
    RecordingConsole console;
    console.Type(ToStationList);
    console.Type("\r");
    for (const std::string& key : c.keys) {
      console.Press(key);
    }
    console.Type("x");  // the key the message waits for
    // ReadStationTable returns true after this message, unlike after a file that cannot be opened,
    // so no Esc is needed to get out of the list and the menus.
    TemperatureDifferentialInput(console, state);
    EXPECT_EQ(0, console.Overruns());
    EXPECT_EQ(before, state.Design.Values);
    // The message stands in a framed box across the screen.
    const size_t shown = console.FirstScreenWith(c.message);
    ASSERT_LT(shown, console.Screens.size());
    // The two rows are joined so that the message is found on whichever of them the box puts it.
    EXPECT_NE(std::string::npos,
              (console.RowAt(shown, 21) + console.RowAt(shown, 22)).find(c.message));
  }
}

// One script goes through two failures of ReadDataFile, an Esc and a success. The number of Down
// keys before each Enter relies on the list restarting at the first station: one Down reaches the
// second, two reach the third.
TEST(ReadStationTable, ListComesBackAfterAFileErrorAndEscLeavesIt) {
  ScratchDir dir;
  ASSERT_TRUE(dir.Ready());
  // A folder with the name of a station file exists but cannot be read as a file, which gives a
  // different message from a missing one.
  std::filesystem::create_directory("FARGO.TAB");
  WriteText("LAN.TAB", "S\nT 8\n0 .5\n3 .5\n");
  VorlaneState state = DesignState();
  RecordingConsole console;
  console.Type(ToStationList);
  console.Type("\rx");  // CAIRO: no file
  console.PressExtended(KeyDown);
  console.Type("\rx");  // FARGO: a folder
  console.Press(Esc);   // the list: back to "Input from"
  console.Type("f");
  console.PressExtended(KeyDown);
  console.PressExtended(KeyDown);
  console.Type("\r");  // LANSING
  TemperatureDifferentialInput(console, state);
  EXPECT_EQ(0, console.Overruns());
  // The other side of the script check: a key left over would mean that some prompt was skipped.
  EXPECT_EQ(0u, console.KeysLeft());
  // The error code is reset after each message, so an earlier failure does not outlive the
  // successful read.
  EXPECT_EQ(FileError::None, state.FileErrorCode);
  EXPECT_EQ("LAN.TAB", state.Design.ClimateFileName);
  EXPECT_EQ(2, state.Design.Values.TemperatureClassCount);
  EXPECT_EQ(8.0f, state.Design.Values.SlabThickness[1]);
  const size_t missing = console.FirstScreenWith("File Not Found");
  ASSERT_LT(missing, console.Screens.size());
  EXPECT_EQ("File Not Found", console.TextAt(missing, 20, 64, 14));
  const size_t folder = console.FirstScreenWith("Cannot read FARGO.TAB (");
  ASSERT_LT(folder, console.Screens.size());
  // The list begins on row 3 with one station to a row, so row 4 is the second station, the one
  // that just failed.
  EXPECT_EQ("FARGO, ND", console.TextAt(folder + 1, 4, 58, 9));
  // After each message the list is back, on the first station again.
  EXPECT_EQ("CAIRO, IL", console.TextAt(missing + 1, 3, 58, 9));
  // Colour 14 marks the selected row. After the folder error it is again on row 3 and not on row
  // 4, where the selection was.
  EXPECT_EQ(14, console.CellOn(missing + 1, 3, 58).fg);
  EXPECT_EQ(14, console.CellOn(folder + 1, 3, 58).fg);
  EXPECT_NE(14, console.CellOn(folder + 1, 4, 58).fg);
  // Esc in the list shows "Input from" again.
  const size_t inputFrom = console.Screens.size() - 5;
  EXPECT_EQ("Input from", console.TextAt(inputFrom, 12, 36, 10));
}

TEST(TemperatureDifferentialInput, YearlyCopiesThePairMonthlyKeepsTwelve) {
  VorlaneState state = DesignState();
  models::EngineInput& v = state.Design.Values;
  // The months get distinct values, with opposite signs for day and night, so a value stored in
  // the wrong month or column is noticed.
  for (int m = 1; m <= models::Months; ++m) {
    v.DayDifferential[m] = static_cast<float>(m);
    v.NightDifferential[m] = static_cast<float>(-m);
  }
  RecordingConsole monthly;
  monthly.Type("m");
  monthly.PressExtended(KeyDown);
  monthly.PressExtended(KeyDown);
  monthly.Type("20");  // month 3, daytime
  // PgDn accepts the whole grid from the field the cursor is in, here the third month.
  monthly.PressExtended(KeyPgDn);
  TemperatureDifferentialInput(monthly, state);
  EXPECT_EQ(0, monthly.Overruns());
  EXPECT_EQ(2, v.TemperatureMode);
  EXPECT_EQ(20.0f, v.DayDifferential[3]);
  for (int m = 1; m <= models::Months; ++m) {
    if (m != 3) {
      EXPECT_EQ(static_cast<float>(m), v.DayDifferential[m]) << m;
    }
    EXPECT_EQ(static_cast<float>(-m), v.NightDifferential[m]) << m;
  }
  // Screen 1: the form, on its first key.
  EXPECT_EQ("Temp. Differential through slab", monthly.TextAt(1, 5, 47, 31));
  EXPECT_EQ(
      "(\xF8"
      "F)",
      monthly.TextAt(1, 6, 60, 4));
  // The month rows start at row 9, so month 3 is on row 11. Its daytime field still shows the 3
  // set above, as this screen was taken before the typing.
  EXPECT_EQ("  3       ", monthly.TextAt(1, 11, 48, 10));
  EXPECT_EQ("3         ", monthly.TextAt(1, 11, 58, 10));

  // Runs on the state the monthly form left, where the months differ, so twelve equal pairs
  // afterwards can only come from the copy.
  RecordingConsole yearly;
  yearly.Type("y");
  // The form opens with the pair of month 1, here 1 and -1, and the typed 22 and -14 are long
  // enough to cover them.
  yearly.Type("22\r");
  yearly.Type("-14\r");
  TemperatureDifferentialInput(yearly, state);
  EXPECT_EQ(0, yearly.Overruns());
  EXPECT_EQ(1, v.TemperatureMode);
  for (int m = 1; m <= models::Months; ++m) {
    EXPECT_EQ(22.0f, v.DayDifferential[m]) << m;
    EXPECT_EQ(-14.0f, v.NightDifferential[m]) << m;
  }
  EXPECT_EQ("Degrees F", yearly.TextAt(1, 12, 46, 9));
  EXPECT_EQ("Nighttime : ", yearly.TextAt(1, 16, 43, 12));
}

// Two levels of Esc: the form drops the typed 33, and the menu then restores the mode that
// choosing Yearly Average had changed to 1.
TEST(TemperatureDifferentialInput, EscInAFormKeepsTheModeAndTheValues) {
  VorlaneState state = DesignState();
  const models::EngineInput before = state.Design.Values;
  RecordingConsole console;
  console.Type("y");
  console.Type("33");
  console.Press(Esc);  // the form: back to the menu
  console.Press(Esc);  // the menu: the screen ends
  TemperatureDifferentialInput(console, state);
  EXPECT_EQ(0, console.Overruns());
  // The mode is stored when chosen; Esc at the menu puts back the one it opened with.
  EXPECT_EQ(before, state.Design.Values);
  // The last key was pressed at the menu, so the last screen shows that Esc in the form led back
  // there.
  EXPECT_EQ("Temp. Differential", console.TextAt(Last(console), 12, 22, 18));
}

TEST(EditTemperatureDistribution, RefusesADifferentialOfSixty) {
  VorlaneState state = DesignState();
  const models::EngineInput before = state.Design.Values;
  RecordingConsole console;
  // The first field holds -12, and typing overwrites it character by character. The space removes
  // the 2 that would otherwise make 602. Enter then tries to leave the field, which 60 may not do
  // with a bound of 50.
  console.Type("60 \r");
  console.Press(Esc);
  EXPECT_FALSE(EditTemperatureDistribution(console, state, DistributionLayout::Entry));
  EXPECT_EQ(0, console.Overruns());
  EXPECT_EQ(before, state.Design.Values);
  EXPECT_NE(std::string::npos,
            console.RowAt(Last(console), 25).find("Value must be between -50 and  50"));
  // Entry layout: columns 7 wide from column 48, the markers of each side.
  EXPECT_EQ("Temp.(-) Freq.  Temp.(+) Freq. ", console.TextAt(0, 2, 47, 31));
  // The first class of each side shares row 4: -12 at .01 and 0 at .06. With fields 7 wide and a
  // gap of 1, the right side starts at 48 + 2 * 8 = 64.
  EXPECT_EQ("-12     .01     0       .06    ", console.TextAt(0, 4, 48, 31));
  // The marker follows the last class of its side. Row 10 means 6 classes on the left from row 4,
  // and row 17 on the right means 13.
  EXPECT_EQ("~~~~~~~ ~~~~~~~", console.TextAt(0, 10, 48, 15));
  EXPECT_EQ("~~~~~~~ ~~~~~~~", console.TextAt(0, 17, 64, 15));
}

TEST(EditTemperatureDistribution, SumOffByMoreThanAHundredthShowsTheGridAgain) {
  VorlaneState state = DesignState();
  const models::EngineInput before = state.Design.Values;
  RecordingConsole console;
  console.PressExtended(KeyDown);
  console.PressExtended(KeyDown);
  // Tab moves from the differential of the third class to its frequency.
  console.Type(std::string(1, KeyTab));
  console.Type(".08");  // class 3: .13 becomes .08, the sum .95
  // The sum is .05 away from 1, beyond the .01 allowed. The classes have been stored by the time
  // the sum is taken, so the Esc that follows has to restore the copy made on entry.
  console.PressExtended(KeyPgDn);
  console.Type("x");  // the key the message waits for
  console.Press(Esc);
  EXPECT_FALSE(EditTemperatureDistribution(console, state, DistributionLayout::Review));
  EXPECT_EQ(0, console.Overruns());
  // Esc at the grid that comes back leaves the distribution the editor opened with.
  EXPECT_EQ(before, state.Design.Values);
  const size_t shown = console.FirstScreenWith("Temperature Distribution adds up to ");
  ASSERT_LT(shown, console.Screens.size());
  EXPECT_EQ("Temperature Distribution adds up to 0.950", console.TextAt(shown, 21, 11, 41));
  EXPECT_TRUE(console.CellOn(shown, 21, 11).blink);
  EXPECT_EQ(0, console.CellOn(shown, 21, 11).bg);
  EXPECT_NE(std::string::npos, console.RowAt(shown, 25).find("Enter any key to continue"));
  // The grid is back with the entered value; review layout: columns 9 wide from column 13.
  EXPECT_EQ("-8        .08      ", console.TextAt(Last(console), 6, 13, 19));
  EXPECT_EQ("Temp.(-)   Freq.    Temp.(+)   Freq.   ", console.TextAt(0, 2, 12, 39));
}

// Frequencies near the largest float, as a design file may hold them, add up past it: the line
// says the sum lies beyond what it shows, in its room, and the grid comes back.
TEST(EditTemperatureDistribution, SumPastTheLargestFloatShowsNoInfinity) {
  VorlaneState state = DesignState();
  models::EngineInput& v = state.Design.Values;
  v.TemperatureClassCount = 2;
  v.NegativeClassCount = 1;
  v.PositiveClassCount = 1;
  v.ClassDifferential[1] = -3.0f;
  v.ClassDifferential[2] = 3.0f;
  // A float holds up to about 3.4E38, so either frequency fits but the sum of 6E38 does not and
  // becomes infinite.
  v.ClassFrequency[1] = 3E+38f;
  v.ClassFrequency[2] = 3E+38f;
  const models::EngineInput before = v;
  RecordingConsole console;
  // The cursor stays on the first differential and no frequency is edited, so the grid is accepted
  // with frequencies above its bound of 1 and the sum check is reached.
  console.PressExtended(KeyPgDn);
  console.Type("x");  // the key the message waits for
  console.Press(Esc);
  EXPECT_FALSE(EditTemperatureDistribution(console, state, DistributionLayout::Review));
  EXPECT_EQ(0, console.Overruns());
  EXPECT_EQ(before, v);
  const size_t shown = console.FirstScreenWith("Temperature Distribution adds up to ");
  ASSERT_LT(shown, console.Screens.size());
  EXPECT_EQ("Temperature Distribution adds up to >99.999", console.TextAt(shown, 21, 11, 43));
  // Looks through the whole run, since the frequencies stand in the grid too and not just in the
  // message line.
  for (size_t s = 0; s < console.Screens.size(); ++s) {
    for (int row = 1; row <= toolkit::ScreenRows; ++row) {
      EXPECT_FALSE(toolkit::HoldsNotANumber(console.RowAt(s, row))) << console.RowAt(s, row);
    }
  }
}

// The three classes of testdata/distribution.txt: -3 at .25, 0 at .5, 12.5 at .25.
void SetSavedDistribution(models::EngineInput& v) {
  // The class at 0 counts as positive, hence 1 and 2. The leading 0 in both lists below fills slot
  // 0, which holds no class.
  v.TemperatureClassCount = 3;
  v.NegativeClassCount = 1;
  v.PositiveClassCount = 2;
  v.ClassDifferential = {0.0f, -3.0f, 0.0f, 12.5f};
  v.ClassFrequency = {0.0f, 0.25f, 0.5f, 0.25f};
}

TEST(EditTemperatureDistribution, SavesTheTableAndAsksAgainForANameThatFails) {
  ScratchDir dir;
  ASSERT_TRUE(dir.Ready());
  std::filesystem::create_directory("adir");
  VorlaneState state = DesignState();
  SetSavedDistribution(state.Design.Values);
  RecordingConsole console;
  console.PressExtended(KeyPgDn);
  console.Type("y\r");             // Save Table? Yes
  // The name field is 12 wide. The spaces pad the name to that width, so nothing of the name
  // offered before is left behind it.
  console.Type("adir        \r");  // a folder: cannot be written
  console.Type("x");               // the message
  console.Type("            \r");  // the name is asked again: blanked, it asks once more
  console.Type("mine.txt    \r");
  EXPECT_TRUE(EditTemperatureDistribution(console, state, DistributionLayout::Entry));
  EXPECT_EQ(0, console.Overruns());
  EXPECT_EQ(0u, console.KeysLeft());
  EXPECT_EQ("mine.txt", state.Design.ClimateFileName);
  // The saved text is compared whole with a stored sample, which fixes spacing and line ends as
  // well as the numbers.
  EXPECT_EQ(common::ReadText(std::filesystem::path(VORLANE_TESTDATA) / "distribution.txt"),
            common::ReadText("mine.txt"));
  // The failed write must leave the folder as it was.
  EXPECT_TRUE(std::filesystem::is_directory("adir"));
  EXPECT_LT(console.FirstScreenWith("Cannot write adir ("), console.Screens.size());
  const size_t save = console.FirstScreenWith("Save Table? ");
  ASSERT_LT(save, console.Screens.size());
  EXPECT_EQ("Save Table? ", console.TextAt(save, 19, 55, 12));
  // The question has the save form's own background, 2, which sets it apart from the grid around
  // it.
  EXPECT_EQ(2, console.CellOn(save, 19, 55).bg);
  // Everything from column 45 is cleared at the end.
  EXPECT_EQ(std::string(36, ' '), console.RowText(19).substr(44));
}

// A blanked name asks again without forgetting the name offered, and Esc keeps it too.
TEST(EditTemperatureDistribution, EscAtTheSaveNameKeepsTheRememberedName) {
  ScratchDir dir;
  ASSERT_TRUE(dir.Ready());
  VorlaneState state = DesignState();
  state.Design.ClimateFileName = "kept.txt";
  SetSavedDistribution(state.Design.Values);
  RecordingConsole console;
  console.PressExtended(KeyPgDn);
  console.Type("y\r");             // Save Table? Yes
  console.Type("            \r");  // blanked: asked again
  console.Type("\x1b");            // Esc saves nothing
  EditTemperatureDistribution(console, state, DistributionLayout::Entry);
  EXPECT_EQ(0u, console.KeysLeft());
  EXPECT_EQ("kept.txt", state.Design.ClimateFileName);
  EXPECT_FALSE(std::filesystem::exists("kept.txt"));
  // The last screen is the one on which Esc was pressed, the second asking. Its field follows the
  // 12 characters of the prompt from column 55, so it starts at column 67.
  const size_t again = console.Screens.size() - 1;
  EXPECT_EQ("kept.txt", console.TextAt(again, 19, 67, 8));
}

TEST(EditTemperatureDistribution, SavedDistributionReadsBackAsOneColumn) {
  ScratchDir dir;
  ASSERT_TRUE(dir.Ready());
  VorlaneState state = DesignState();
  // Taken before the editor runs. The grid is accepted unchanged, so this is also what the file
  // must hold.
  const models::EngineInput saved = state.Design.Values;
  RecordingConsole console;
  console.Type("dk");
  console.PressExtended(KeyPgDn);
  console.Type("y\r");
  console.Type("SAC.TAB     \r");
  TemperatureDifferentialInput(console, state);
  EXPECT_EQ(0, console.Overruns());
  ASSERT_TRUE(std::filesystem::exists("SAC.TAB"));

  VorlaneState other = DesignState();
  // Shortens the distribution and moves the slab off its start-up value, so the checks at the end
  // cannot pass on values that were there from the beginning.
  other.Design.Values.TemperatureClassCount = 2;
  other.Design.Values.SlabThickness[1] = 11.0f;
  RecordingConsole reader;
  reader.Type(ToStationList);
  // Eight steps down from the first station reach the ninth, whose file name was used for saving.
  for (int i = 1; i < 9; ++i) {
    reader.PressExtended(KeyDown);
  }
  reader.Type("\r");  // SACRAMENTO, CA
  TemperatureDifferentialInput(reader, other);
  EXPECT_EQ(0, reader.Overruns());
  EXPECT_EQ(Differentials(saved), Differentials(other.Design.Values));
  EXPECT_EQ(Frequencies(saved), Frequencies(other.Design.Values));
  EXPECT_EQ(saved.NegativeClassCount, other.Design.Values.NegativeClassCount);
  // A saved distribution has no thickness line, so no menu asks for one and the slab stays at 11.
  EXPECT_EQ(11.0f, other.Design.Values.SlabThickness[1]);
}

TEST(EditTemperatureDistribution, SideOfMoreThanTwentyClassesKeepsTheRest) {
  VorlaneState state = DesignState();
  models::EngineInput& v = state.Design.Values;
  v.TemperatureClassCount = 25;
  v.NegativeClassCount = 25;
  v.PositiveClassCount = 0;
  // Fills the left side with -25 to -1 at .04 each, which adds up to 1. The editor has 20 rows, so
  // -25 to -6 are shown and -5 to -1 are the 5 held back.
  for (int i = 1; i <= 25; ++i) {
    v.ClassDifferential[i] = static_cast<float>(i - 26);
    v.ClassFrequency[i] = 0.04f;
  }
  const models::EngineInput before = v;
  RecordingConsole escaped;
  escaped.Press(Esc);
  EXPECT_FALSE(EditTemperatureDistribution(escaped, state, DistributionLayout::Review));
  EXPECT_EQ(before, v);
  EXPECT_EQ("-25", escaped.TextAt(0, 4, 13, 3));
  EXPECT_EQ("-6 ", escaped.TextAt(0, 23, 13, 3));
  EXPECT_EQ(" 5 more ", escaped.TextAt(0, 24, 13, 8));
  // The right side holds no class: its marker row is first.
  EXPECT_EQ("~~~~~~~", escaped.TextAt(0, 4, 33, 7));

  RecordingConsole accepted;
  // The trailing spaces clear the rest of -25, leaving a plain 9.
  accepted.Type("9  ");  // class 1: -25 becomes 9
  accepted.PressExtended(KeyPgDn);
  EXPECT_TRUE(EditTemperatureDistribution(accepted, state, DistributionLayout::Review));
  EXPECT_EQ(0, accepted.Overruns());
  EXPECT_EQ(25, v.TemperatureClassCount);
  // A class belongs to the side of the grid it stands on, not to the side its sign suggests, so
  // the 9 typed on the left still counts as negative.
  EXPECT_EQ(25, v.NegativeClassCount);
  EXPECT_EQ(9.0f, v.ClassDifferential[1]);
  // Class 21 is the first of those held back. It follows the 20 read from the grid with its place
  // and value unchanged.
  EXPECT_EQ(-5.0f, v.ClassDifferential[21]);
  EXPECT_EQ(-1.0f, v.ClassDifferential[25]);
}

TEST(EditMonthlyTable, SetsTheYearlyKFromTheMonthsAndStoresNothingOnEsc) {
  VorlaneState state = DesignState();
  models::EngineInput& v = state.Design.Values;
  v.FoundationMode = 2;
  v.TemperatureMode = 2;
  // Show Input Data leads on to the monthly table, also after Esc.
  RecordingConsole console;
  console.Press(Esc);
  // Enter goes across: trucks, k, day, night; Enter on the last field accepts.
  for (int m = 1; m <= models::Months; ++m) {
    // One string crosses a row of four fields: Enter past the trucks, the new k and Enter, then
    // Enter past day and night. Months 1 to 6 get 100 and the others 300.
    console.Type(m <= 6 ? "\r100\r\r\r" : "\r300\r\r\r");
  }
  ShowInputData(console, state);
  EXPECT_EQ(0, console.Overruns());
  // The yearly k is the mean of the months: (6 * 100 + 6 * 300) / 12 = 200.
  EXPECT_EQ(200.0f, v.SubgradeModulus);
  // Months 6 and 7 lie on either side of the change, so a column stored one month off would fail
  // here.
  EXPECT_EQ(100.0f, v.MonthlySubgradeModulus[6]);
  EXPECT_EQ(300.0f, v.MonthlySubgradeModulus[7]);
  const size_t table = console.FirstScreenWith("Month    % Trucks ");
  ASSERT_LT(table, console.Screens.size());
  EXPECT_EQ("8.333      ", console.TextAt(table, 8, 19, 11));
  EXPECT_NE(std::string::npos, console.RowAt(table, 4).find("Foundation   Temperature"));
  EXPECT_NE(std::string::npos, console.RowAt(table, 6).find("k (psi/in)   Daytime(+)"));

  // Copied after the accepted table, so the second run has to keep those values and not the
  // start-up ones. The 50 it types goes into the first truck percentage and is dropped by Esc.
  const models::EngineInput before = v;
  RecordingConsole escaped;
  escaped.Type("50");
  escaped.Press(Esc);
  EXPECT_FALSE(EditMonthlyTable(escaped, state));
  EXPECT_EQ(before, v);
}

}  // namespace
}  // namespace vorlane
