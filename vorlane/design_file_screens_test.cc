// Reading, saving and showing the design data set through the screens, on the in-memory
// console with scripted keys; file tests run in a temporary folder.
#include "vorlane/design_file_screens.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/comma_locale.h"
#include "common/file_io.h"
#include "common/number_text.h"
#include "common/test_files.h"
#include "models/design_files.h"
#include "toolkit/help_line.h"
#include "toolkit/recording_console.h"
#include "vorlane/design_data.h"
#include "vorlane/design_test_console.h"

namespace vorlane {
namespace {

using toolkit::KeyDown;
using toolkit::KeyPgDn;
using toolkit::RecordingConsole;

// Scripted keys go into a RecordingConsole before a screen function is called; afterwards the
// tests compare its return value, the recorded screens and the design data. One call may pass
// through several screens, so a script holds the keys for each screen in turn, including the one
// that dismisses an error message. Screens count from 0, rows and columns from 1, but the returned
// row strings are indexed from 0, so column 67 is index 66. File tests enter a ScratchDir first,
// because they use bare file names. Where a read could block or a size limit is needed, the screen
// runs in a child process.
const std::string Esc(1, toolkit::KeyEsc);

// A file name typed over the 13 cells of the name field.
std::string NameKeys(const std::string& name) { return name + std::string(13 - name.size(), ' '); }

TEST(ShowInputData, ListsTheStartUpDesignOnFourteenRows) {
  VorlaneState state = DesignState();
  // A full copy taken before the call lets one comparison cover every member that DesignData
  // compares, so a field changed by mistake is caught without being listed here.
  const DesignData before = state.Design;
  RecordingConsole console;
  console.Press(Esc);
  console.Press(Esc);  // the distribution editor that follows
  EXPECT_FALSE(ShowInputData(console, state));
  EXPECT_EQ(0, console.Overruns());
  EXPECT_EQ(before, state.Design);
  ASSERT_EQ(2u, console.Screens.size());

  EXPECT_EQ(" One Layer System, Bituminous Shoulder, Model = Field Slabs",
            console.TextAt(0, 1, 11, 59));
  EXPECT_EQ(15, console.CellOn(0, 1, 11).fg);
  EXPECT_EQ(1, console.CellOn(0, 1, 11).bg);
  // In the PC character set 201 is the upper left corner of a double-line box and 188 the lower
  // right one. The two checks pin the frame to rows 1 to 24 and columns 6 to 75, which leaves 68
  // cells inside, columns 7 to 74.
  EXPECT_EQ(201, console.CellOn(0, 1, 6).ch);
  EXPECT_EQ(188, console.CellOn(0, 24, 75).ch);

  struct Row {
    int screenRow;
    const char* section;
    const char* label;  // from its first character to column 65
    const char* value;  // the 8 cells from column 67
  };
  // The rows run from 3 to 16 without a gap. A section heading stands only on the first row of its
  // group, so nullptr means that the row belongs to the heading above it.
  const Row rows[] = {
      {3, "General:", "Design Life (years)", "20      "},
      {4, nullptr, "Opening Month (1-12)", "1       "},
      {5, "Concrete Strength:", "Modulus of Rupture 3rd point loading", "700     "},
      {6, nullptr, "Coefficient of Variation", "0       "},
      {7, "Pavement:", "Elastic Modulus of Concrete (psi)", "4000000 "},
      {8, nullptr, "Poisson Ratio", ".15     "},
      {9, nullptr, "Slab Thickness (inches)", "7       "},
      {10, nullptr, "Slab Length (feet)", "12      "},
      {11, "Traffic:", "Average 18-kip ESAL's in first year", ".8      "},
      {12, nullptr, "Average 18-kip ESAL's in last year", "1.2     "},
      {13, nullptr, "Mean dist from slab edge to outer wheel (in.)", "18      "},
      {14, nullptr, "Std. deviation of lateral distribution (in.)", "12      "},
      {15, "Environment:", "Alpha (coeff of thermal expansion)", "5.55E-06"},
      {16, "Foundation Support:", "k (psi/in)", "200     "},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label);
    const std::string line = console.RowAt(0, row.screenRow);
    if (row.section != nullptr) {
      EXPECT_EQ(row.section, line.substr(7, std::string(row.section).size()));
      EXPECT_EQ(10, console.CellOn(0, row.screenRow, 8).fg);
      EXPECT_EQ(4, console.CellOn(0, row.screenRow, 8).bg);
    }
    // The label, padded with dots, ends in column 65 and starts where its padding puts it.
    const std::string label = row.label;
    const size_t start = line.find(label);
    // The position feeds the padding arithmetic below, so a missing label has to stop the test
    // here.
    ASSERT_NE(std::string::npos, start);
    // Worked for the first row: "Design Life (years)" starts at index 18 and has 19 characters, so
    // 64 - 18 - 19 = 27 dots are compared, at indexes 37 to 63. The colour check below covers
    // column 65, which is index 64.
    EXPECT_EQ(std::string(64 - start - label.size(), '.'),
              line.substr(start + label.size(), 64 - start - label.size()));
    EXPECT_EQ(' ', line[65]);
    EXPECT_EQ(14, console.CellOn(0, row.screenRow, 65).fg);
    EXPECT_EQ(row.value, line.substr(66, 8));
  }
  EXPECT_EQ(18u, console.RowAt(0, 3).find("Design Life"));  // column 19: 28 dots follow
  // Row 17 is blank across the whole inside of the box, which proves that k on row 16 is the last
  // field.
  EXPECT_EQ(std::string(68, ' '), console.RowAt(0, 17).substr(6, 68));
}

// The form has no fixed layout: each mode adds or drops rows, and everything below moves. A case
// sets the modes, then checks some texts on their expected rows, the last filled row and the blank
// row after it. A new or moved field therefore changes the row numbers in every case that shows
// it.
TEST(ShowInputData, RowsFollowLayersShoulderTrafficAndModes) {
  struct Case {
    const char* name;
    int32_t layers, shoulder, traffic, spectraAs, temperature, foundation;
    const char* title;
    int lastRow;                                    // screen row of the last field
    std::vector<std::pair<int, const char*>> rows;  // screen row, text on it
  };
  // The third case shows how the rows add up: slab length ends on row 10 as in the start-up list,
  // there are no base or shoulder rows, and load repetitions with a temperature distribution ask
  // for no truck figures. The two lateral position fields take rows 11 and 12, alpha row 13 and k
  // row 14, and the "Traffic:" heading moves to the mean distance.
  const Case cases[] = {
      {"two layers, tied, ADTT, daily temperatures, monthly k",
       2,
       2,
       1,
       1,
       1,
       2,
       " Two Layers (unbonded), Tied Shoulder, Model = Field Slabs",
       22,
       {{11, "Elastic Modulus of Base (psi)"},
        {12, "Thickness of the Base (inches)"},
        {13, "Non-dimensional stiffness (AGG/kl)"},
        {14, "Traffic:"},
        {14, "ADTT at the beginning"},
        {16, "Mean Axles per Truck"},
        {17, "Percent Trucks during Daytime"},
        {20, "Environment:"},
        {21, "Temperature differential during daytime"},
        {22, "Temperature differential during nighttime"}}},
      {"bonded, widened lane, repetitions, monthly temperatures",
       3,
       3,
       1,
       0,
       2,
       1,
       " Two Layers (bonded), Outer Widened Lane, Model = Field Slabs",
       18,
       {{13, "Outer Widened Lane"},
        {14, "Traffic:"},
        {14, "Percent Trucks during Daytime"},
        {17, "Environment:"},
        {18, "Foundation Support:"}}},
      {"repetitions with a temperature distribution",
       1,
       1,
       1,
       0,
       3,
       1,
       " One Layer System, Bituminous Shoulder, Model = Field Slabs",
       14,
       {{11, "Traffic:"}, {11, "Mean dist from slab edge"}, {13, "Environment:"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VorlaneState state = DesignState();
    models::EngineInput& v = state.Design.Values;
    v.LayerSystem = c.layers;
    v.ShoulderType = c.shoulder;
    v.TrafficMode = c.traffic;
    v.SpectraGivenAs = c.spectraAs;
    v.TemperatureMode = c.temperature;
    v.FoundationMode = c.foundation;
    RecordingConsole console;
    console.Press(Esc);
    console.Press(Esc);  // the monthly table or the distribution editor that follows
    // Load spectra bring the overview last.
    const bool spectra = c.traffic == 1;
    // The key count has to match the screens: one Esc for the form, one for the table or editor
    // after it, and one more for the spectra overview.
    if (spectra) {
      console.Press(Esc);
    }
    ShowInputData(console, state);
    EXPECT_EQ(0, console.Overruns());
    ASSERT_EQ(spectra ? 3u : 2u, console.Screens.size());
    // "Dual Tandem" at this place identifies the overview, and reading it from the last recorded
    // screen proves that nothing was drawn after it.
    EXPECT_EQ(spectra, console.TextAt(console.Screens.size() - 1, 3, 42, 11) == "Dual Tandem");
    EXPECT_EQ(c.title, console.TextAt(0, 1, 11, std::string(c.title).size()));
    for (const auto& [row, text] : c.rows) {
      EXPECT_NE(std::string::npos, console.RowAt(0, row).find(text)) << row << " " << text;
    }
    // A filled value cell on the last row and a blank row below it together fix the number of
    // fields, even for rows that the case doesn't list.
    EXPECT_NE(' ', console.CellOn(0, c.lastRow, 67).ch);
    EXPECT_EQ(std::string(68, ' '), console.RowAt(0, c.lastRow + 1).substr(6, 68));
    // The k heading is on the form, screen 0, exactly when the foundation mode is 1. With monthly
    // values the form has no k row, so the heading must not be found there.
    EXPECT_EQ(c.foundation == 1, console.FirstScreenWith("Foundation Support:") == 0);
  }
}

// Temperatures or monthly k bring at most one follow-up, and the load spectra come after it. A
// temperature distribution takes the place of the monthly table even when k is monthly. Each case
// runs twice because the follow-ups appear whether the form was accepted or left with Esc.
TEST(ShowInputData, FollowUpsComeInTheOrderOfTheModes) {
  // What stands on the first screen of each follow-up.
  const std::string Distribution = "Temp.(-)   Freq.  ";
  const std::string Monthly = "Month    % Trucks ";
  const std::string Overview = "(1 Tire) Single Axle (2 Tires)";
  struct Case {
    const char* name;
    int32_t temperature, foundation, traffic;
    std::vector<std::string> followUps;  // in the order shown
  };
  const Case cases[] = {
      {"a distribution comes instead of the monthly k table", 3, 2, 0, {Distribution}},
      {"yearly values, ESALs: none", 1, 1, 0, {}},
      {"monthly temperatures, then the spectra", 2, 1, 1, {Monthly, Overview}},
      {"monthly k, then the spectra", 1, 2, 1, {Monthly, Overview}},
      {"a distribution, then the spectra", 3, 2, 1, {Distribution, Overview}},
  };
  for (const Case& c : cases) {
    for (const bool accept : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (accept ? ", accepted" : ", Esc"));
      VorlaneState state = DesignState();
      models::EngineInput& v = state.Design.Values;
      v.TemperatureMode = c.temperature;
      v.FoundationMode = c.foundation;
      v.TrafficMode = c.traffic;
      RecordingConsole console;
      if (accept) {
        console.PressExtended(KeyPgDn);
      } else {
        console.Press(Esc);
      }
      for (size_t i = 0; i < c.followUps.size(); ++i) {
        console.Press(Esc);
      }
      // Every follow-up is closed with Esc in both runs, so the result must depend on the form
      // alone: true after PgDn, false after Esc.
      EXPECT_EQ(accept, ShowInputData(console, state));
      EXPECT_EQ(0, console.Overruns());
      EXPECT_EQ(0u, console.KeysLeft());
      ASSERT_EQ(1 + c.followUps.size(), console.Screens.size());
      for (size_t i = 0; i < c.followUps.size(); ++i) {
        const std::string& marker = c.followUps[i];
        // Screen 0 is the form, so follow-up i is screen i + 1. Since the first match is compared,
        // this also proves that the marker didn't appear on an earlier screen.
        EXPECT_EQ(i + 1, console.FirstScreenWith(marker)) << marker;
      }
    }
  }
}

// The form asks for feet while the design holds inches: 15 typed becomes 15 * 12 = 180. Seven
// Downs lead from the first field on row 3 to slab length on row 10.
TEST(ShowInputData, StoresTheSlabLengthInInches) {
  VorlaneState state = DesignState();
  DesignData expected = state.Design;
  expected.Values.SlabLength[1] = 180.0f;
  RecordingConsole console;
  for (int i = 0; i < 7; ++i) {
    console.PressExtended(KeyDown);
  }
  console.Type("15");
  console.PressExtended(KeyPgDn);
  EXPECT_TRUE(ShowInputData(console, state));
  // Every other shown value comes back as it was.
  EXPECT_EQ(expected, state.Design);
}

TEST(ShowInputData, UntouchedValuesKeepTheirExactValue) {
  VorlaneState state = DesignState();
  state.Design.Values.SlabLength[1] = 100.0f;  // shown as 8.333333 feet
  // Eight cells cannot hold this value exactly: even .1234568, the most digits that fit, is a
  // different float. The comparison at the end therefore fails if an untouched field is read back
  // from its rounded text.
  state.Design.Values.PoissonRatio = 0.123456789f;
  const DesignData before = state.Design;
  RecordingConsole console;
  console.PressExtended(KeyPgDn);
  ASSERT_TRUE(ShowInputData(console, state));
  EXPECT_EQ("8.333333", console.TextAt(0, 10, 67, 8));
  EXPECT_EQ(before, state.Design);
}

TEST(ShowInputData, MonthOneStandsForTheYear) {
  VorlaneState state = DesignState();
  models::EngineInput& v = state.Design.Values;
  // Yearly temperatures with yearly k bring no follow-up screen, so the script may end with the
  // form and Overruns must still be 0.
  v.TemperatureMode = 1;
  // Months 2 onward start with values unlike the ones typed below. Without that, the test could
  // not tell values copied to the whole year from values that were already there.
  for (int m = 2; m <= models::Months; ++m) {
    v.DayDifferential[m] = 5.0f;
    v.NightDifferential[m] = -5.0f;
    v.MonthlySubgradeModulus[m] = 90.0f;
  }
  // Rows 14 to 17: alpha, day and night differentials, k.
  RecordingConsole console;
  // Alpha is the thirteenth field in the start-up list, but yearly temperatures add a field above
  // it. It is the fourteenth here, so it takes 13 Downs.
  for (int i = 0; i < 13; ++i) {
    console.PressExtended(KeyDown);
  }
  // Enter goes to the start of the next field (Down would keep the cursor's column).
  console.Type("1E-05\r");  // the upper bound of alpha itself
  console.Type("20\r");
  console.Type("-15\r");
  // Enter on the last field accepts the form, so no PgDn follows. A field added after k would
  // break this script.
  console.Type("250\r");
  ASSERT_TRUE(ShowInputData(console, state));
  EXPECT_EQ(0, console.Overruns());
  EXPECT_EQ(1.0e-5f, v.ThermalCoefficient);
  EXPECT_EQ(250.0f, v.SubgradeModulus);
  for (int m = 1; m <= models::Months; ++m) {
    SCOPED_TRACE(m);
    EXPECT_EQ(20.0f, v.DayDifferential[m]);
    EXPECT_EQ(-15.0f, v.NightDifferential[m]);
    EXPECT_EQ(250.0f, v.MonthlySubgradeModulus[m]);
  }
}

TEST(ShowInputData, EscStoresNothing) {
  VorlaneState state = DesignState();
  const DesignData before = state.Design;
  RecordingConsole console;
  // Two fields are edited, one that the cursor has left and one it still stands in, so neither
  // moving on nor leaving the form may store a value.
  console.Type("35");
  console.PressExtended(KeyDown);
  console.Type("9");
  console.Press(Esc);
  EXPECT_FALSE(ShowInputData(console, state));
  EXPECT_EQ(before, state.Design);
}

TEST(DesignFileScreens, SaveAndReadBack) {
  ScratchDir dir;
  // The files are opened by bare names, so without the folder the test would read and write
  // wherever it was started.
  ASSERT_TRUE(dir.Ready());
  VorlaneState state = DesignState();
  state.Design.Values.ProjectName = "Route 9";
  state.Design.Values.SlabThickness[1] = 9.5f;
  state.Design.Values.ShoulderType = 2;
  RecordingConsole console;
  console.Type(NameKeys("mine.def") + "\r");
  ASSERT_TRUE(ShowSaveInputData(console, state));
  EXPECT_EQ("Input File Name : ", console.TextAt(0, 15, 35, 18));
  EXPECT_EQ("mine.def", state.Design.DesignFileName);
  EXPECT_EQ(models::DesignFileText(state.Design.Values), common::ReadText("mine.def"));
  // KeptDesignText is the text that counts as saved. It must equal the file byte for byte after a
  // save or a read, or the design would look changed when it isn't.
  EXPECT_EQ(common::ReadText("mine.def"), state.KeptDesignText) << "nothing left unsaved";
  // The form area is cleared.
  EXPECT_EQ(std::string(47, ' '), console.RowText(15).substr(31, 47));

  VorlaneState other = DesignState();
  other.Design.DesignFileName = "mine.def";
  RecordingConsole reader;
  // Enter alone takes the name the form offers, which comes from DesignFileName.
  reader.Type("\r");
  other.KeptDesignText = "start-up";
  ASSERT_TRUE(ShowReadInputData(reader, other));
  EXPECT_EQ(common::ReadText("mine.def"), other.KeptDesignText) << "nothing left unsaved";
  EXPECT_EQ("Input File Name : ", reader.TextAt(0, 4, 35, 18));
  EXPECT_EQ("mine.def     ", reader.TextAt(0, 4, 53, 13));
  EXPECT_EQ(state.Design, other.Design);
}

TEST(DesignFileScreens, TypedNamesAreTheFileSystemsUtf8Names) {
  // The form holds PC character codes: 137 is "\u00eb", 129 "\u00fc", 139 "\u00ef", 148
  // "\u00f6", 130 "\u00e9".
  ScratchDir dir;
  ASSERT_TRUE(dir.Ready());
  VorlaneState state = DesignState();
  state.Design.Values.SlabThickness[1] = 9.5f;
  RecordingConsole saver;
  saver.Type(NameKeys("t\x89st.def") + "\r");
  ASSERT_TRUE(ShowSaveInputData(saver, state));
  EXPECT_EQ(models::DesignFileText(state.Design.Values), common::ReadText("t\u00ebst.def"));
  // Byte 0x89 on its own is not valid UTF-8, so a file under the raw typed name would mean that
  // the conversion was skipped.
  EXPECT_FALSE(std::filesystem::exists("t\x89st.def"));

  VorlaneState other = DesignState();
  RecordingConsole reader;
  reader.Type(NameKeys("t\x89st.def") + "\r");
  ASSERT_TRUE(ShowReadInputData(reader, other));
  EXPECT_EQ(9.5f, other.Design.Values.SlabThickness[1]);
  EXPECT_EQ("t\x89st.def", other.Design.DesignFileName) << "kept as typed, for the screens";

  // A file that was there before is found by its name as typed.
  common::WriteText("\u00fcn\u00efc\u00f6d\u00e9.def", models::DesignFileText(state.Design.Values));
  VorlaneState third = DesignState();
  RecordingConsole again;
  // The literal is cut into pieces because a hex escape takes in every hex digit that follows it.
  // The letters c and d are hex digits, so "\x8bc" would be read as one escape instead of two
  // characters.
  again.Type(NameKeys("\x81n\x8b"
                      "c\x94"
                      "d\x82.def") +
             "\r");
  EXPECT_TRUE(ShowReadInputData(again, third));
  EXPECT_EQ(9.5f, third.Design.Values.SlabThickness[1]);
  EXPECT_EQ(0, again.Overruns());
}

TEST(DesignFileScreens, ReadAsksAgainAfterAMissingFileOrBadName) {
  ScratchDir dir;
  ASSERT_TRUE(dir.Ready());
  struct Case {
    const char* name;
    const char* typed;
    const char* message;  // nullptr: none, the form simply comes back
  };
  const Case cases[] = {
      {"missing file", "nothere.def", "File Not Found"},
      {"bad name", "bad*name", "Bad File Name"},
      {"empty name", "", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VorlaneState state = DesignState();
    state.Design.Values.ProjectName = "kept";
    // Only Values is copied, since DesignFileName does change: a failed read still leaves the
    // typed name there to be offered again, while an empty name leaves "inputs.def" in place.
    const models::EngineInput before = state.Design.Values;
    RecordingConsole console;
    console.Type(NameKeys(c.typed) + "\r");
    if (c.message != nullptr) {
      console.Type("x");  // the key the message waits for
    }
    console.Press(Esc);
    EXPECT_FALSE(ShowReadInputData(console, state));
    EXPECT_EQ(0, console.Overruns());
    EXPECT_EQ(0u, console.KeysLeft());
    EXPECT_EQ(before, state.Design.Values);
    // The error code must be back to None once the message has been shown, although the read
    // failed.
    EXPECT_EQ(FileError::None, state.FileErrorCode);
    if (c.message != nullptr) {
      const size_t shown = console.FirstScreenWith(c.message);
      // When no screen holds the text, FirstScreenWith gives an index that is not below the number
      // of screens. The test has to stop then, before the index is used.
      ASSERT_LT(shown, console.Screens.size());
      EXPECT_EQ(c.message, console.TextAt(shown, 20, 64, std::string(c.message).size()));
      EXPECT_EQ(c.typed, state.Design.DesignFileName);
    } else {
      EXPECT_EQ("inputs.def", state.Design.DesignFileName);
    }
    // The form is back for another name.
    EXPECT_EQ("Input File Name : ", console.TextAt(console.Screens.size() - 1, 4, 35, 18));
  }
}

TEST(DesignFileScreens, BrokenFileLeavesTheDesignUntouched) {
  ScratchDir dir;
  ASSERT_TRUE(dir.Ready());
  VorlaneState source = DesignState();
  const std::string good = models::DesignFileText(source.Design.Values);
  std::string textForNumber = good;
  textForNumber.replace(textForNumber.find(" 700"), 4, " abc");
  // The mode changes only after the first two texts are built, so just the third one is a load
  // spectra file.
  source.Design.Values.TrafficMode = 1;
  std::string tooManyLevels = models::DesignFileText(source.Design.Values);
  // Group 7, the level counts, is the sixth line of a load spectra file.
  size_t line7 = 0;
  for (int i = 0; i < 5; ++i) {
    line7 = tooManyLevels.find("\r\n", line7) + 2;
  }
  // The replaced stretch includes the old line's CR LF, so the new line has to bring its own.
  tooManyLevels.replace(line7, tooManyLevels.find("\r\n", line7) + 2 - line7,
                        common::PrintLine({25.0f, 9.0f, 10.0f, 8.0f}));
  struct Case {
    const char* name;
    std::string text;
  };
  // The first text is cut just before the second CR LF, which leaves two lines and nothing for the
  // groups after them.
  const Case cases[] = {
      {"ends early", good.substr(0, good.find("\r\n", good.find("\r\n") + 2))},
      {"text where a number is expected", textForNumber},
      {"more levels than the table holds", tooManyLevels},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    common::WriteText("broken.def", c.text);
    VorlaneState state = DesignState();
    state.Design.Values.ProjectName = "kept";
    state.Design.Values.SlabThickness[1] = 11.0f;
    // A marker that no file contains: if a failed read replaced it, the unsaved design would pass
    // for a saved one.
    state.KeptDesignText = "start-up";
    const models::EngineInput before = state.Design.Values;
    RecordingConsole console;
    console.Type(NameKeys("broken.def") + "\r" + "x");
    console.Press(Esc);
    EXPECT_FALSE(ShowReadInputData(console, state));
    EXPECT_EQ(0, console.Overruns());
    EXPECT_EQ(before, state.Design.Values);
    EXPECT_EQ("start-up", state.KeptDesignText);
    // The message names the file and the line, in a box of its own.
    const size_t shown = console.FirstScreenWith("broken.def, line ");
    ASSERT_LT(shown, console.Screens.size());
    // A short message stands on row 22 and a longer one starts on row 21, so both rows are
    // searched. \xba is the side of the double-line box, and finding it right before the name
    // shows that the message starts at the box edge.
    EXPECT_NE(std::string::npos,
              (console.RowAt(shown, 21) + console.RowAt(shown, 22)).find("\xba broken.def, line "));
    EXPECT_EQ("Input File Name : ", console.TextAt(console.Screens.size() - 1, 4, 35, 18));
  }
}

// The note is due only when k is monthly and a temperature distribution is chosen, the pair for
// which no monthly table is shown. Changing either mode must make it go away.
TEST(DesignFileScreens, SaveNotesThatOnlyTheYearlyKIsKept) {
  struct Case {
    const char* name;
    int32_t foundation, temperature;
    bool note;
  };
  const Case cases[] = {
      {"monthly k and a distribution", 2, 3, true},
      {"monthly k and monthly temperatures", 2, 2, false},
      {"yearly k and a distribution", 1, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDir dir;
    ASSERT_TRUE(dir.Ready());
    VorlaneState state = DesignState();
    models::EngineInput& v = state.Design.Values;
    v.FoundationMode = c.foundation;
    v.TemperatureMode = c.temperature;
    // 150 differs from the start-up k of 200, so finding it in the file shows that this value was
    // written.
    v.SubgradeModulus = 150.0f;
    RecordingConsole console;
    console.Type("\r");
    ASSERT_TRUE(ShowSaveInputData(console, state));
    const std::string note = MonthlyKSaveNote;
    // Index 9 is column 10. find gives npos when the note is absent, so the comparison is false
    // then, as the other two cases expect.
    EXPECT_EQ(c.note, console.RowAt(0, 18).find(note) == 9) << console.RowAt(0, 18);
    EXPECT_EQ(std::string(70, ' '), console.RowText(18).substr(9, 70));
    if (c.note) {
      EXPECT_EQ(3, console.CellAt(18, 40).bg) << "cleared to cyan";
    }
    // The yearly k is in the file either way.
    EXPECT_NE(std::string::npos, common::ReadText("inputs.def").find(" 150 "));
  }
  // The strip cleared after the save is 70 cells wide, columns 10 to 79. A longer note would leave
  // its end on the screen.
  EXPECT_LE(std::string(MonthlyKSaveNote).size(), 70u);
}

TEST(DesignFileScreens, AShorterNameTypedOverTheOfferedOneIsSavedAsTyped) {
  ScratchDir dir;
  ASSERT_TRUE(dir.Ready());
  VorlaneState state = DesignState();
  ASSERT_EQ("inputs.def", state.Design.DesignFileName);
  RecordingConsole console;
  // The name is typed without NameKeys on purpose. It has 9 characters and the offered
  // "inputs.def" has 10, so plain overtyping would leave the last f behind and give "urb10.deff".
  console.Type("urb10.def\r");
  ASSERT_TRUE(ShowSaveInputData(console, state));
  EXPECT_EQ("urb10.def", state.Design.DesignFileName);
  EXPECT_TRUE(std::filesystem::exists("urb10.def"));
  EXPECT_FALSE(std::filesystem::exists("urb10.deff"));
}

TEST(DesignFileScreens, LongMessageShowsTheWholeValue) {
  ScratchDir dir;
  ASSERT_TRUE(dir.Ready());
  VorlaneState state = DesignState();
  std::string text = models::DesignFileText(state.Design.Values);
  // Both strings have 4 characters, so only the design life changes, from 20 to 99, which is above
  // the limit of 50.
  text.replace(text.find(" 20 "), 4, " 99 ");
  common::WriteText("life99.def", text);
  RecordingConsole console;
  console.Type(NameKeys("life99.def") + "\r" + "x");
  console.Press(Esc);
  EXPECT_FALSE(ShowReadInputData(console, state));
  const size_t shown = console.FirstScreenWith("life99.def, line 2");
  ASSERT_LT(shown, console.Screens.size());
  EXPECT_EQ(
      "\xba life99.def, line 2: Design Life must be above 0 and at most 50 years, found  \xba",
      console.TrimmedRowAt(shown, 21));
  // The message is too long for one row, so the offending value moves to the second row of the box
  // and must not be cut off.
  EXPECT_EQ("\xba 99", console.TrimmedRowAt(shown, 22).substr(0, 4));
}

TEST(DesignFileScreens, SaveThatCannotBeWrittenAsksAgain) {
  ScratchDir dir;
  ASSERT_TRUE(dir.Ready());
  // A folder that already has the typed name makes the save fail without any change to access
  // rights. It must still be a folder afterwards.
  std::filesystem::create_directory("adir");
  VorlaneState state = DesignState();
  state.KeptDesignText = "start-up";
  RecordingConsole console;
  console.Type(NameKeys("adir") + "\r" + "x");
  console.Press(Esc);
  EXPECT_FALSE(ShowSaveInputData(console, state));
  EXPECT_EQ(0, console.Overruns());
  EXPECT_EQ("start-up", state.KeptDesignText);
  EXPECT_EQ(FileError::None, state.FileErrorCode);
  EXPECT_LT(console.FirstScreenWith("adir ("), console.Screens.size());
  EXPECT_TRUE(std::filesystem::is_directory("adir"));
  EXPECT_EQ("Input File Name : ", console.TextAt(console.Screens.size() - 1, 15, 35, 18));
}

// Under a user locale whose decimal mark is a comma the design file is read and written
// with points, byte for byte as under any other locale, and Show Input Data shows and reads
// its values with points ("30" for a design life of 30, not "3,").
TEST(DesignFileScreens, CommaLocaleRoundTripsTheFileAndShowInputData) {
  // The expected text is read before the scratch folder is entered, so a relative source path
  // still works.
  const std::string golden =
      common::ReadText(std::filesystem::path(VORLANE_SOURCE) / "models/testdata/three_cases.def");
  common::CommaLocale locale;
  // The machine may have no locale with a decimal comma; the test is then skipped, not failed.
  if (!locale.SelectForProcess()) {
    GTEST_SKIP() << common::CommaLocale::SkipReason();
  }
  ScratchDir dir;
  ASSERT_TRUE(dir.Ready());
  common::WriteText("three.def", golden);

  VorlaneState state = DesignState();
  state.Design.DesignFileName = "three.def";
  RecordingConsole reader;
  reader.Type("\r");
  ASSERT_TRUE(ShowReadInputData(reader, state));
  EXPECT_EQ(650.0f, state.Design.Values.ModulusOfRupture);
  EXPECT_EQ(2.9E+07f, state.Design.Values.DowelModulus);
  RecordingConsole saver;
  saver.Type(NameKeys("again.def") + "\r");
  ASSERT_TRUE(ShowSaveInputData(saver, state));
  EXPECT_EQ(golden, common::ReadText("again.def"));

  // Accepting Show Input Data unchanged keeps the design; a typed value reads with its point.
  const DesignData read = state.Design;
  RecordingConsole shown;
  shown.PressExtended(KeyPgDn);
  ASSERT_TRUE(ShowInputData(shown, state));
  EXPECT_EQ(read, state.Design);
  EXPECT_EQ("30      ", shown.TextAt(0, 3, 67, 8));  // the design life
  EXPECT_EQ(".15     ", shown.TextAt(0, 8, 67, 8));  // Poisson's ratio
  RecordingConsole typed;
  for (int i = 0; i < 7; ++i) {
    typed.PressExtended(KeyDown);
  }
  // The fraction is the point of this value: 12.5 * 12 = 150 inches, whereas a reader that stopped
  // at the point would store 12 * 12 = 144.
  typed.Type("12.5");
  typed.PressExtended(KeyPgDn);
  ASSERT_TRUE(ShowInputData(typed, state));
  EXPECT_EQ(150.0f, state.Design.Values.SlabLength[1]);
}

TEST(DesignFileScreens, ReadOfAFileThatCannotBeReadSaysWhyAndAsksAgain) {
  ScratchDir dir;
  ASSERT_TRUE(dir.Ready());
  // Opening a pipe for reading normally waits for a writer, and none comes here, so the kind of
  // file has to be found out without such an open.
  ASSERT_EQ(0, mkfifo("pipe.def", 0644));
  // The name is a link to a device that never reaches an end. The message must describe the
  // target, not the link, and the size limit alone wouldn't give this answer.
  std::filesystem::create_symlink("/dev/zero", "zero.def");
  // One byte more than the limit, the smallest size that must be refused.
  common::WriteText("huge.def",
                    std::string(static_cast<size_t>(common::MaxWholeFileBytes) + 1, '\n'));
  struct Case {
    const char* typed;
    const char* message;
  };
  const Case cases[] = {
      {"pipe.def", "Cannot read pipe.def (a pipe, not a regular file)"},
      {"zero.def", "Cannot read zero.def (a device, not a regular file)"},
      {"huge.def", "Cannot read huge.def (larger than 4 MB)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // In a child with a time bound: a read that blocks ends the case, not the test run.
    const common::ChildResult child = common::RunInChild([&c](std::string* output) {
      // Expectations that fail in a child process are lost to the parent's test result. The child
      // therefore folds its checks into the exit code and passes the message row back as output,
      // and the parent judges both.
      VorlaneState state = DesignState();
      state.Design.Values.ProjectName = "kept";
      const models::EngineInput before = state.Design.Values;
      RecordingConsole console;
      console.Type(NameKeys(c.typed) + "\r" + "x");
      console.Press(Esc);
      const bool read = ShowReadInputData(console, state);
      const size_t shown = console.FirstScreenWith(c.message);
      const bool askedAgain =
          console.TextAt(console.Screens.size() - 1, 4, 35, 18) == "Input File Name : ";
      *output = shown < console.Screens.size() ? console.RowAt(shown, 22) : "no message";
      // Exit code 0 needs all four at once: the read refused, the values as before, the form shown
      // again and every scripted key used.
      return !read && state.Design.Values == before && askedAgain && console.KeysLeft() == 0 ? 0
                                                                                             : 1;
    });
    // A signal other than 0 means that the child was killed, for example when its time ran out on
    // a blocked read.
    EXPECT_EQ(0, child.Signal);
    EXPECT_EQ(0, child.ExitCode) << "refused, the design kept, the name asked again";
    EXPECT_NE(std::string::npos, child.Output.find(c.message)) << child.Output;
  }
}

TEST(DesignFileScreens, SaveThatFailsPartWayKeepsTheOldDesignFile) {
  ScratchDir dir;
  ASSERT_TRUE(dir.Ready());
  VorlaneState old = DesignState();
  // The old design differs from the one saved below in its project name, so the comparison at the
  // end can tell old text from new.
  old.Design.Values.ProjectName = "Old site";
  const std::string oldText = models::DesignFileText(old.Design.Values);
  common::WriteText("mine.def", oldText);
  // Under a file size limit of 100 bytes the design text fails with EFBIG part way.
  const common::ChildResult child = common::RunInChild(
      [](std::string* output) {
        VorlaneState state = DesignState();
        RecordingConsole console;
        console.Type(NameKeys("mine.def") + "\r" + "x");
        console.Press(Esc);
        const bool saved = ShowSaveInputData(console, state);
        const size_t shown = console.FirstScreenWith("Cannot write mine.def");
        *output = shown < console.Screens.size() ? console.RowAt(shown, 22) : "no message";
        // The codes are turned round because the save is meant to fail: 0 stands for a refused
        // save.
        return saved ? 1 : 0;
      },
      20, 100);
  EXPECT_EQ(0, child.Signal);
  EXPECT_EQ(0, child.ExitCode);
  EXPECT_NE(std::string::npos, child.Output.find("Cannot write mine.def (the file is too large)"))
      << child.Output;
  // The old text must be complete, which a save writing straight into mine.def could not ensure:
  // the file would be cut off at the limit.
  EXPECT_EQ(oldText, common::ReadText("mine.def"));
  // Every entry in the folder is counted, whatever its name, so a leftover is noticed without
  // knowing how temporary files are called. Only mine.def may remain.
  int files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(".")) {
    ++files;
  }
  EXPECT_EQ(1, files) << "no temporary file left";
}

}  // namespace
}  // namespace vorlane
