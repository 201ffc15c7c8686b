// The shared layer forms and the "Number of Layers" menu, run on the in-memory console.
#include "vorlane/layer_screens.h"

#include <gtest/gtest.h>

#include "toolkit/help_line.h"
#include "toolkit/recording_console.h"
#include "vorlane/design_data.h"

namespace vorlane {
namespace {

using toolkit::KeyDown;
using toolkit::KeyPgDn;
using toolkit::RecordingConsole;

struct LayerFixture : ::testing::Test {
  LayerFixture() {
    InitDesignData(state.Design);
    toolkit::InitHelpTexts(state.Slots);
  }
  RecordingConsole console;
  VorlaneState state;
};

TEST_F(LayerFixture, FormsShowTheKRowOutsideTheDesignMenu) {
  struct Case {
    const char* name;
    MainMode mode;
    int32_t system;
    const char* title;
    int firstRow, rows;
    bool kRow;
  };
  const Case cases[] = {
      {"one layer, stress", MainMode::StressAnalysis, 1, "One Layer System", 17, 5, true},
      {"two layers, joint", MainMode::JointAnalysis, 2, "Two Layer System", 17, 7, true},
      {"one layer, design", MainMode::Design, 1, "One Layer System", 18, 4, false},
      {"two layers bonded, design", MainMode::Design, 3, "Two Layer System", 18, 6, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingConsole screen;
    state.Mode = c.mode;
    state.Design.Values.LayerSystem = c.system;
    screen.Press(std::string(1, toolkit::KeyEsc));
    EXPECT_FALSE(ShowLayerForm(screen, state));
    ASSERT_FALSE(screen.Screens.empty());
    EXPECT_NE(std::string::npos, screen.TrimmedRowAt(0, c.firstRow - 2).find(c.title));
    for (int r = 0; r < c.rows; ++r) {
      EXPECT_NE(' ', screen.CellOn(0, c.firstRow + r, 31).ch) << r;
    }
    // The row below the last field is the bottom edge of the box.
    EXPECT_EQ(200, screen.CellOn(0, c.firstRow + c.rows, 28).ch);
    const std::string last = screen.TrimmedRowAt(0, c.firstRow + c.rows - 1);
    EXPECT_EQ(c.kRow, last.find("Modulus of Subgrade Support (psi/in) : ") != std::string::npos)
        << last;
    // The form area is cleared afterwards.
    EXPECT_EQ(std::string(80, ' '), screen.RowText(c.firstRow));
  }
}

TEST_F(LayerFixture, SlabLengthIsEnteredInFeetAndStoredInInches) {
  // Row 4 of the one-layer form is the slab length: 144 in shows as 12 ft.
  for (int i = 0; i < 3; ++i) {
    console.PressExtended(KeyDown);
  }
  console.Type("10");
  console.PressExtended(KeyPgDn);
  ASSERT_TRUE(ShowLayerForm(console, state));
  EXPECT_EQ(120.0f, state.Design.Values.SlabLength[1]);
  EXPECT_EQ("Slab Length (feet)                   : ", console.TrimmedRowAt(0, 20).substr(30, 39));
  EXPECT_EQ("12       ", console.TrimmedRowAt(0, 20).substr(69, 9));

  RecordingConsole again;
  again.Press(std::string(1, toolkit::KeyEsc));
  ShowLayerForm(again, state);
  EXPECT_EQ("10       ", again.TrimmedRowAt(0, 20).substr(69, 9));
}

TEST_F(LayerFixture, EscStoresNothingAndDesignModeKeepsK) {
  const DesignData before = state.Design;
  console.Type("5000000");
  console.Press(std::string(1, toolkit::KeyEsc));
  EXPECT_FALSE(ShowLayerForm(console, state));
  EXPECT_EQ(before, state.Design);

  // In the design menu the form has no k row, so accepting it leaves k alone even when an
  // earlier form left another k text in the slots.
  state.Mode = MainMode::Design;
  state.Design.Values.SubgradeModulus = 250.0f;
  state.Slots.FieldValues[1][5] = "600";
  RecordingConsole design;
  design.PressExtended(KeyPgDn);
  EXPECT_TRUE(ShowLayerForm(design, state));
  EXPECT_EQ(250.0f, state.Design.Values.SubgradeModulus);
  EXPECT_EQ(4000000.0f, state.Design.Values.SlabModulus);
}

TEST_F(LayerFixture, TwoLayerFormStoresEveryRow) {
  state.Design.Values.LayerSystem = 2;
  const char* entries[] = {"5000000", "900000", ".2", "6", "9", "15", "300"};
  for (const char* text : entries) {
    // Overwrite the whole field: the entry, then blanks up to the 9-cell width.
    console.Type(std::string(text) + std::string(9 - std::string(text).size(), ' '));
    console.Press("\r");
  }
  ASSERT_TRUE(ShowLayerForm(console, state));
  const models::EngineInput& v = state.Design.Values;
  EXPECT_EQ(5000000.0f, v.SlabModulus);
  EXPECT_EQ(900000.0f, v.BaseModulus);
  EXPECT_EQ(0.2f, v.PoissonRatio);
  EXPECT_EQ(6.0f, v.BaseThickness);
  EXPECT_EQ(9.0f, v.SlabThickness[1]);
  EXPECT_EQ(180.0f, v.SlabLength[1]);
  EXPECT_EQ(300.0f, v.SubgradeModulus);
}

TEST_F(LayerFixture, EscInTheFormReturnsToTheLayerMenu) {
  // "b" chooses the bonded system at once; Esc in its form shows the menu again, with the
  // choice highlighted; Esc at the menu ends the screens with the system they opened with.
  const int32_t system = state.Design.Values.LayerSystem;
  console.Type("b");
  console.Press(std::string(1, toolkit::KeyEsc));
  console.Press(std::string(1, toolkit::KeyEsc));
  EXPECT_FALSE(ShowLayerScreens(console, state));
  EXPECT_EQ(system, state.Design.Values.LayerSystem);
  ASSERT_EQ(3u, console.Screens.size());
  EXPECT_NE(std::string::npos, console.TrimmedRowAt(1, 15).find("Two Layer System"));
  // The menu is back, highlighting item 3 (row 16 of the menu at column 21, row 9).
  EXPECT_EQ("Number of Layers", console.TrimmedRowAt(2, 10).substr(26, 16));
  EXPECT_EQ(16, console.CellOn(2, 16, 24).ch);
  EXPECT_EQ(std::string(80, ' '), console.RowText(10));
  EXPECT_EQ(0, console.Overruns());
}

TEST_F(LayerFixture, DesignMenuPlacesTheLayerMenuAtColumn39) {
  state.Mode = MainMode::Design;
  console.Press("\r");  // one layer, as selected
  console.PressExtended(KeyPgDn);
  EXPECT_TRUE(ShowLayerScreens(console, state));
  // Title on row 11, items from row 13, one row apart, from column 44.
  EXPECT_EQ("One Layer System", console.TrimmedRowAt(0, 13).substr(43, 16));
  EXPECT_EQ("Two Layers - Bonded", console.TrimmedRowAt(0, 15).substr(43, 19));
  // The menu area is cleared once the form is accepted.
  EXPECT_EQ(std::string(80, ' '), console.RowText(13));
}

}  // namespace
}  // namespace vorlane
