// The shared layer menu and layer forms, and the pavement-data sequence of the stress and
// joint menus.
#include "vorlane/layer_screens.h"

#include <cmath>
#include <string>

#include "common/number_text.h"
#include "toolkit/box.h"
#include "toolkit/form.h"
#include "toolkit/menu.h"
#include "vorlane/pavement_screens.h"

namespace vorlane {
namespace {

bool InDesignMode(const VorlaneState& state) { return state.Mode == MainMode::Design; }

// One row of a one-column form: prompt, starting text and bounds.
void SetRow(toolkit::ScreenSlots& slots, int row, const std::string& prompt, float value, float lo,
            float hi) {
  slots.MenuTexts[static_cast<size_t>(row)] = prompt;
  slots.FieldValues[1][static_cast<size_t>(row)] = common::NumberText(value);
  slots.FieldMin[1][static_cast<size_t>(row)] = lo;
  slots.FieldMax[1][static_cast<size_t>(row)] = hi;
}

float RowValue(const toolkit::ScreenSlots& slots, int row) {
  return static_cast<float>(common::TextToNumber(slots.FieldValues[1][static_cast<size_t>(row)]));
}

}  // namespace

bool ShowLayerForm(toolkit::Console& console, VorlaneState& state) {
  models::EngineInput& v = state.Design.Values;
  toolkit::ScreenSlots& slots = state.Slots;
  // The design menu takes k from its foundation-support screens, so its forms leave off
  // the k row and sit one row lower.
  const bool design = InDesignMode(state);
  const float top = design ? 15.0f : 14.0f;
  const bool twoLayers = v.LayerSystem != 1;
  const float slabFeet = v.SlabLength[1] / 12.0f;
  int rows = 0;
  if (twoLayers) {
    slots.MenuTexts[21] = "Two Layer System";
    SetRow(slots, 1, "Elastic Modulus of the Concrete (psi): ", v.SlabModulus, 500000.0f,
           8000000.0f);
    SetRow(slots, 2, "Elastic Modulus of the Base (psi)    : ", v.BaseModulus, 10000.0f,
           3000000.0f);
    SetRow(slots, 3, "Poisson Ratio                        : ", v.PoissonRatio, 0.1f, 0.5f);
    SetRow(slots, 4, "Thickness of the Base (inches)       : ", v.BaseThickness, 0.0f, 36.0f);
    SetRow(slots, 5, "Thickness of the Slab (inches)       : ", v.SlabThickness[1], 4.0f, 20.0f);
    SetRow(slots, 6, "Slab Length (feet)                   : ", slabFeet, 8.0f, 100.0f);
    SetRow(slots, 7, "Modulus of Subgrade Support (psi/in) : ", v.SubgradeModulus, 50.0f, 700.0f);
    rows = design ? 6 : 7;
  } else {
    slots.MenuTexts[21] = "One Layer System";
    SetRow(slots, 1, "Elastic Modulus of the concrete (psi): ", v.SlabModulus, 500000.0f,
           8000000.0f);
    SetRow(slots, 2, "Poisson Ratio                        : ", v.PoissonRatio, 0.1f, 0.5f);
    SetRow(slots, 3, "Thickness of the slab (inches)       : ", v.SlabThickness[1], 4.0f, 20.0f);
    SetRow(slots, 4, "Slab Length (feet)                   : ", slabFeet, 8.0f, 100.0f);
    SetRow(slots, 5, "Modulus of Subgrade Support (psi/in) : ", v.SubgradeModulus, 50.0f, 700.0f);
    rows = design ? 4 : 5;
  }
  slots.WidthDigits.assign(1, '9');
  toolkit::ShowForm(console, slots, 11.0f, 4.0f, 28.0f, top, 1.0f, static_cast<float>(rows), 1.0f);
  const bool accepted = slots.LastKey != toolkit::EscKey;
  if (accepted) {
    int r = 1;
    v.SlabModulus = RowValue(slots, r++);
    if (twoLayers) {
      v.BaseModulus = RowValue(slots, r++);
    }
    v.PoissonRatio = RowValue(slots, r++);
    if (twoLayers) {
      v.BaseThickness = RowValue(slots, r++);
    }
    v.SlabThickness[1] = RowValue(slots, r++);
    v.SlabLength[1] = RowValue(slots, r++) * 12.0f;
    if (!design) {
      v.SubgradeModulus = RowValue(slots, r++);
    }
  }
  toolkit::DrawBox(console, 11.0f, 11.0f, 28.0f, top, 80.0f, 24.0f);
  return accepted;
}

bool ShowLayerScreens(toolkit::Console& console, VorlaneState& state) {
  toolkit::ScreenSlots& slots = state.Slots;
  const bool design = InDesignMode(state);
  const float left = design ? 39.0f : 21.0f;
  const float top = design ? 10.0f : 9.0f;
  const float step = design ? 1.0f : 2.0f;
  const float right = design ? 70.0f : 60.0f;
  const float bottom = design ? 16.0f : 17.0f;
  for (;;) {
    slots.MenuTexts[20] = "Number of Layers";
    slots.MenuTexts[1] = design ? "\\One Layer System    " : "\\One Layer System   ";
    slots.MenuTexts[2] = "Two Layers - \\Unbonded";
    slots.MenuTexts[3] = "Two Layers - \\Bonded";
    int32_t& system = state.Design.Values.LayerSystem;
    float selection = (system >= 1 && system <= 3) ? static_cast<float>(system) : 1.0f;
    toolkit::ShowMenu(console, slots, 11.0f, 5.0f, 14.0f, left, top, step, 3.0f, selection, 1.0f);
    if (slots.LastKey == toolkit::EscKey) {
      toolkit::DrawBox(console, 11.0f, 11.0f, left, top, right, bottom);
      return false;
    }
    system = static_cast<int32_t>(std::nearbyint(selection));
    if (ShowLayerForm(console, state)) {
      if (design) {
        toolkit::DrawBox(console, 11.0f, 11.0f, left, top, right, bottom);
      }
      return true;
    }
  }
}

void ShowPavementDataSequence(toolkit::Console& console, VorlaneState& state) {
  if (ShowLayerScreens(console, state)) {
    ShowShoulderMenu(console, state);
  }
}

}  // namespace vorlane
