// The Joint Analysis menu, its input screens, the year-by-year faulting listing on the
// screen and the faulting report file ("JOINTS.PRN" unless the user names another).
#pragma once

#include "toolkit/console.h"
#include "vorlane/vorlane_state.h"

namespace vorlane {

// Main-menu item 2. Shows the "Joint Analysis" menu (reopening on the item chosen last) and
// runs the chosen item; returns on Esc at the menu, or after "Perform \Analysis" has run
// (the main menu follows, not this menu). Edits the design data set only when a form is
// accepted; writes a file only when the user asks for the report to be saved.
void ShowJointMenu(toolkit::Console& console, VorlaneState& state);

}  // namespace vorlane
