// The Stress Analysis menu and its screens. The stresses come from the one stress chain
// that the engine also uses; these screens only gather its inputs and show its results.
#include "vorlane/stress_screens.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/number_text.h"
#include "models/stress_functions.h"
#include "toolkit/box.h"
#include "toolkit/form.h"
#include "toolkit/format_number.h"
#include "toolkit/help_line.h"
#include "toolkit/menu.h"
#include "vorlane/layer_screens.h"

namespace vorlane {
namespace {

constexpr const char* AxleItems[] = {"Single Axle - \\Single Tire", "Single Axle - \\Dual Tire",
                                     "Dual \\Tandem Axle", "T\\ridem Axle"};

void SetRow(toolkit::ScreenSlots& slots, int row, const std::string& prompt, float value, float lo,
            float hi) {
  const size_t r = static_cast<size_t>(row);
  slots.MenuTexts[r] = prompt;
  slots.FieldValues[1][r] = common::NumberText(value);
  slots.FieldMin[1][r] = lo;
  slots.FieldMax[1][r] = hi;
}

float RowValue(const toolkit::ScreenSlots& slots, int row) {
  return static_cast<float>(common::TextToNumber(slots.FieldValues[1][static_cast<size_t>(row)]));
}

// The axle type 0..3 that the axle menu selection stands for.
int AxleTypeOf(const VorlaneState& state) {
  const int item = static_cast<int>(std::nearbyint(state.AxleTypeSelection));
  return std::clamp(item, 1, 4) - 1;
}

std::string WithoutHotMarker(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), '\\'), text.end());
  return text;
}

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
void SetSummaryRow(toolkit::ScreenSlots& slots, int row, bool shown, const char* label, float value,
                   int decimals) {
  const size_t r = static_cast<size_t>(row);
  slots.MenuTexts[r] = shown ? label : "";
  if (!shown) {
    slots.FieldValues[1][r].clear();
  } else if (std::isfinite(value)) {
    slots.FieldValues[1][r] = toolkit::FormatNumber(9.0f, static_cast<float>(decimals), value);
  } else {
    slots.FieldValues[1][r] = std::string(9, '*');
  }
}

}  // namespace

