// The shared layer menu and layer forms, and the pavement-data sequence of the stress and
// joint menus.
#include "vorlane/layer_screens.h"

#include <cmath>
#include <string>
#include <vector>

#include "vorlane/pavement_screens.h"
#include "vorlane/screen_steps.h"

namespace vorlane {
namespace {

// Cells per input field, the same for each row of the form; a shorter value is padded, so a slab
// length of 12 shows as "12" and seven blanks.
constexpr int FieldWidth = 9;

bool InDesignMode(const VorlaneState& state) { return state.Mode == MainMode::Design; }

}  // namespace

// Each accepted value is read back by its position in the field list, not by its label. A row
// added, dropped or moved where the list is built needs the same change where the values are
// stored, or later values land in the wrong members.
bool ShowLayerForm(toolkit::Console& console, VorlaneState& state) {
  models::EngineInput& v = state.Design.Values;
  toolkit::ScreenSlots& slots = state.Slots;
  // The design menu takes k from its foundation-support screens, so its forms leave off
  // the k row and sit one row lower.
  const bool design = InDesignMode(state);
  const float top = design ? 15.0f : 14.0f;
  // Any system other than 1 gets the two-layer rows; whether the layers are bonded makes no
  // difference to the form.
  const bool twoLayers = v.LayerSystem != 1;
  using D = models::DesignInput;
  // The form works on a copy in feet: 144 in stored is 144 / 12 = 12 ft shown.
  const float slabFeet = v.SlabLength[1] / models::StoredPerShown(D::SlabLength);
  std::vector<FormField> fields;
  if (twoLayers) {
    fields = {
        InputField("Elastic Modulus of the Concrete (psi): ", v.SlabModulus, D::SlabModulus),
        InputField("Elastic Modulus of the Base (psi)    : ", v.BaseModulus, D::BaseModulus),
        InputField("Poisson Ratio                        : ", v.PoissonRatio, D::PoissonRatio),
        InputField("Thickness of the Base (inches)       : ", v.BaseThickness, D::BaseThickness),
        InputField("Thickness of the Slab (inches)       : ", v.SlabThickness[1], D::SlabThickness),
        InputField("Slab Length (feet)                   : ", slabFeet, D::SlabLength),
    };
  } else {
    fields = {
        InputField("Elastic Modulus of the concrete (psi): ", v.SlabModulus, D::SlabModulus),
        InputField("Poisson Ratio                        : ", v.PoissonRatio, D::PoissonRatio),
        InputField("Thickness of the slab (inches)       : ", v.SlabThickness[1], D::SlabThickness),
        InputField("Slab Length (feet)                   : ", slabFeet, D::SlabLength),
    };
  }
  if (!design) {
    fields.push_back(InputField("Modulus of Subgrade Support (psi/in) : ", v.SubgradeModulus,
                                D::SubgradeModulus));
  }
  const bool accepted = RunForm(console, slots, 28.0f, top, 1.0f, FieldWidth, fields,
                                twoLayers ? "Two Layer System" : "One Layer System");
  if (accepted) {
    // Steps through the rows in the order they were listed. With one layer, row 1 is the Poisson
    // ratio; with two layers the base modulus takes row 1 and the ratio moves to row 2.
    size_t r = 0;
    v.SlabModulus = FieldNumber(fields[r++].Text);
    if (twoLayers) {
      v.BaseModulus = FieldNumber(fields[r++].Text);
    }
    v.PoissonRatio = FieldNumber(fields[r++].Text);
    if (twoLayers) {
      v.BaseThickness = FieldNumber(fields[r++].Text);
    }
    v.SlabThickness[1] = FieldNumber(fields[r++].Text);
    // Turns feet back into inches with the factor used for showing them: 10 ft is stored as 120
    // in.
    v.SlabLength[1] = FieldNumber(fields[r++].Text) * models::StoredPerShown(D::SlabLength);
    if (!design) {
      v.SubgradeModulus = FieldNumber(fields[r++].Text);
    }
  }
  ClearArea(console, 28.0f, top, 80.0f, 24.0f);
  return accepted;
}

bool ShowLayerScreens(toolkit::Console& console, VorlaneState& state) {
  toolkit::ScreenSlots& slots = state.Slots;
  const bool design = InDesignMode(state);
  const float left = design ? 39.0f : 21.0f;
  const float top = design ? 10.0f : 9.0f;
  // Rows from one item to the next: the design menu has its items on rows 13, 14 and 15, the other
  // modes on 12, 14 and 16.
  const float step = design ? 1.0f : 2.0f;
  const float right = design ? 70.0f : 60.0f;
  const float bottom = design ? 16.0f : 17.0f;
  // A reference, because ShowLayerForm reads the chosen system from the state to pick its rows.
  int32_t& system = state.Design.Values.LayerSystem;
  // Esc at the menu leaves the system the screen opened with, also after a form left with Esc.
  const int32_t systemBefore = system;
  for (;;) {
    SetMenuTexts(slots, "Number of Layers",
                 {design ? "\\One Layer System    " : "\\One Layer System   ",
                  "Two Layers - \\Unbonded", "Two Layers - \\Bonded"});
    // A stored system outside 1 to 3 puts the bar on item 1. After Esc in the form the system
    // holds the latest choice, so the bar returns to it.
    float selection = (system >= 1 && system <= 3) ? static_cast<float>(system) : 1.0f;
    if (!ChooseFromMenu(console, slots, ChoiceMenuBackground, left, top, step, 3, selection)) {
      ClearArea(console, left, top, right, bottom);
      // Undoes choices made on earlier passes: opened with 1, bonded chosen, Esc in the form and
      // Esc here gives 1 again.
      system = systemBefore;
      return false;
    }
    system = static_cast<int32_t>(std::nearbyint(selection));
    if (ShowLayerForm(console, state)) {
      if (design) {
        ClearArea(console, left, top, right, bottom);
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
