// The pavement-layer screens that the stress, joint and design menus share: the "Number of
// Layers" menu, the one-layer and two-layer forms, and the pavement-data sequence of the
// stress and joint menus (layers, then the shoulder screen).
#pragma once

#include "toolkit/console.h"
#include "vorlane/vorlane_state.h"

namespace vorlane {

// Shows the one-layer form (LayerSystem 1) or the two-layer form (2 or 3) over the design
// data set. In main-menu mode 3 (state.Mode is MainMode::Design) the form sits one row lower (top
// row 15 instead of 14) and leaves off its last row, the modulus of subgrade support. The slab
// length is shown in feet and stored in inches. On acceptance every shown value is stored
// and true is returned; on Esc nothing is stored and false is returned. The form area
// (column 28 to 80, top row to row 24) is cleared either way; state.Slots.LastKey tells
// which key ended the form.
bool ShowLayerForm(toolkit::Console& console, VorlaneState& state);

// Shows the "Number of Layers" menu (highlight on LayerSystem) and the layer form of the
// chosen system; Esc in the form shows the menu again. Mode 3 places the menu at column 39,
// row 10, the other modes at column 21, row 9. The menu writes LayerSystem at once. Returns
// true once a form was accepted (mode 3 then clears the menu area, columns 39 to 70, rows
// 10 to 16; the other modes leave it for the shoulder screen drawn over it), false on Esc
// at the menu, which clears the menu area.
bool ShowLayerScreens(toolkit::Console& console, VorlaneState& state);

// The pavement-data sequence of the stress and joint menus: ShowLayerScreens, then, once a
// layer form is accepted, the shoulder-type screen. Ends on Esc at the layer menu.
void ShowPavementDataSequence(toolkit::Console& console, VorlaneState& state);

}  // namespace vorlane
