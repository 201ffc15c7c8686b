// Every form field that edits an input of the shared input table (models/design_inputs) is
// bounded by that input's bounds, the slab length's shown in feet. A form that kept its own
// copy of a bound would drift from the batch studies, which keep their draws inside the
// table's bounds, as soon as one of the two changed. Each case opens its form, asks F1 on the
// first field, notes the bounds every field of the form holds at that moment, and leaves.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "models/design_inputs.h"
#include "toolkit/form.h"
#include "toolkit/memory_console.h"
#include "vorlane/climate_screens.h"
#include "vorlane/design_file_screens.h"
#include "vorlane/design_screens.h"
#include "vorlane/design_test_console.h"
#include "vorlane/joint_screens.h"
#include "vorlane/layer_screens.h"
#include "vorlane/pavement_screens.h"
#include "vorlane/stress_screens.h"
#include "vorlane/traffic_screens.h"

namespace vorlane {
namespace {

using models::DesignInput;
using Screen = std::function<void(toolkit::Console&, VorlaneState&)>;

// The parentheses pick the count-and-character constructor. Braces would prefer the
// initializer-list one and read the 1 as a character of its own.
const std::string Esc(1, toolkit::KeyEsc);
const std::string Enter = "\r";
const std::string F1 = toolkit::ExtendedKey(toolkit::KeyF1);

// The field at (Column, Row) of a form's grid edits `Input`.
struct Bound {
  // Counts from 1, as the form's grid does. It is the second index into FieldMin and FieldMax,
  // although it comes first here.
  int Row;
  DesignInput Input;
  // Last and defaulted, so that a field of a one-column form can be written as {row, input}.
  int Column = 1;
};

// The twelve month rows of grid column `column`, all editing `input`.
std::vector<Bound> Months(DesignInput input, int column = 1) {
  std::vector<Bound> bounds;
  for (int m = 1; m <= 12; ++m) {
    // Months(D::SubgradeModulus, 2) gives {1, k, 2} to {12, k, 2}, the second column of the
    // monthly table. Its first column is not compared.
    bounds.push_back({m, input, column});
  }
  return bounds;
}

// Rows 1, 2, ... editing `inputs` in turn.
std::vector<Bound> Rows(std::initializer_list<DesignInput> inputs) {
  std::vector<Bound> bounds;
  int row = 1;
  for (DesignInput input : inputs) {
    // The row is taken before it is raised: two inputs become {1, first} and {2, second}. A form
    // whose table inputs skip a row can't use this and lists its pairs by hand, as "general
    // information" does from row 2 on.
    bounds.push_back({row++, input});
  }
  return bounds;
}

// One form to open. The loop takes the members in this order: a state for `mode`, changed by
// `setUp`, then `screen` run on the keys of `reach`, and last the comparison with `bounds`.
struct BoundsCase {
  const char* name;
  MainMode mode;
  // Called without a test for null, so a case that keeps the start-up design names Same.
  std::function<void(models::EngineInput&)> setUp;
  Screen screen;
  std::vector<std::string> reach;  // the keys that open the form
  // Fields left out of this list are not compared, so a table input newly added to a form has to
  // be added here too.
  std::vector<Bound> bounds;       // its fields that edit an input of the table
};

void Same(models::EngineInput&) {}
// With repetitions the lateral form has just the three rows of lateralRows. SpectraInPercent puts
// the two ADTT rows and the axles per truck above them.
void SpectraAsRepetitions(models::EngineInput& v) {
  v.TrafficMode = 1;
  v.SpectraGivenAs = 0;
}
void SpectraInPercent(models::EngineInput& v) {
  v.TrafficMode = 1;
  v.SpectraGivenAs = 1;
}
void MonthlyK(models::EngineInput& v) { v.FoundationMode = 2; }
// Every optional row of Show Input Data but the widened lane and the differentials.
void FullSummary(models::EngineInput& v) {
  // Against the 14 rows of the start-up summary this adds two base rows, the shoulder's stiffness,
  // three truck rows and the daytime percentage, and drops the two ESAL rows: 14 + 7 - 2 = 19
  // rows.
  SpectraInPercent(v);
  v.LayerSystem = 2;
  v.ShoulderType = 2;
  v.TemperatureMode = 2;
}
void WidenedLane(models::EngineInput& v) { v.ShoulderType = 3; }

TEST(FormBounds, EveryFieldOfATableInputHasTheTablesBounds) {
  using D = DesignInput;
  const MainMode Design = MainMode::Design;
  const MainMode Stress = MainMode::StressAnalysis;
  const MainMode Joint = MainMode::JointAnalysis;
  const Screen layers = [](toolkit::Console& c, VorlaneState& s) { ShowLayerScreens(c, s); };
  const Screen inputData = [](toolkit::Console& c, VorlaneState& s) { ShowInputData(c, s); };
  const Screen monthlyTable = [](toolkit::Console& c, VorlaneState& s) { EditMonthlyTable(c, s); };
  // The subgrade modulus has to stay last: the design case uses this list without its last
  // element, which leaves rows 1 to 4 with their numbers unchanged. The two-layer list is cut the
  // same way, from seven rows to six.
  const std::vector<Bound> layerRows =
      Rows({D::SlabModulus, D::PoissonRatio, D::SlabThickness, D::SlabLength, D::SubgradeModulus});
  const std::vector<Bound> twoLayerRows =
      Rows({D::SlabModulus, D::BaseModulus, D::PoissonRatio, D::BaseThickness, D::SlabThickness,
            D::SlabLength, D::SubgradeModulus});
  // Fits just the repetitions form, where these inputs start at row 1. In percent they are rows 4
  // to 6, so that case lists them anew.
  const std::vector<Bound> lateralRows =
      Rows({D::DaytimeTruckPercent, D::WheelPathOffset, D::WheelPathDeviation});
  const BoundsCase cases[] = {
      {"general information",
       Design,
       Same,
       ShowGeneralInformation,
       {},
       {{2, D::DesignLife}, {3, D::OpeningMonth}, {4, D::OpeningAge}}},
      {"strength, third point",
       Design,
       Same,
       ShowConcreteStrength,
       {"3"},
       Rows({D::ModulusOfRupture, D::RuptureVariation})},
      {"strength, center point",
       Design,
       Same,
       ShowConcreteStrength,
       {"m"},
       {{2, D::RuptureVariation}}},
      {"strength, elastic modulus",
       Design,
       Same,
       ShowConcreteStrength,
       {"e"},
       Rows({D::RuptureVariation})},
      {"yearly k", Design, Same, ShowFoundationSupport, {"y"}, Rows({D::SubgradeModulus})},
      {"monthly k", Design, Same, ShowFoundationSupport, {"m"}, Months(D::SubgradeModulus)},
      {"monthly table", Design, MonthlyK, monthlyTable, {}, Months(D::SubgradeModulus, 2)},
      {"environmental data",
       Design,
       Same,
       ShowEnvironmentalData,
       {},
       Rows({D::ThermalCoefficient, D::TemperatureRange, D::FreezingIndex})},
      {"one layer, design", Design, Same, layers, {"o"}, {layerRows.begin(), layerRows.end() - 1}},
      {"two layers, design",
       Design,
       Same,
       layers,
       {"u"},
       {twoLayerRows.begin(), twoLayerRows.end() - 1}},
      {"one layer, stress", Stress, Same, layers, {"o"}, layerRows},
      {"two layers, joint analysis", Joint, Same, layers, {"b"}, twoLayerRows},
      {"tied shoulder, design",
       Design,
       Same,
       ShowShoulderMenu,
       {"t"},
       Rows({D::AggInterlockStiffness})},
      {"tied shoulder, stress",
       Stress,
       Same,
       ShowShoulderMenu,
       {"t"},
       Rows({D::AggInterlockStiffness})},
      {"widened lane", Design, Same, ShowShoulderMenu, {"o"}, Rows({D::WidenedLaneWidth})},
      {"undoweled joints", Design, Same, ShowJointDetails, {"u"}, {{4, D::JointStiffness}}},
      {"doweled joints",
       Design,
       Same,
       ShowJointDetails,
       {"d"},
       {{4, D::DowelDiameter}, {5, D::JointStiffness}}},
      {"ESAL traffic",
       Design,
       Same,
       ShowTrafficData,
       {Enter},
       Rows({D::EsalFirstYear, D::EsalLastYear, D::DaytimeTruckPercent, D::WheelPathOffset,
             D::WheelPathDeviation})},
      {"load spectra as repetitions",
       Design,
       SpectraAsRepetitions,
       ShowTrafficData,
       {Enter, Enter, "g"},
       lateralRows},
      {"load spectra as percentages",
       Design,
       SpectraInPercent,
       ShowTrafficData,
       {Enter, Enter, "g"},
       Rows({D::AdttBegin, D::AdttEnd, D::AxlesPerTruck, D::DaytimeTruckPercent, D::WheelPathOffset,
             D::WheelPathDeviation})},
      {"stress temperature",
       Stress,
       Same,
       ShowStressTemperatureForm,
       {},
       Rows({D::ThermalCoefficient})},
      {"joint temperature and traffic",
       Joint,
       Same,
       ShowJointTemperatureTraffic,
       {},
       Rows({D::ThermalCoefficient, D::TemperatureRange, D::FreezingIndex, D::DesignLife})},
      {"input data, start-up design",
       Design,
       Same,
       inputData,
       {},
       Rows({D::DesignLife, D::OpeningMonth, D::ModulusOfRupture, D::RuptureVariation,
             D::SlabModulus, D::PoissonRatio, D::SlabThickness, D::SlabLength, D::EsalFirstYear,
             D::EsalLastYear, D::WheelPathOffset, D::WheelPathDeviation, D::ThermalCoefficient,
             D::SubgradeModulus})},
      {"input data, two layers, tied shoulder, spectra",
       Design,
       FullSummary,
       inputData,
       {},
       Rows({D::DesignLife, D::OpeningMonth, D::ModulusOfRupture, D::RuptureVariation,
             D::SlabModulus, D::PoissonRatio, D::SlabThickness, D::SlabLength, D::BaseModulus,
             D::BaseThickness, D::AggInterlockStiffness, D::AdttBegin, D::AdttEnd, D::AxlesPerTruck,
             D::DaytimeTruckPercent, D::WheelPathOffset, D::WheelPathDeviation,
             D::ThermalCoefficient, D::SubgradeModulus})},
      {"input data, widened lane", Design, WidenedLane, inputData, {}, {{9, D::WidenedLaneWidth}}},
  };
  for (const BoundsCase& c : cases) {
    // All cases share one loop body, so a failure can be told apart only by this name.
    SCOPED_TRACE(c.name);
    VorlaneState state = DesignState(c.mode);
    // Has to come before the screen runs, because the modes set here decide which rows the form
    // has.
    c.setUp(state.Design.Values);
    toolkit::ScreenSlots seen;
    bool asked = false;
    // The bounds must be copied while the form is open, and F1 calls back at just that moment. The
    // lambda holds references to `seen`, `asked` and `state`, so these have to outlive the run of
    // the screen.
    state.Slots.FieldHelp = [&](std::string_view) {
      // Keeps the first form's slots: a later request would otherwise overwrite them.
      if (!asked) {
        seen = state.Slots;
        asked = true;
      }
      // Some text for the help box, which the space typed below closes.
      return std::vector<std::string>{"bounds"};
    };
    toolkit::MemoryConsole console;
    // The whole script is queued before the screen starts. For "ESAL traffic" the screen reads
    // Enter, F1, a space and Esc.
    for (const std::string& key : c.reach) {
      console.Press(key);
    }
    console.Press(F1);
    console.Type(" ");  // closes the help box
    console.Press(Esc);
    c.screen(console, state);
    // Without a copy `seen` holds just its initial values, and comparing them would say nothing
    // about the form. The assertion ends the whole test, so the cases after this one don't run.
    ASSERT_TRUE(asked) << "the form never opened";
    for (const Bound& b : c.bounds) {
      const size_t column = static_cast<size_t>(b.Column);
      const size_t row = static_cast<size_t>(b.Row);
      const models::InputBounds table = models::ScreenBounds(b.Input);
      // The screens show the slab length in feet; the table holds it in inches.
      const float perShown = b.Input == D::SlabLength ? 12.0f : 1.0f;
      const std::string where =
          "field (" + std::to_string(b.Column) + ", " + std::to_string(b.Row) + ") \"" +
          toolkit::FieldTopic(seen, b.Column, b.Row) + "\" edits " + models::InfoOf(b.Input).Name;
      // Compared exactly, with no tolerance, so a form that rounds a bound fails. EXPECT lets the
      // loop go on and report the other fields as well.
      EXPECT_EQ(table.Min / perShown, seen.FieldMin[column][row]) << where;
      EXPECT_EQ(table.Max / perShown, seen.FieldMax[column][row]) << where;
    }
  }
}

}  // namespace
}  // namespace vorlane
