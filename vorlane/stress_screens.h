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

}  // namespace vorlane
