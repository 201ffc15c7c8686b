// The traffic screens of a design: the "\Traffic Data" item with its menus and forms, the
// axle load distribution menu with its files and load level tables, the axle load
// equivalency factor screen of the analysis run and the load spectra overview of
// "Show Input \Data".
#pragma once

#include "toolkit/console.h"
#include "vorlane/vorlane_state.h"

namespace vorlane {

// "\Traffic Data": the ESAL / load spectra menu (TrafficMode becomes the item minus 1, also
// on Esc, which ends the item); in load spectra mode the "Load Spectra Given As" menu
// (SpectraGivenAs); then the traffic sub-menu: "\General Information      ", "\Monthly Truck
// Distribution" when the foundation or the temperature differentials are monthly, "\Axle
// Load Distribution" in load spectra mode. With only the first item (ESAL mode, nothing
// monthly) the general traffic form runs at once and the item ends. The forms store their
// values only when accepted and return to the sub-menu; the axle load distribution menu
// ends the item. Uses and updates state.TrafficMenuSelection and state.AxleLoadFileName;
// reads and writes the axle load distribution files the user names (one missing from the
// current folder is read from the package's data folder, ReadDataFile). Screen areas it used
// are cleared to cyan.
void ShowTrafficData(toolkit::Console& console, VorlaneState& state);

// The axle load distribution menu alone (the last item of the traffic sub-menu): read a
// file, edit the wheel spacings and load levels of one of the four axle types, or save a
// file. It can be left (Esc, or after a save) only with the load spectra given as
// repetitions or with level percentages that add up to 100 within 0.01; otherwise it shows
// "Load level percentages add to " and the sum blinking on row 21, waits for a key and
// shows the menu again. A file that cannot be read or that is not a whole axle load file
// changes nothing and asks for the name again.
void ShowAxleLoadDistribution(toolkit::Console& console, VorlaneState& state);

// The axle load equivalency factor screen of the analysis run (load spectra given as
// percentages): with "Use \Default Values      " the mean factor of the default table, with
// "Input from \keyboard" that of the factors accepted on one form per axle type that has
// levels (offered with the defaults, 0 to 2000; more than 18 levels in pages). Returns the
// mean factor F (ESALs per axle), or 0 when the user left the menu with Esc; Esc in a factor
// form starts again at the menu. Stores nothing; the screen areas it used are cleared.
float AxleLoadEquivalencyFactor(toolkit::Console& console, VorlaneState& state);

// The load spectra overview of "Show Input \Data": the levels of all four axle types side
// by side on a full screen, each level as "lower - upper" and its percentage (or
// repetitions), editable. On acceptance every type is rebuilt from its two columns (tire
// pressures kept by level); Esc keeps the levels. In percentage mode, percentages that do
// not add up to 100 within 0.01 show "Load level percentages add to " and the sum on row
// 10, wait for a key and show the overview again. Leaves the screen drawn.
void ShowLoadSpectraOverview(toolkit::Console& console, VorlaneState& state);

}  // namespace vorlane
