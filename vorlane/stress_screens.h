// The Stress Analysis menu and its screens: pavement data, axle data with each axle type's
// own spacings, the temperature form, and "Summary of Results" computed by the shared
// stress functions.
#pragma once

#include "toolkit/console.h"
#include "vorlane/vorlane_state.h"

namespace vorlane {

// Main-menu item 1. Shows the "Stress Analysis" menu (reopening on the item chosen last)
// and runs the chosen item until Esc at the menu. Edits the design data set and its stress
// companions only when a form is accepted.
void ShowStressMenu(toolkit::Console& console, VorlaneState& state);

// The "Axle Load Characteristics" menu (highlight on state.AxleTypeSelection, which the
// menu sets at once) and the form of the chosen axle type: axle load (2000 to 100000 lbs),
// tire pressure (60 to 200 psi) and the spacings that this type has, kept per type in the
// design data set. Esc in the form shows the menu again with the old values; accepting it
// stores every row and ends the screen; Esc at the menu ends it. The screen area (columns
// 22 to 79, rows 6 to 21) is cleared on the way out.
void ShowAxleData(toolkit::Console& console, VorlaneState& state);

// The temperature form: the thermal coefficient (0.000002 to 0.00001 per degree F) and the
// temperature differential of the stress analysis (-70 to 70 degrees F). Accepting stores
// both, Esc neither; the box (columns 12 to 70, rows 14 to 21) is cleared afterwards.
void ShowStressTemperatureForm(toolkit::Console& console, VorlaneState& state);

// Computes the edge stresses of the current inputs and shows "Summary of Results" (9 rows
// for an outer widened lane, else 7) until a key is pressed; the area (columns 21 to 80,
// rows 6 to 18) is then cleared and state.Slots.LastKey left empty. Stores nothing. A row
// whose value the inputs do not define (a curling row for a differential of 0, the
// bottom-layer row for one layer or a base 0 in thick) is blank.
void ComputeStresses(toolkit::Console& console, VorlaneState& state);

}  // namespace vorlane
