// The design menu and its input screens on the in-memory console with scripted keys.
#include "vorlane/design_screens.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "toolkit/help_line.h"
#include "toolkit/recording_console.h"
#include "vorlane/climate_screens.h"
#include "vorlane/design_data.h"
#include "vorlane/design_test_console.h"
#include "vorlane/layer_screens.h"
#include "vorlane/pavement_screens.h"
#include "vorlane/stress_screens.h"
#include "vorlane/traffic_screens.h"

namespace vorlane {
namespace {

using toolkit::KeyDown;
using toolkit::KeyPgDn;
using toolkit::RecordingConsole;

const std::string Esc(1, toolkit::KeyEsc);

// At every menu whose selection is a design value, moving the bar and leaving with Esc leaves
// the whole design as it was; so does choosing an item, leaving the form it opens with Esc and
// then the menu with Esc.
TEST(DesignValueMenus, EscLeavesTheValueTheMenuOpenedWith) {
  using Screen = std::function<void(toolkit::Console&, VorlaneState&)>;
  const std::string down = toolkit::ExtendedKey(KeyDown);
  const std::string up = toolkit::ExtendedKey(toolkit::KeyUp);
  const std::string enter = "\r";
  const std::string pgDn = toolkit::ExtendedKey(KeyPgDn);
  struct Case {
    const char* name;
    MainMode mode;
    int trafficMode;
    Screen screen;
    std::vector<std::string> keys;
  };
  const Case cases[] = {
      {"traffic mode, ESALs", MainMode::Design, 0, ShowTrafficData, {down}},
      {"traffic mode, load spectra", MainMode::Design, 1, ShowTrafficData, {up}},
      {"spectra given as", MainMode::Design, 1, ShowTrafficData, {enter, down}},
      {"fatigue model", MainMode::Design, 0, ShowFatigueModel, {down}},
      {"layer system",
       MainMode::Design,
       0,
       [](toolkit::Console& c, VorlaneState& s) { ShowLayerScreens(c, s); },
       {down}},
      {"shoulder type", MainMode::Design, 0, ShowShoulderMenu, {down}},
      {"base type", MainMode::Design, 0, ShowBaseScreen, {down}},
      {"subgrade soil of the joint analysis",
       MainMode::JointAnalysis,
       0,
       ShowBaseScreen,
       {enter, down, Esc, down}},
      {"joint type", MainMode::Design, 0, ShowJointDetails, {down}},
      {"foundation support", MainMode::Design, 0, ShowFoundationSupport, {down}},
      {"subgrade soil of the foundation",
       MainMode::Design,
       0,
       ShowFoundationSupport,
       {enter, pgDn, down}},
      {"temperature differential mode", MainMode::Design, 0, TemperatureDifferentialInput, {down}},
      {"load spectra chosen, Esc at spectra given as",
       MainMode::Design,
       0,
       ShowTrafficData,
       {down, enter}},
      {"monthly differentials chosen, Esc in their form",
       MainMode::Design,
       0,
       TemperatureDifferentialInput,
       {"m", Esc}},
      {"bonded layers chosen, Esc in their form",
       MainMode::Design,
       0,
       [](toolkit::Console& c, VorlaneState& s) { ShowLayerScreens(c, s); },
       {"b", Esc}},
      {"widened lane chosen, Esc in its form", MainMode::Design, 0, ShowShoulderMenu, {"o", Esc}},
      {"lean concrete chosen, Esc at the subdrains",
       MainMode::Design,
       0,
       ShowBaseScreen,
       {"l", Esc}},
      {"lean concrete chosen, Esc at the soil",
       MainMode::JointAnalysis,
       0,
       ShowBaseScreen,
       {"l", Esc}},
      {"doweled chosen, Esc in the design's details form",
       MainMode::Design,
       0,
       ShowJointDetails,
       {"d"}},
      {"doweled chosen, Esc in the joint analysis's details form",
       MainMode::JointAnalysis,
       0,
       ShowJointDetails,
       {"d", Esc}},
      {"monthly k chosen, Esc in its form", MainMode::Design, 0, ShowFoundationSupport, {"m", Esc}},
      {"tandem axle chosen, Esc in its form",
       MainMode::StressAnalysis,
       0,
       ShowAxleData,
       {"t", Esc}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VorlaneState state = DesignState(c.mode);
    state.Design.Values.TrafficMode = c.trafficMode;
    const DesignData before = state.Design;
    const float axleType = state.AxleTypeSelection;
    RecordingConsole console;
    for (const std::string& key : c.keys) {
      console.Press(key);
    }
    console.Press(Esc);
    c.screen(console, state);
    EXPECT_EQ(0, console.Overruns());
    EXPECT_EQ(0u, console.KeysLeft());
    EXPECT_TRUE(before == state.Design);
    EXPECT_EQ(axleType, state.AxleTypeSelection);
  }
}

TEST(ShowConcreteStrength, EstimatesTheModulusOfRupture) {
  struct Case {
    const char* name;
    const char* hotKey;
    const char* prompt;  // of the strength field; nullptr when there is none
    float rupture;       // psi, expected within 0.05
  };
  const Case cases[] = {
      {"third-point modulus kept", "3", "Modulus of rupture 3rd point loading (psi): ", 700.0f},
      {"center-point 820 psi", "m", "Modulus of rupture Center point loading (psi): ", 697.0f},
      {"cylinder 4000 psi: 7.5 x 63.2456", "c",
       "Compressive strength from cylinder (psi): ", 474.3f},
      {"indirect tensile 500 psi", "t", "Tensile strength from indirect test (psi): ", 720.0f},
      {"elastic modulus 4000000 psi", "e", nullptr, 526.3f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VorlaneState state = DesignState();
    RecordingConsole console;
    // Accept the strength as offered and set the coefficient of variation to 12.
    console.Type(c.hotKey);
    console.PressExtended(KeyDown);
    console.Type("12");
    console.PressExtended(KeyPgDn);
    ShowConcreteStrength(console, state);
    EXPECT_EQ(0, console.Overruns());
    EXPECT_NEAR(c.rupture, state.Design.Values.ModulusOfRupture, 0.05f);
    EXPECT_EQ(12.0f, state.Design.Values.RuptureVariation);
    // Key 1 is the first key the form asks for.
    const std::string first = console.RowAt(1, 17).substr(23);
    const std::string variation = c.prompt != nullptr ? console.RowAt(1, 19).substr(23) : first;
    if (c.prompt != nullptr) {
      EXPECT_EQ(0u, first.find(c.prompt)) << first;
    }
    // Both prompts have one length, so both fields start in one column.
    const size_t length = c.prompt != nullptr ? std::string(c.prompt).size() : 39;
    EXPECT_EQ("Coefficient of Variation" + std::string(length - 27, ' ') + " : ",
              variation.substr(0, length));
    EXPECT_EQ(c.prompt == nullptr, console.RowAt(1, 19).find(':') == std::string::npos);
    // The menu and form area is cleared.
    EXPECT_EQ(std::string(60, ' '), console.RowText(17).substr(20, 60));
  }
}

TEST(ShowConcreteStrength, EscStoresNothing) {
  VorlaneState state = DesignState();
  RecordingConsole console;
  console.Type("c");
  console.Type("9000");
  console.Press(Esc);  // the form: back to the source menu
  console.Press(Esc);  // the menu
  ShowConcreteStrength(console, state);
  EXPECT_EQ(0, console.Overruns());
  EXPECT_EQ(700.0f, state.Design.Values.ModulusOfRupture);
  EXPECT_EQ("Estimate Mr 3rd point loading at 28 days from",
            console.TextAt(console.Screens.size() - 1, 5, 22, 45));
}

TEST(ShowFoundationSupport, YearlyKSetsEveryMonth) {
  VorlaneState state = DesignState();
  RecordingConsole console;
  console.Type("y250\r");
  console.Type("1");
  ShowFoundationSupport(console, state);
  EXPECT_EQ(0, console.Overruns());
  const models::EngineInput& v = state.Design.Values;
  EXPECT_EQ(1, v.FoundationMode);
  EXPECT_EQ(250.0f, v.SubgradeModulus);
  for (int m = 1; m <= models::Months; ++m) {
    EXPECT_EQ(250.0f, v.MonthlySubgradeModulus[m]) << m;
  }
  EXPECT_EQ(2, v.SubgradeSoil);
  EXPECT_EQ("k  (psi/in) : ", console.TextAt(1, 8, 49, 14));
  EXPECT_EQ(" Subgrade soil", console.TextAt(console.Screens.size() - 1, 8, 30, 14));
}

TEST(ShowFoundationSupport, MonthlyKGivesTheirMean) {
  VorlaneState state = DesignState();
  RecordingConsole console;
  console.Type("m");
  for (int m = 1; m <= models::Months; ++m) {
    console.Type(m <= 6 ? "100\r" : "300\r");
  }
  console.Type("\r");  // subgrade soil stays
  ShowFoundationSupport(console, state);
  EXPECT_EQ(0, console.Overruns());
  const models::EngineInput& v = state.Design.Values;
  EXPECT_EQ(2, v.FoundationMode);
  EXPECT_EQ(200.0f, v.SubgradeModulus);
  EXPECT_EQ(100.0f, v.MonthlySubgradeModulus[6]);
  EXPECT_EQ(300.0f, v.MonthlySubgradeModulus[7]);
  EXPECT_EQ(1, v.SubgradeSoil);
  // The header line and the month prompts.
  EXPECT_EQ(" Month      k (psi/in)", console.TextAt(1, 8, 47, 22));
  EXPECT_EQ(" 12       ", console.TextAt(1, 21, 49, 10));
}

TEST(ShowFoundationSupport, EscInTheFormStoresNothing) {
  VorlaneState state = DesignState();
  RecordingConsole console;
  console.Type("y400");
  console.Press(Esc);  // the form: back to Yearly/Monthly
  console.Press(Esc);  // the menu
  ShowFoundationSupport(console, state);
  EXPECT_EQ(0, console.Overruns());
  EXPECT_EQ(200.0f, state.Design.Values.SubgradeModulus);
  EXPECT_EQ(200.0f, state.Design.Values.MonthlySubgradeModulus[1]);
}

TEST(ShowGeneralInformation, RefusesACommaInTheProjectName) {
  VorlaneState state = DesignState();
  RecordingConsole console;
  console.Type("A,B\r30\r\r\r");
  console.Type("x");   // the message
  console.Press(Esc);  // the form, shown again
  ShowGeneralInformation(console, state);
  EXPECT_EQ(0, console.Overruns());
  EXPECT_EQ("", state.Design.Values.ProjectName);
  EXPECT_EQ(20.0f, state.Design.Values.DesignLife);
  const size_t message = console.FirstScreenWith("comma");
  ASSERT_LT(message, console.Screens.size());
  // The form comes back with what was typed.
  const size_t again = console.Screens.size() - 1;
  EXPECT_EQ("A,B        ", console.TextAt(again, 8, 68, 11));
  EXPECT_EQ("30         ", console.TextAt(again, 10, 68, 11));
}

// A project name from a design file may hold control characters: the screen shows each as
// "?", so that none reaches the terminal (as cells they would show as PC symbols).
TEST(ShowGeneralInformation, ShowsControlCharactersOfTheNameAsQuestionMarks) {
  VorlaneState state = DesignState();
  state.Design.Values.ProjectName = "A\x1b[2J\tB";
  RecordingConsole console;
  console.Press(Esc);
  ShowGeneralInformation(console, state);
  ASSERT_EQ(1u, console.Screens.size());
  EXPECT_EQ("A?[2J?B    ", console.TextAt(0, 8, 68, 11));
  EXPECT_EQ('?', console.CellOn(0, 8, 69).ch);
  EXPECT_EQ("A\x1b[2J\tB", state.Design.Values.ProjectName);  // Esc keeps the name
}

TEST(ShowGeneralInformation, StoresAllFourFields) {
  VorlaneState state = DesignState();
  RecordingConsole console;
  console.Type("Route 9\r30\r6\r1.5\r");
  ShowGeneralInformation(console, state);
  EXPECT_EQ(0, console.Overruns());
  const models::EngineInput& v = state.Design.Values;
  EXPECT_EQ("Route 9", v.ProjectName);
  EXPECT_EQ(30.0f, v.DesignLife);
  EXPECT_EQ(6.0f, v.OpeningMonth);
  EXPECT_EQ(1.5f, v.OpeningAge);
  // Prompts from column 22, values from column 68, two rows apart.
  EXPECT_EQ(201, console.CellOn(0, 7, 19).ch);
  EXPECT_EQ(187, console.CellOn(0, 7, 80).ch);
  EXPECT_EQ(200, console.CellOn(0, 16, 19).ch);
  EXPECT_EQ("Month in which pavement will be opened to   : ", console.TextAt(0, 12, 22, 46));
  EXPECT_EQ("     traffic (1-12)", console.TextAt(0, 13, 22, 19));
  EXPECT_EQ("1          ", console.TextAt(0, 12, 68, 11));
  EXPECT_EQ(std::string(62, ' '), console.RowText(12).substr(18, 62));
}

TEST(ShowEnvironmentalData, StoresOnAcceptanceOnly) {
  VorlaneState state = DesignState();
  RecordingConsole console;
  console.Type("\r80\r500\r");
  console.Press(Esc);  // the temperature differential menu that follows
  ShowEnvironmentalData(console, state);
  EXPECT_EQ(0, console.Overruns());
  EXPECT_EQ("Temp. Differential", console.TextAt(console.Screens.size() - 1, 12, 22, 18));
  EXPECT_EQ(80.0f, state.Design.Values.TemperatureRange);
  EXPECT_EQ(500.0f, state.Design.Values.FreezingIndex);
  EXPECT_EQ(5.55e-6f, state.Design.Values.ThermalCoefficient);
  EXPECT_EQ(
      "(strain / \xF8"
      "F)",
      console.TextAt(0, 19, 48, 13));
  EXPECT_EQ("5.55E-06 ", console.TextAt(0, 18, 63, 9));

  RecordingConsole escaped;
  escaped.Type("3E-06");
  escaped.Press(Esc);
  escaped.Press(Esc);
  ShowEnvironmentalData(escaped, state);
  EXPECT_EQ(0, escaped.Overruns());
  EXPECT_EQ(5.55e-6f, state.Design.Values.ThermalCoefficient);
  // Esc in the form too leads on to the temperature differential menu.
  EXPECT_EQ("Temp. Differential", escaped.TextAt(escaped.Screens.size() - 1, 12, 22, 18));
}

TEST(ShowFatigueModel, ChoiceIsStoredEscKeepsIt) {
  VorlaneState state = DesignState();
  RecordingConsole console;
  console.Type("b");
  ShowFatigueModel(console, state);
  EXPECT_EQ(2, state.Design.Values.FatigueModel);
  EXPECT_EQ(" Fatigue Model", console.TextAt(0, 9, 34, 14));

  RecordingConsole escaped;
  escaped.PressExtended(KeyDown);
  escaped.Press(Esc);
  ShowFatigueModel(escaped, state);
  EXPECT_EQ(2, state.Design.Values.FatigueModel);
}

TEST(ShowDesignMenu, ItemsReturnWhereTheyShould) {
  struct Case {
    const char* name;
    const char* keys;  // Esc is pressed after them
    const char* lastKey;
    float selection;
  };
  const Case cases[] = {
      // Show Input Data (and the distribution editor after it) ends the menu; the main menu
      // then redraws without a key.
      {"show input data", "d\x1b", nullptr, 9.0f},
      // Traffic comes back to the menu, as does Esc at the foundation menu.
      {"traffic, then foundation",
       "t\x1b"
       "f\x1b",
       "\x1b", 5.0f},
      // Base ends the pavement sub-menu and returns to the design menu.
      {"pavement data, base", "pba\r", "\x1b", 3.0f},
      // Shoulder returns to the sub-menu.
      {"pavement data, shoulder", "psb\x1b", "\x1b", 3.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VorlaneState state = DesignState();
    RecordingConsole console;
    console.Type(c.keys);
    console.Press(Esc);
    ShowDesignMenu(console, state);
    EXPECT_EQ(0, console.Overruns());
    EXPECT_EQ(0u, console.KeysLeft());
    if (c.lastKey == nullptr) {
      EXPECT_EQ(toolkit::DisplayOnlyKey, state.Slots.LastKey);
    } else {
      EXPECT_EQ(c.lastKey, state.Slots.LastKey);
    }
    EXPECT_EQ(c.selection, state.DesignMenuSelection);
    EXPECT_EQ("Slab Thickness & Joint Design", console.TextAt(0, 2, 12, 29));
    EXPECT_EQ("Sa", console.TextAt(0, 15, 15, 2));
  }
}

TEST(ShowDesignMenu, PavementBaseIsStored) {
  VorlaneState state = DesignState();
  RecordingConsole console;
  console.Type("pb");
  console.Type("ay\r");  // asphalt cement, subdrains Yes
  console.Press(Esc);
  ShowDesignMenu(console, state);
  EXPECT_EQ(0, console.Overruns());
  EXPECT_EQ(2, state.Design.Values.BaseType);
  EXPECT_EQ(1, state.Design.Values.Subdrains);
  EXPECT_EQ("Data on", console.TextAt(1, 10, 32, 7));
}

}  // namespace
}  // namespace vorlane
