// The Stress Analysis menu and its screens. The stresses come from the one stress chain
// that the engine also uses; these screens only gather its inputs and show its results.
#include "vorlane/stress_screens.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "models/stress_functions.h"
#include "toolkit/format_number.h"
#include "toolkit/help_line.h"
#include "vorlane/layer_screens.h"
#include "vorlane/screen_steps.h"

namespace vorlane {
namespace {

// Value cells of each entry field in the axle forms and the temperature form.
constexpr int FieldWidth = 9;
// Used three times for the same column: the width numbers are formatted to, the count of stars for
// an undefined value, and the value width given to ShowFormOnce. The three must agree.
constexpr int SummaryWidth = 9;

// The index is the axle type 0..3, which also indexes the per-type spacing arrays, so the order is
// fixed. Menu items count from 1, so "Dual Tandem" is item 3 and type 2. The backslash marks the
// hot letter and is stripped before an item serves as a form header.
constexpr const char* AxleItems[] = {"Single Axle - \\Single Tire", "Single Axle - \\Dual Tire",
                                     "Dual \\Tandem Axle", "T\\ridem Axle"};

// The axle type 0..3 that the axle menu selection stands for.
int AxleTypeOf(const VorlaneState& state) {
  // The selection is a float, so it is rounded and then clamped before it can index an array: 3
  // gives type 2, 0 gives type 0 and 7 gives type 3.
  const int item = static_cast<int>(std::nearbyint(state.AxleTypeSelection));
  return std::clamp(item, 1, 4) - 1;
}

// Gathers the inputs from two places: axle load, tire pressure and temperature differential are
// the stress companions in DesignData, while the rest comes from the engine's own values. Only the
// spacings depend on the chosen axle type.
models::StressInputs StressInputsOf(const VorlaneState& state) {
  const DesignData& d = state.Design;
  const models::EngineInput& v = d.Values;
  const int type = AxleTypeOf(state);
  const size_t t = static_cast<size_t>(type);
  models::StressInputs in;
  in.AxleType = type;
  in.AxleLoad = d.StressAxleLoad;
  in.TirePressure = d.StressTirePressure;
  in.TransverseSpacing = v.TransverseSpacing[t];
  in.DualSpacing = v.DualSpacing[t];
  in.LongitudinalSpacing = v.LongitudinalSpacing[t];
  in.LayerSystem = v.LayerSystem;
  in.ShoulderType = v.ShoulderType;
  in.SlabModulus = v.SlabModulus;
  in.BaseModulus = v.BaseModulus;
  in.SlabThickness = v.SlabThickness[1];
  in.BaseThickness = v.BaseThickness;
  in.PoissonRatio = v.PoissonRatio;
  in.SubgradeModulus = v.SubgradeModulus;
  in.SlabLength = v.SlabLength[1];
  in.ThermalCoefficient = v.ThermalCoefficient;
  in.TemperatureDifferential = d.StressTemperatureDifferential;
  in.AggInterlockStiffness = v.AggInterlockStiffness;
  in.WidenedLaneWidth = v.WidenedLaneWidth;
  return in;
}

// One summary row: a label and its value in 9 cells, or an empty row. Values that come out
// undefined (inputs read from a file beyond the entry bounds) show as stars.
FormField SummaryRow(bool shown, const char* label, float value, int decimals) {
  // A hidden row still takes its place as an empty field, so the rows below it do not move up.
  if (!shown) {
    return {};
  }
  // Tested before formatting, so infinity and NaN never reach FormatNumber.
  if (!std::isfinite(value)) {
    return {label, std::string(static_cast<size_t>(SummaryWidth), '*')};
  }
  return {label, toolkit::FormatNumber(static_cast<float>(SummaryWidth),
                                       static_cast<float>(decimals), value)};
}

}  // namespace

void ShowStressMenu(toolkit::Console& console, VorlaneState& state) {
  toolkit::ScreenSlots& slots = state.Slots;
  for (;;) {
    // Refilled on every pass because the screens opened from here load their own texts into the
    // same slots; ShowAxleData does so, for example.
    SetMenuTexts(slots, "Stress Analysis",
                 {"\\Pavement Data   ", "\\Axle Data", "\\Temperature Data", "\\Compute Stresses"});
    if (!ChooseFromMenu(console, slots, AnalysisMenuBackground, 12.0f, 6.0f, 2.0f, 4,
                        state.StressMenuSelection, OnEsc::KeepBar)) {
      return;
    }
    // Item 4, "Compute Stresses", is handled by the default branch.
    switch (static_cast<int>(std::nearbyint(state.StressMenuSelection))) {
      case 1:
        ShowPavementDataSequence(console, state);
        break;
      case 2:
        ShowAxleData(console, state);
        break;
      case 3:
        ShowStressTemperatureForm(console, state);
        break;
      default:
        ComputeStresses(console, state);
        break;
    }
  }
}

void ShowAxleData(toolkit::Console& console, VorlaneState& state) {
  toolkit::ScreenSlots& slots = state.Slots;
  DesignData& d = state.Design;
  models::EngineInput& v = d.Values;
  // Esc at the menu leaves the axle type the screen opened with, also after a form left with
  // Esc.
  const float typeBefore = state.AxleTypeSelection;
  for (;;) {
    SetMenuTexts(slots, "Axle Load Characteristics",
                 std::vector<std::string>(std::begin(AxleItems), std::end(AxleItems)));
    // The menu works on a local copy built from the clamped type, so it opens on an item from 1 to
    // 4 even when the stored selection is out of range.
    float selection = static_cast<float>(AxleTypeOf(state) + 1);
    if (!ChooseFromMenu(console, slots, ChoiceMenuBackground, 22.0f, 6.0f, 2.0f, 4, selection)) {
      // Only the menu is on the screen here, since a form from an earlier pass was cleared at the
      // end of that pass. The smaller area is therefore enough.
      ClearArea(console, 22.0f, 6.0f, 56.0f, 16.0f);
      // Undoes the assignment made before each form. Opening on item 1, choosing 3, then pressing
      // Esc in the form and again at the menu leaves item 1 selected.
      state.AxleTypeSelection = typeBefore;
      return;
    }
    // Stored before the form runs because AxleTypeOf reads it from the state. After an accepted
    // form it stays, and StressInputsOf then uses it to pick the spacings.
    state.AxleTypeSelection = selection;
    const int type = AxleTypeOf(state);
    const size_t t = static_cast<size_t>(type);
    // Every type keeps its own spacings; the load and pressure rows are shared.
    std::vector<FormField> fields;
    // The order of the fields is a contract with the code that stores them by index below. Field 2
    // is the transverse spacing for type 0 but the dual spacing for the other types.
    if (type == 0) {
      fields = {
          NumberField("Axle Load (lbs)    : ", d.StressAxleLoad, 2000.0f, 100000.0f),
          NumberField("Tire Pressure (psi): ", d.StressTirePressure, 60.0f, 200.0f),
          NumberField("Wheel Spacing (in.): ", v.TransverseSpacing[0], 30.0f, 200.0f),
      };
    } else if (type == 1) {
      fields = {
          NumberField("Axle Load (lbs)                : ", d.StressAxleLoad, 2000.0f, 100000.0f),
          NumberField("Tire Pressure (psi)            : ", d.StressTirePressure, 60.0f, 200.0f),
          NumberField("Spacing in Dual Wheels (in.)   : ", v.DualSpacing[1], 4.0f, 36.0f),
          NumberField("Transverse Wheel Spacing (in.) : ", v.TransverseSpacing[1], 30.0f, 200.0f),
      };
    } else {
      // The tridem's wheel groups need more room across.
      const float minTransverse = type == 3 ? 40.0f : 30.0f;
      fields = {
          NumberField("Axle Load (lbs)                  : ", d.StressAxleLoad, 2000.0f, 100000.0f),
          NumberField("Tire Pressure (psi)              : ", d.StressTirePressure, 60.0f, 200.0f),
          NumberField("Spacing in Dual Wheels (in.)     : ", v.DualSpacing[t], 4.0f, 36.0f),
          NumberField("Transverse Wheel Spacing (in.)   : ", v.TransverseSpacing[t], minTransverse,
                      200.0f),
          NumberField("Longitudinal Wheel Spacing (in.) : ", v.LongitudinalSpacing[t], 24.0f,
                      100.0f),
      };
    }
    // The fields are rebuilt from the design data on each pass, so edits dropped with Esc do not
    // reappear when the form is opened again.
    const bool accepted = RunForm(console, slots, 31.0f, 6.0f, 2.0f, FieldWidth, fields,
                                  WithoutHotMarker(AxleItems[t]));
    if (accepted) {
      d.StressAxleLoad = FieldNumber(fields[0].Text);
      d.StressTirePressure = FieldNumber(fields[1].Text);
      if (type == 0) {
        v.TransverseSpacing[0] = FieldNumber(fields[2].Text);
      } else {
        v.DualSpacing[t] = FieldNumber(fields[2].Text);
        v.TransverseSpacing[t] = FieldNumber(fields[3].Text);
        // Only types 2 and 3 have a fifth field; reading fields[4] for type 1 would run past the
        // end of the vector.
        if (type >= 2) {
          v.LongitudinalSpacing[t] = FieldNumber(fields[4].Text);
        }
      }
    }
    // Runs after Enter and Esc alike, and starts at column 22 rather than the form's 31 so that
    // the menu to its left goes too.
    ClearArea(console, 22.0f, 6.0f, 79.0f, 21.0f);
    if (accepted) {
      return;
    }
  }
}

void ShowStressTemperatureForm(toolkit::Console& console, VorlaneState& state) {
  models::EngineInput& v = state.Design.Values;
  const std::string& unit = state.DegreeUnit;
  // Field positions depend on the order of these lines. They are drawn one per row from row 15,
  // and fields lie 3 rows apart, so the two fields fall on rows 15 and 18, beside lines[0] and
  // lines[3]. Adding or removing a line means adjusting the row step and the box.
  const std::vector<std::string> lines = {"Alpha (strain / " + unit + ")                       : ",
                                          "   coeff. of thermal expansion of concrete",
                                          "",
                                          "Temperature differential (" + unit + ")             : ",
                                          "   positive = downward curling (daytime)",
                                          "   negative = upward curling (nighttime)"};
  std::vector<FormField> fields = {
      InputField(lines[0], v.ThermalCoefficient, models::DesignInput::ThermalCoefficient),
      NumberField(lines[3], state.Design.StressTemperatureDifferential, -70.0f, 70.0f)};
  const BoxedForm form = {12.0f, 14.0f, 70.0f, 21.0f, 15.0f, 15.0f, 59.0f, FieldWidth, 3.0f};
  if (RunBoxedForm(console, state.Slots, form, lines, fields)) {
    v.ThermalCoefficient = FieldNumber(fields[0].Text);
    state.Design.StressTemperatureDifferential = FieldNumber(fields[1].Text);
  }
  // Takes the corners from the form itself, so the cleared area follows the box if it is moved.
  ClearArea(console, form.Left, form.Top, form.Right, form.Bottom);
}

void ComputeStresses(toolkit::Console& console, VorlaneState& state) {
  toolkit::ScreenSlots& slots = state.Slots;
  // Computed afresh from the current state on each call, so edits accepted in the other screens
  // count at once.
  const models::StressSummary s = models::ComputeStressSummary(StressInputsOf(state));
  const int shoulder = state.Design.Values.ShoulderType;
  // Six rows are always added here, shown or blank. The shoulder row carries one of two labels,
  // with shoulder type 3 giving the widened lane text.
  std::vector<FormField> rows = {
      SummaryRow(true, "Edge Stress Infinite Slab, psi                ", s.InfiniteSlabStress, 1),
      SummaryRow(true, "Slab Size Effect Factor", s.SlabSizeFactor, 3),
      SummaryRow(s.HasShoulderFactor,
                 shoulder == 3 ? "Outer Widened Lane Effect Factor" : "Tied Shoulder Effect Factor",
                 s.ShoulderFactor, 3),
      SummaryRow(s.HasTwoLayers, "Two Layer Effect Factor", s.TwoLayerFactor, 3),
      SummaryRow(true, "Slab Edge Stress Top Layer, psi", s.TopLayerStress, 1),
      SummaryRow(s.HasCurling, "Combined Slab Edge Stress (Load & Curl), psi", s.CombinedStress, 1),
  };
  // These two rows are left out altogether, not blanked, when there is no widened lane, which
  // makes the list 7 rows instead of 9.
  if (s.HasWidenedLane) {
    rows.push_back(SummaryRow(true, "Stress Under Wheel Top Layer, psi", s.UnderWheelStress, 1));
    rows.push_back(SummaryRow(s.HasCurling, "Combined Stress Under Wheel (Load & Curl), psi",
                              s.CombinedUnderWheelStress, 1));
  }
  // Added after the optional pair so that the bottom layer is the last row in both layouts.
  rows.push_back(
      SummaryRow(s.HasBottomLayer, "Edge Stress Bottom Layer, psi", s.BottomLayerStress, 1));
  ShowFormOnce(console, slots, 21.0f, 6.0f, 1.0f, SummaryWidth, rows, "Summary of Results");
  toolkit::ShowHelpLine(console, slots, toolkit::HelpAnyKey);
  // The key's value is dropped, so Esc and Enter both just end the display.
  console.ReadKey();
  ClearArea(console, 21.0f, 6.0f, 80.0f, 18.0f);
  // ShowFormOnce leaves its display-only key in this slot; emptying it keeps that key from
  // carrying over into the next screen.
  slots.LastKey.clear();
}

}  // namespace vorlane
