// The "Slab Thickness & Joint Design" menu and the design input screens behind it: general
// information, the pavement data sub-menu, concrete strength, foundation support,
// environmental data and the fatigue model.
#pragma once

#include "toolkit/console.h"
#include "vorlane/vorlane_state.h"

namespace vorlane {

// Main-menu item 3. Shows the design menu (column 10, row 1, reopening on the item chosen
// last) and runs the chosen item until Esc at the menu. After "Show Input \Data", after
// "Perform \Analysis" once it has run a child program and after "\Show Graphs" unless it
// ended with Esc (which clears columns 20 to 66 of rows 6 to 24 and shows the menu again),
// the menu ends with state.Slots.LastKey set to toolkit::DisplayOnlyKey, so the main menu
// redraws without a key and comes back here.
// Every screen stores into the design data set only what the user accepts.
void ShowDesignMenu(toolkit::Console& console, VorlaneState& state);

// The General Information form (box columns 19 to 80, rows 7 to 16): project name, design
// life (1 to 40), opening month (1 to 12) and opening age (0 to 40 years). A project name
// holding a comma is refused with a message and the form comes back with the entries kept,
// since a design file ends the name at its first comma. Stores all four on acceptance,
// nothing on Esc; the box area is cleared either way.
void ShowGeneralInformation(toolkit::Console& console, VorlaneState& state);

// The "Data on" sub-menu (column 28, row 9): Layers, Shoulder, Joints, Base. Runs the
// chosen screen and shows the sub-menu again, except after Base or Esc, which return.
void ShowPavementDataMenu(toolkit::Console& console, VorlaneState& state);

// The strength source menu and its form: sets RuptureVariation (0 to 100 percent) and
// ModulusOfRupture, estimated from the chosen source (ModulusOfRuptureEstimate), on
// acceptance. Esc in the form shows the source menu again; Esc there stores nothing.
void ShowConcreteStrength(toolkit::Console& console, VorlaneState& state);

// The Yearly/Monthly menu (FoundationMode), the yearly k form or the twelve monthly k
// values (each 50 to 700 psi/in), then the " Subgrade soil" menu. Yearly k sets all twelve
// months; monthly values set the yearly k to their mean. Esc in a form shows the
// Yearly/Monthly menu again; Esc there ends the screen.
void ShowFoundationSupport(toolkit::Console& console, VorlaneState& state);

// The Environmental Data form (box columns 12 to 74, rows 17 to 23): thermal coefficient,
// average annual temperature range (0 to 120 degrees F) and freezing index (0 to 3000
// degree days). Stores all three on acceptance, nothing on Esc; either way the temperature
// differential input (TemperatureDifferentialInput) follows.
void ShowEnvironmentalData(toolkit::Console& console, VorlaneState& state);

// The " Fatigue Model" menu (column 31, row 8) offering "Field Slabs" and "Beams ";
// FatigueModel is stored when a model is chosen, kept on Esc.
void ShowFatigueModel(toolkit::Console& console, VorlaneState& state);

}  // namespace vorlane
