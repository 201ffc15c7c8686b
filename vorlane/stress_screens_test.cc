// The Stress Analysis screens on the in-memory console: the "Summary of Results" for the
// worked examples (expected values as published with the stress chain, one decimal for
// stresses and three for factors), the axle forms with their own spacings per type, and the
// temperature form.
#include "vorlane/stress_screens.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "common/number_text.h"
#include "toolkit/help_line.h"
#include "toolkit/recording_console.h"
#include "vorlane/design_data.h"

namespace vorlane {
namespace {

using toolkit::KeyDown;
using toolkit::KeyPgDn;
using toolkit::RecordingConsole;

const std::string Esc(1, toolkit::KeyEsc);

struct StressFixture : ::testing::Test {
  StressFixture() {
    InitDesignData(state.Design);
    toolkit::InitHelpTexts(state.Slots);
  }
  RecordingConsole console;
  VorlaneState state;
};

// Summary row r (1..9) stands on screen row 8 + r: its label from column 24, its value in
// columns 70 to 78.
std::string SummaryValue(const RecordingConsole& c, int row) {
  return common::Trim(c.RowAt(0, 8 + row).substr(69, 9));
}
std::string SummaryLabel(const RecordingConsole& c, int row) {
  return common::Trim(c.RowAt(0, 8 + row).substr(23, 46));
}

TEST_F(StressFixture, SummaryOfResultsForTheWorkedExamples) {
  struct Case {
    const char* name;
    std::function<void(DesignData&, VorlaneState&)> change;
    std::vector<const char*> rows;  // nullptr: not checked; "": a blank row
  };
  const Case cases[] = {
      {"start-up values",
       [](DesignData&, VorlaneState&) {},
       {"434.6", "1.000", "", "", "434.6", "640.7", ""}},
      {"wheel groups 72 in apart",
       [](DesignData& d, VorlaneState&) { d.Values.TransverseSpacing[0] = 72.0f; },
       {"444.9", "1.000", "", "", "444.9", nullptr, ""}},
      {"two layers bonded, tied shoulder",
       [](DesignData& d, VorlaneState&) {
         d.Values.LayerSystem = 3;
         d.Values.ShoulderType = 2;
       },
       {"434.6", "1.000", ".979", ".142", "60.6", "266.7", "69.3"}},
      {"two layers unbonded",
       [](DesignData& d, VorlaneState&) { d.Values.LayerSystem = 2; },
       {nullptr, nullptr, "", ".760", "330.3", "536.3", "96.3"}},
      {"dual tandem, outer widened lane",
       [](DesignData& d, VorlaneState& s) {
         s.AxleTypeSelection = 3.0f;
         d.Values.ShoulderType = 3;
       },
       {"188.8", "1.000", ".580", "", "188.8", "394.9", "109.5", "315.5", ""}},
      {"nighttime differential of 20",
       [](DesignData& d, VorlaneState&) { d.StressTemperatureDifferential = -20.0f; },
       {nullptr, nullptr, nullptr, nullptr, "434.6", "308.8", ""}},
      // The curling correction turns negative for a large nighttime differential; the
      // curling stress is then 0 rather than one of the wrong sign.
      {"nighttime differential of 50",
       [](DesignData& d, VorlaneState&) { d.StressTemperatureDifferential = -50.0f; },
       {nullptr, nullptr, nullptr, nullptr, "434.6", "434.6", ""}},
      {"no differential",
       [](DesignData& d, VorlaneState&) { d.StressTemperatureDifferential = 0.0f; },
       {nullptr, nullptr, nullptr, nullptr, "434.6", "", ""}},
      // A base of 0 in has no bottom layer to stress; the top-layer rows stay defined.
      {"two layers on a base of 0 in",
       [](DesignData& d, VorlaneState&) {
         d.Values.LayerSystem = 3;
         d.Values.BaseThickness = 0.0f;
       },
       {nullptr, nullptr, "", "1.000", "434.6", nullptr, ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VorlaneState s;
    InitDesignData(s.Design);
    toolkit::InitHelpTexts(s.Slots);
    c.change(s.Design, s);
    RecordingConsole screen;
    screen.Type(" ");
    ComputeStresses(screen, s);
    ASSERT_EQ(1u, screen.Screens.size());
    EXPECT_EQ("Summary of Results", common::Trim(screen.RowAt(0, 7).substr(21, 58)));
    for (size_t r = 0; r < c.rows.size(); ++r) {
      const int row = static_cast<int>(r) + 1;
      if (c.rows[r] == nullptr) {
        continue;
      }
      EXPECT_EQ(c.rows[r], SummaryValue(screen, row)) << "row " << row;
      EXPECT_EQ(std::string(c.rows[r]).empty(), SummaryLabel(screen, row).empty()) << "row " << row;
    }
    // The box ends right under the last row.
    EXPECT_EQ(200, screen.CellOn(0, 9 + static_cast<int>(c.rows.size()), 21).ch);
    EXPECT_TRUE(s.Slots.LastKey.empty());
    EXPECT_EQ(std::string(80, ' '), screen.RowText(9));
  }
}

TEST_F(StressFixture, SummaryLabelsFollowTheShoulder) {
  state.Design.Values.ShoulderType = 3;
  state.Design.Values.LayerSystem = 2;
  console.Type(" ");
  ComputeStresses(console, state);
  EXPECT_EQ("Outer Widened Lane Effect Factor", SummaryLabel(console, 3));
  EXPECT_EQ("Stress Under Wheel Top Layer, psi", SummaryLabel(console, 7));
  EXPECT_EQ("Combined Stress Under Wheel (Load & Curl), psi", SummaryLabel(console, 8));
  EXPECT_EQ("Edge Stress Bottom Layer, psi", SummaryLabel(console, 9));
  EXPECT_EQ("Enter any key to continue", common::Trim(console.RowAt(0, 25)));
}

TEST_F(StressFixture, EachAxleTypeKeepsItsOwnSpacings) {
  // Single tire: the wheel spacing is row 3; enter 72 and accept.
  console.Press("\r");
  console.PressExtended(KeyDown);
  console.PressExtended(KeyDown);
  console.Type("72");
  console.PressExtended(KeyPgDn);
  ShowAxleData(console, state);
  EXPECT_EQ(72.0f, state.Design.Values.TransverseSpacing[0]);
  EXPECT_EQ(1.0f, state.AxleTypeSelection);

  // The tandem still shows its own 12, 88 and 48 (rows 3 to 5 on screen rows 13, 15, 17).
  RecordingConsole tandem;
  tandem.Type("t");
  tandem.Press(Esc);  // Esc in the form: back to the axle menu
  tandem.Press(Esc);  // Esc at the menu ends the screen, with the axle type it opened with
  ShowAxleData(tandem, state);
  ASSERT_EQ(3u, tandem.Screens.size());
  EXPECT_EQ("Dual Tandem Axle", common::Trim(tandem.RowAt(1, 7).substr(31, 47)));
  const char* shown[] = {"18000", "100", "12", "88", "48"};
  for (int r = 0; r < 5; ++r) {
    EXPECT_EQ(shown[r], common::Trim(tandem.RowAt(1, 9 + 2 * r).substr(68, 9))) << "row " << r + 1;
  }
  EXPECT_EQ(1.0f, state.AxleTypeSelection);
  EXPECT_EQ(88.0f, state.Design.Values.TransverseSpacing[2]);
  EXPECT_EQ(std::string(80, ' '), tandem.RowText(9));
}

TEST_F(StressFixture, TridemTransverseSpacingStartsAt40) {
  // Row 4 of the tridem form: 35 is refused with the range message; Esc leaves the form.
  console.Type("r");
  for (int i = 0; i < 3; ++i) {
    console.PressExtended(KeyDown);
  }
  console.Type("35");
  console.PressExtended(KeyPgDn);
  console.Press(Esc);
  console.Press(Esc);
  ShowAxleData(console, state);
  const std::string help = console.RowAt(console.Screens.size() - 2, 25);
  EXPECT_NE(std::string::npos, help.find(" Value must be between  40 and  200")) << help;
  EXPECT_EQ(88.0f, state.Design.Values.TransverseSpacing[3]);
}

TEST_F(StressFixture, AxleFormStoresLoadAndPressureForEveryType) {
  // Dual tire: load, pressure, dual spacing, transverse spacing.
  console.Type("d");
  for (const char* text : {"24000", "120", "14", "80"}) {
    console.Type(std::string(text) + std::string(9 - std::string(text).size(), ' '));
    console.Press("\r");
  }
  ShowAxleData(console, state);
  EXPECT_EQ(24000.0f, state.Design.StressAxleLoad);
  EXPECT_EQ(120.0f, state.Design.StressTirePressure);
  EXPECT_EQ(14.0f, state.Design.Values.DualSpacing[1]);
  EXPECT_EQ(80.0f, state.Design.Values.TransverseSpacing[1]);
  EXPECT_EQ(12.0f, state.Design.Values.DualSpacing[2]);
  EXPECT_EQ(0, console.Overruns());
}

TEST_F(StressFixture, TemperatureFormStoresOnAcceptOnly) {
  // The differential field is the second, three rows below the first on screen row 18.
  console.PressExtended(KeyDown);
  console.Type("0        ");
  console.Press("\r");
  ShowStressTemperatureForm(console, state);
  EXPECT_EQ(0.0f, state.Design.StressTemperatureDifferential);
  EXPECT_EQ(5.55e-6f, state.Design.Values.ThermalCoefficient);
  EXPECT_EQ(
      "Temperature differential (\xF8"
      "F)             : 25",
      common::Trim(console.RowAt(0, 18).substr(14, 50)));

  RecordingConsole esc;
  esc.Type("9E-06");
  esc.Press(Esc);
  ShowStressTemperatureForm(esc, state);
  EXPECT_EQ(5.55e-6f, state.Design.Values.ThermalCoefficient);
  EXPECT_EQ(std::string(80, ' '), esc.RowText(15));
}

TEST_F(StressFixture, MenuRunsTheChosenItemAndReopensOnIt) {
  console.Type("c");  // Compute Stresses
  console.Type(" ");  // leaves the summary
  console.Press(Esc);
  ShowStressMenu(console, state);
  EXPECT_EQ(4.0f, state.StressMenuSelection);
  ASSERT_EQ(3u, console.Screens.size());
  EXPECT_EQ("434.6", common::Trim(console.RowAt(1, 9).substr(69, 9)));
  // The menu is back with its marker on item 4 (row 15, column 15).
  EXPECT_EQ(16, console.CellOn(2, 15, 15).ch);
}

TEST_F(StressFixture, EscAtTheMenuKeepsTheItemTheBarWasLeftOn) {
  console.PressExtended(KeyDown);
  console.PressExtended(KeyDown);
  console.Press(Esc);
  ShowStressMenu(console, state);
  EXPECT_EQ(3.0f, state.StressMenuSelection);
}

}  // namespace
}  // namespace vorlane
