// The shoulder, base and joint screens shared by the stress, joint and design menus, in
// each main-menu mode, on the in-memory console with scripted keys.
#include "vorlane/pavement_screens.h"

#include <gtest/gtest.h>

#include <string>

#include "toolkit/help_line.h"
#include "toolkit/recording_console.h"
#include "vorlane/design_data.h"
#include "vorlane/design_test_console.h"

namespace vorlane {
namespace {

using toolkit::KeyDown;
using toolkit::KeyPgDn;
using toolkit::RecordingConsole;

// Press takes its key as a string, so the single Esc character is wrapped in one.
const std::string Esc(1, toolkit::KeyEsc);

// The one script runs in each mode: t picks the tied shoulder, 100 and Enter fill the stiffness
// form. Screen 0 is then the menu and screen 1 the form, and only their left columns differ
// between the modes. The design moves both boxes to the right, by different amounts.
TEST(ShowShoulderMenu, TiedShoulderAsksItsStiffnessWhereTheModeWantsIt) {
  struct Case {
    const char* name;
    MainMode mode;
    int menuLeft, formLeft;
  };
  const Case cases[] = {
      {"stress analysis", MainMode::StressAnalysis, 21, 21},
      {"joint analysis", MainMode::JointAnalysis, 21, 21},
      {"design", MainMode::Design, 39, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VorlaneState state = DesignState(c.mode);
    RecordingConsole console;
    console.Type("t100\r");
    ShowShoulderMenu(console, state);
    EXPECT_EQ(0, console.Overruns());
    EXPECT_EQ(2, state.Design.Values.ShoulderType);
    EXPECT_EQ(100.0f, state.Design.Values.AggInterlockStiffness);
    // 201 is the top left corner of a double-line box in the PC character set, so finding it pins
    // the position of the whole box.
    EXPECT_EQ(201, console.CellOn(0, 9, c.menuLeft).ch);
    EXPECT_EQ("Bituminous Shoulder", console.TextAt(0, 12, c.menuLeft + 5, 19));
    EXPECT_EQ(201, console.CellOn(1, 18, c.formLeft).ch);
    EXPECT_EQ("Non-dimensional Stiffness (AGG/kl): ", console.TextAt(1, 19, c.formLeft + 3, 36));
    // The menu must be gone at the end. Columns count from 1 on an 80-column row, so a menu at
    // column 39 leaves 81 - 39 = 42 blanks from string index 38.
    EXPECT_EQ(std::string(81 - c.menuLeft, ' '), console.RowText(9).substr(c.menuLeft - 1));
  }
}

// Two Escs are needed to leave: the first drops the form and returns to the menu, the second
// leaves the menu. Neither the shoulder picked with o nor the typed 30 may reach the state.
TEST(ShowShoulderMenu, EscInTheWidenedLaneFormKeepsTheWidth) {
  VorlaneState state = DesignState(MainMode::Design);
  const int32_t shoulder = state.Design.Values.ShoulderType;
  RecordingConsole console;
  console.Type("o");
  // No Enter follows, so the 30 is still an unfinished entry when Esc comes and the width has to
  // stay 24.
  console.Type("30");
  console.Press(Esc);  // the form: back to the menu
  console.Press(Esc);  // the menu: the shoulder the screen opened with
  ShowShoulderMenu(console, state);
  EXPECT_EQ(0, console.Overruns());
  EXPECT_EQ(shoulder, state.Design.Values.ShoulderType);
  EXPECT_EQ(24.0f, state.Design.Values.WidenedLaneWidth);
  EXPECT_EQ("Widened Lane : ", console.TextAt(1, 16, 53, 15));

  // Esc at the menu after moving the highlight keeps the shoulder as it was.
  RecordingConsole moved;
  // The highlight moves but nothing is chosen, which tells a moved bar apart from a selection.
  moved.PressExtended(KeyDown);
  moved.Press(Esc);
  ShowShoulderMenu(moved, state);
  EXPECT_EQ(shoulder, state.Design.Values.ShoulderType);
}

// The joint key picks the type and PgDn accepts the form untouched, so the stored numbers must
// come through unchanged. The checks then follow the form's shape: the steel and K header appears
// for doweled joints only, and the stiffness prompts only in the design.
TEST(ShowJointDetails, FormFollowsModeAndJointType) {
  const std::string header = "  Esteel (psi) = 2.9E+07    K (pci) = 1500000";
  struct Case {
    const char* name;
    MainMode mode;
    const char* jointKey;
    int menuLeft, menuTop;
    int headerRow;  // 0: no header
    // The last prompt is on row firstField + fields - 1 and the bottom border one row lower. For
    // the doweled design that is 19 + 5 - 1 = 23 and 24.
    int firstField, fields;
    const char* lastPrompt;
  };
  const Case cases[] = {
      {"design, doweled", MainMode::Design, "d", 39, 10, 17, 19, 5,
       "Non-dimensional Stiffness (D/skl)   : "},
      {"design, undoweled", MainMode::Design, "u", 39, 10, 0, 17, 4,
       "Non-dimensional Stiffness (AGG/kl)  : "},
      {"joint analysis, doweled", MainMode::JointAnalysis, "d", 24, 11, 18, 20, 3,
       "Preformed Seal                      : "},
      {"joint analysis, undoweled", MainMode::JointAnalysis, "u", 24, 11, 0, 18, 3,
       "Preformed Seal                      : "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VorlaneState state = DesignState(c.mode);
    RecordingConsole console;
    console.Type(c.jointKey);
    console.PressExtended(KeyPgDn);
    ShowJointDetails(console, state);
    EXPECT_EQ(0, console.Overruns());
    EXPECT_EQ(std::string(c.jointKey) == "d" ? 1 : 0, state.Design.Values.Doweled);
    EXPECT_EQ(201, console.CellOn(0, c.menuTop, c.menuLeft).ch);
    if (c.headerRow > 0) {
      EXPECT_EQ(header, console.TextAt(1, c.headerRow, 32, header.size()));
    }
    EXPECT_EQ("D Cracking                          : ", console.TextAt(1, c.firstField, 32, 38));
    EXPECT_EQ("No", console.TextAt(1, c.firstField, 74, 2));
    EXPECT_EQ(c.lastPrompt, console.TextAt(1, c.firstField + c.fields - 1, 32, 38));
    // 200 is the bottom left corner of the double-line box. Finding it right below the last field
    // proves that the form has no further rows.
    EXPECT_EQ(200, console.CellOn(1, c.firstField + c.fields, 29).ch);
    // The diameter and stiffness must keep their values even in the forms that do not ask for
    // them.
    EXPECT_EQ(1.25f, state.Design.Values.DowelDiameter);
    EXPECT_EQ(0.5f, state.Design.Values.JointStiffness);
  }
}

TEST(ShowJointDetails, DesignStoresDowelDiameterAndStiffness) {
  VorlaneState state = DesignState(MainMode::Design);
  RecordingConsole console;
  // After d, three Enters pass the cracking and the two sealant fields to reach the diameter. The
  // blank after 1.5 covers the last digit of 1.25, which would otherwise remain and give 1.55.
  console.Type("d\r\r\r1.5 \r");  // over "1.25"
  console.Type("40\r");
  ShowJointDetails(console, state);
  EXPECT_EQ(0, console.Overruns());
  EXPECT_EQ(1.5f, state.Design.Values.DowelDiameter);
  EXPECT_EQ(40.0f, state.Design.Values.JointStiffness);
}

TEST(ShowJointDetails, EscInTheJointAnalysisFormShowsTheMenuAgain) {
  VorlaneState state = DesignState(MainMode::JointAnalysis);
  const int32_t doweled = state.Design.Values.Doweled;
  RecordingConsole console;
  console.Type("d");
  console.Press(Esc);  // the details form
  console.Press(Esc);  // the joint type menu: the type the screen opened with
  ShowJointDetails(console, state);
  EXPECT_EQ(0, console.Overruns());
  // With no key left over, both Escs were read, so the first one did not end the whole screen.
  EXPECT_EQ(0u, console.KeysLeft());
  EXPECT_EQ(doweled, state.Design.Values.Doweled);
  // Screen 0 is the menu, 1 the form and 2 the menu drawn again.
  EXPECT_EQ("Joint Type", console.TextAt(2, 12, 28, 10));
}

TEST(ShowJointDetailsForm, RefusesBothSealants) {
  // Liquid sealant and preformed seal both Yes: the message, then the form again.
  auto bothYes = [](RecordingConsole& console) {
    // The form opens on D Cracking, so one step down reaches the liquid sealant and a second the
    // preformed seal.
    console.PressExtended(KeyDown);
    console.Type("y");
    console.PressExtended(KeyDown);
    console.Type("y");
    console.PressExtended(KeyPgDn);
    console.Type("x");  // the message
  };
  VorlaneState state = DesignState(MainMode::Design);
  RecordingConsole escaped;
  bothYes(escaped);
  escaped.Press(Esc);
  EXPECT_FALSE(ShowJointDetailsForm(escaped, state, true));
  EXPECT_EQ(0, escaped.Overruns());
  const size_t message = escaped.FirstScreenWith("Both liquid and preformed sealants are present.");
  // FirstScreenWith gives the number of screens when the text is nowhere. The test has to stop
  // here in that case, because the index is used to read a screen next.
  ASSERT_LT(message, escaped.Screens.size());
  EXPECT_EQ("Both liquid and preformed sealants are present.", escaped.TextAt(message, 17, 14, 47));
  EXPECT_TRUE(escaped.CellOn(message, 17, 14).blink);
  EXPECT_EQ("Enter any key to continue", escaped.TextAt(message, 25, 28, 25));
  // The form came back with the entries, and Esc there keeps the joint as it was.
  const size_t again = escaped.Screens.size() - 1;
  EXPECT_EQ(11, escaped.CellOn(again, 18, 70).fg);  // "Yes" chosen
  EXPECT_EQ(11, escaped.CellOn(again, 19, 70).fg);
  // The refused entries live on in the form alone; the state still holds its old values.
  EXPECT_EQ(0, state.Design.Values.LiquidSealant);
  EXPECT_EQ(0, state.Design.Values.PreformedSeal);

  RecordingConsole fixed;
  bothYes(fixed);
  // The form starts again at its first field after the message, so two steps down reach the
  // preformed seal, which is then set to No.
  fixed.PressExtended(KeyDown);
  fixed.PressExtended(KeyDown);
  fixed.Type("n");
  fixed.PressExtended(KeyPgDn);
  EXPECT_TRUE(ShowJointDetailsForm(fixed, state, true));
  EXPECT_EQ(0, fixed.Overruns());
  EXPECT_EQ(1, state.Design.Values.LiquidSealant);
  EXPECT_EQ(0, state.Design.Values.PreformedSeal);
  // The row is blank from column 29 to 80, so the accepted form has been cleared away.
  EXPECT_EQ(std::string(52, ' '), fixed.RowText(17).substr(28));
}

TEST(ShowBaseScreen, SubgradeSoilOnlyInTheJointAnalysis) {
  VorlaneState joint = DesignState(MainMode::JointAnalysis);
  RecordingConsole console;
  console.Type("c1y\r");  // cement treated w/o subbase, A-1 to A-3, subdrains Yes
  ShowBaseScreen(console, joint);
  EXPECT_EQ(0, console.Overruns());
  EXPECT_EQ(3, joint.Design.Values.BaseType);
  EXPECT_EQ(2, joint.Design.Values.SubgradeSoil);
  EXPECT_EQ(1, joint.Design.Values.Subdrains);
  EXPECT_EQ(" Subgrade Soil", console.TextAt(1, 12, 64, 14));
  EXPECT_EQ("Longitudinal Subdrains : ", console.TextAt(2, 18, 42, 25));

  VorlaneState design = DesignState(MainMode::Design);
  RecordingConsole direct;
  // One key picks the base and Enter accepts the offered No for the subdrains. A soil menu in
  // between would take the Enter and upset the script.
  direct.Type("o\r");
  ShowBaseScreen(direct, design);
  EXPECT_EQ(0, direct.Overruns());
  EXPECT_EQ(6, design.Design.Values.BaseType);
  EXPECT_EQ(1, design.Design.Values.SubgradeSoil);
  EXPECT_EQ(0, design.Design.Values.Subdrains);
  // An index equal to the number of screens means that the text was never shown.
  EXPECT_EQ(direct.Screens.size(), direct.FirstScreenWith("Subgrade Soil"));
  EXPECT_EQ(std::string(44, ' '), direct.RowText(8).substr(36));
}

// Esc in the soil menu goes back one step only, and the base picked with l is dropped when the
// second Esc leaves the base menu.
TEST(ShowBaseScreen, EscInTheSoilMenuShowsTheBaseMenuAgain) {
  VorlaneState state = DesignState(MainMode::JointAnalysis);
  const int32_t base = state.Design.Values.BaseType;
  RecordingConsole console;
  console.Type("l");
  console.Press(Esc);  // the soil menu
  console.Press(Esc);  // the base menu: the base the screen opened with
  ShowBaseScreen(console, state);
  EXPECT_EQ(0, console.Overruns());
  EXPECT_EQ(0u, console.KeysLeft());
  EXPECT_EQ(base, state.Design.Values.BaseType);
  EXPECT_EQ("Base Type", console.TextAt(2, 9, 54, 9));
}

}  // namespace
}  // namespace vorlane
