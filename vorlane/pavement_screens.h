// The pavement screens that the stress, joint and design menus share: the shoulder menu,
// the base type screen and the joint type menu with its joint details form. Each adapts to
// the main-menu mode in state.Mode.
#pragma once

#include "toolkit/console.h"
#include "vorlane/vorlane_state.h"

namespace vorlane {

// The "Shoulder Type" menu (highlight on ShoulderType) at column 21 + s, row 9, where s is
// 18 in main-menu mode 3 and 0 otherwise. "Tied Shoulder" asks for the AGG/kl stiffness
// (0 to 2000), "Outer Widened Lane" for the widened lane width (6 to 36 inches); Esc in
// those forms shows the menu again. ShoulderType is stored when a choice is made (Enter or
// hot letter), the stiffness or width only when its form is accepted; Esc at the menu
// keeps the data as it was. The menu area (columns 21 + s to 78, rows 9 to 18) is cleared
// when the screen ends.
void ShowShoulderMenu(toolkit::Console& console, VorlaneState& state);

// The "Base Type" menu (column 37, row 8; highlight on BaseType), in main-menu mode 2 then
// the " Subgrade Soil" menu (column 63, row 11), then the "Longitudinal Subdrains" Yes/No
// form (column 39, row 17). Esc in a later step shows the "Base Type" menu again; Esc at
// it ends the screen. BaseType and SubgradeSoil are stored when chosen, Subdrains when the
// form is accepted. The menu area (columns 37 to 80, rows 8 to 17) is cleared at the end.
void ShowBaseScreen(toolkit::Console& console, VorlaneState& state);

// The "Joint Type" menu ("\Undoweled", "\Doweled"; highlight on Doweled + 1), then the
// joint details form. Main-menu mode 3: the menu at column 39, row 10, the form in its
// design variant (with the AGG/kl or dowel diameter and D/skl fields); Esc in the form
// ends the screen. Other modes: the menu at column 24, row 11, the form's three Yes/No rows
// only; Esc in the form shows the menu again. Doweled is stored as soon as a joint type is
// chosen; Esc at the menu keeps it and clears the menu area.
void ShowJointDetails(toolkit::Console& console, VorlaneState& state);

// The joint details form alone, at column 29, row 16 (design variant) or row 17: D cracking,
// liquid sealant and preformed seal as Yes/No fields, and in the design variant the joint
// stiffness (and for doweled joints the dowel diameter, 1 to 12 inches). Doweled joints get
// the dowel steel header line. Both sealants Yes is refused with a blinking message and the
// form comes back with the entries kept; nothing is stored until the form is accepted
// without that conflict. Returns true when accepted (values stored), false on Esc (data
// unchanged). The form area (columns 29 to 80, rows 16 to 24) is cleared either way;
// state.Slots.LastKey holds the key that ended the form.
bool ShowJointDetailsForm(toolkit::Console& console, VorlaneState& state, bool designVariant);

}  // namespace vorlane