void ShowStressMenu(toolkit::Console& console, VorlaneState& state) {
  toolkit::ScreenSlots& slots = state.Slots;
  for (;;) {
    slots.MenuTexts[20] = "Stress Analysis";
    slots.MenuTexts[1] = "\\Pavement Data   ";
    slots.MenuTexts[2] = "\\Axle Data";
    slots.MenuTexts[3] = "\\Temperature Data";
    slots.MenuTexts[4] = "\\Compute Stresses";
    toolkit::ShowMenu(console, slots, 11.0f, 2.0f, 14.0f, 12.0f, 6.0f, 2.0f, 4.0f,
                      state.StressMenuSelection, 1.0f);
    if (slots.LastKey == toolkit::EscKey) {
      return;
    }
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
  for (;;) {
    slots.MenuTexts[20] = "Axle Load Characteristics";
    for (size_t i = 0; i < 4; ++i) {
      slots.MenuTexts[i + 1] = AxleItems[i];
    }
    float selection = static_cast<float>(AxleTypeOf(state) + 1);
    toolkit::ShowMenu(console, slots, 11.0f, 5.0f, 14.0f, 22.0f, 6.0f, 2.0f, 4.0f, selection, 1.0f);
    if (slots.LastKey == toolkit::EscKey) {
      toolkit::DrawBox(console, 11.0f, 11.0f, 22.0f, 6.0f, 56.0f, 16.0f);
      return;
    }
    state.AxleTypeSelection = selection;
    const int type = AxleTypeOf(state);
    const size_t t = static_cast<size_t>(type);
    slots.MenuTexts[21] = WithoutHotMarker(AxleItems[t]);
    // Every type keeps its own spacings; the load and pressure rows are shared.
    int rows = 0;
    if (type == 0) {
      SetRow(slots, 1, "Axle Load (lbs)    : ", d.StressAxleLoad, 2000.0f, 100000.0f);
      SetRow(slots, 2, "Tire Pressure (psi): ", d.StressTirePressure, 60.0f, 200.0f);
      SetRow(slots, 3, "Wheel Spacing (in.): ", v.TransverseSpacing[0], 30.0f, 200.0f);
      rows = 3;
    } else if (type == 1) {
      SetRow(slots, 1, "Axle Load (lbs)                : ", d.StressAxleLoad, 2000.0f, 100000.0f);
      SetRow(slots, 2, "Tire Pressure (psi)            : ", d.StressTirePressure, 60.0f, 200.0f);
      SetRow(slots, 3, "Spacing in Dual Wheels (in.)   : ", v.DualSpacing[1], 4.0f, 36.0f);
      SetRow(slots, 4, "Transverse Wheel Spacing (in.) : ", v.TransverseSpacing[1], 30.0f, 200.0f);
      rows = 4;
    } else {
      // The tridem's wheel groups need more room across.
      const float minTransverse = type == 3 ? 40.0f : 30.0f;
      SetRow(slots, 1, "Axle Load (lbs)                  : ", d.StressAxleLoad, 2000.0f, 100000.0f);
      SetRow(slots, 2, "Tire Pressure (psi)              : ", d.StressTirePressure, 60.0f, 200.0f);
      SetRow(slots, 3, "Spacing in Dual Wheels (in.)     : ", v.DualSpacing[t], 4.0f, 36.0f);
      SetRow(slots, 4, "Transverse Wheel Spacing (in.)   : ", v.TransverseSpacing[t], minTransverse,
             200.0f);
      SetRow(slots, 5, "Longitudinal Wheel Spacing (in.) : ", v.LongitudinalSpacing[t], 24.0f,
             100.0f);
      rows = 5;
    }
    slots.WidthDigits.assign(1, '9');
    toolkit::ShowForm(console, slots, 11.0f, 4.0f, 31.0f, 6.0f, 2.0f, static_cast<float>(rows),
                      1.0f);
    const bool accepted = slots.LastKey != toolkit::EscKey;
    if (accepted) {
      d.StressAxleLoad = RowValue(slots, 1);
      d.StressTirePressure = RowValue(slots, 2);
      if (type == 0) {
        v.TransverseSpacing[0] = RowValue(slots, 3);
      } else {
        v.DualSpacing[t] = RowValue(slots, 3);
        v.TransverseSpacing[t] = RowValue(slots, 4);
        if (type >= 2) {
          v.LongitudinalSpacing[t] = RowValue(slots, 5);
        }
      }
    }
    toolkit::DrawBox(console, 11.0f, 11.0f, 22.0f, 6.0f, 79.0f, 21.0f);
    if (accepted) {
      return;
    }
  }
}

void ShowStressTemperatureForm(toolkit::Console& console, VorlaneState& state) {
  toolkit::ScreenSlots& slots = state.Slots;
  const std::string& unit = state.DegreeUnit;
  toolkit::DrawBox(console, 11.0f, 4.0f, 12.0f, 14.0f, 70.0f, 21.0f);
  slots.MenuTexts[1] = "Alpha (strain / " + unit + ")                       : ";
  slots.MenuTexts[2] = "   coeff. of thermal expansion of concrete";
  slots.MenuTexts[3].clear();
  slots.MenuTexts[4] = "Temperature differential (" + unit + ")             : ";
  slots.MenuTexts[5] = "   positive = downward curling (daytime)";
  slots.MenuTexts[6] = "   negative = upward curling (nighttime)";
  toolkit::DrawMenuItems(console, slots, 11.0f, 4.0f, 15.0f, 15.0f, 1.0f, 6.0f);
  slots.FieldValues[1][1] = common::NumberText(state.Design.Values.ThermalCoefficient);
  slots.FieldMin[1][1] = 0.000002f;
  slots.FieldMax[1][1] = 0.00001f;
  slots.FieldValues[1][2] = common::NumberText(state.Design.StressTemperatureDifferential);
  slots.FieldMin[1][2] = -70.0f;
  slots.FieldMax[1][2] = 70.0f;
  slots.WidthDigits.assign(1, '9');
  toolkit::EditGrid(console, slots, 11.0f, 4.0f, 59.0f, 15.0f, 3.0f, 2.0f);
  if (slots.LastKey != toolkit::EscKey) {
    state.Design.Values.ThermalCoefficient = RowValue(slots, 1);
    state.Design.StressTemperatureDifferential = RowValue(slots, 2);
  }
  toolkit::DrawBox(console, 11.0f, 11.0f, 12.0f, 14.0f, 70.0f, 21.0f);
}

void ComputeStresses(toolkit::Console& console, VorlaneState& state) {
  toolkit::ScreenSlots& slots = state.Slots;
  const models::StressSummary s = models::ComputeStressSummary(StressInputsOf(state));
  const int shoulder = state.Design.Values.ShoulderType;
  const bool widened = s.HasWidenedLane;
  slots.MenuTexts[21] = "Summary of Results";
  SetSummaryRow(slots, 1, true, "Edge Stress Infinite Slab, psi                ",
                s.InfiniteSlabStress, 1);
  SetSummaryRow(slots, 2, true, "Slab Size Effect Factor", s.SlabSizeFactor, 3);
  SetSummaryRow(slots, 3, s.HasShoulderFactor,
                shoulder == 3 ? "Outer Widened Lane Effect Factor" : "Tied Shoulder Effect Factor",
                s.ShoulderFactor, 3);
  SetSummaryRow(slots, 4, s.HasTwoLayers, "Two Layer Effect Factor", s.TwoLayerFactor, 3);
  SetSummaryRow(slots, 5, true, "Slab Edge Stress Top Layer, psi", s.TopLayerStress, 1);
  SetSummaryRow(slots, 6, s.HasCurling, "Combined Slab Edge Stress (Load & Curl), psi",
                s.CombinedStress, 1);
  if (widened) {
    SetSummaryRow(slots, 7, true, "Stress Under Wheel Top Layer, psi", s.UnderWheelStress, 1);
    SetSummaryRow(slots, 8, s.HasCurling, "Combined Stress Under Wheel (Load & Curl), psi",
                  s.CombinedUnderWheelStress, 1);
  }
  const int rows = widened ? 9 : 7;
  SetSummaryRow(slots, rows, s.HasBottomLayer, "Edge Stress Bottom Layer, psi", s.BottomLayerStress,
                1);
  slots.WidthDigits.assign(1, '9');
  slots.LastKey = toolkit::DisplayOnlyKey;
  toolkit::ShowForm(console, slots, 11.0f, 4.0f, 21.0f, 6.0f, 1.0f, static_cast<float>(rows), 1.0f);
  toolkit::ShowHelpLine(console, slots, toolkit::HelpAnyKey);
  console.ReadKey();
  toolkit::DrawBox(console, 11.0f, 11.0f, 21.0f, 6.0f, 80.0f, 18.0f);
  slots.LastKey.clear();
}

}  // namespace vorlane
