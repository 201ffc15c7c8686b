// The three design-menu items that work on the whole design data set: reading a design
// file, saving one, and the one-screen summary "Show Input Data" in which the main values
// can be edited.
#pragma once

#include "toolkit/console.h"
#include "vorlane/vorlane_state.h"

namespace vorlane {

// "\Read Input Data from File": asks for the file name (one-field form at column 32, row 3,
// starting with the design file name), which becomes the design file name, and reads the
// design from that file in the current folder. A missing file or bad name shows "File Not
// Found" or "Bad File Name", a file that ends early or holds a wrong value shows a message
// naming the file and the line; in every such case the design data set stays exactly as it
// was and the form asks again. Esc leaves without reading. Returns true when a file was read;
// its design's file text is then state.KeptDesignText.
bool ShowReadInputData(toolkit::Console& console, VorlaneState& state);

// "Sa\ve Input Data": asks for the file name (column 32, row 14), which becomes the design
// file name, and writes the design file. The old file is replaced only by a complete new
// one; a bad name or a file that cannot be created shows a message and the form asks again.
// Esc writes nothing. Returns true when the file was written; its text is then
// state.KeptDesignText.
// With monthly k (FoundationMode 2) and a temperature distribution (TemperatureMode 3) the
// file has no place for the months: MonthlyKSaveNote is then shown on row 18 from column 10
// (15 on 3) while the name is asked for, and cleared to cyan afterwards.
bool ShowSaveInputData(toolkit::Console& console, VorlaneState& state);

constexpr const char* MonthlyKSaveNote =
    "Note: the yearly k (the mean of the months) is the one saved and used.";

// "Show Input \Data": clears the screen to black and lists, in a red box, the main values
// of the design that apply to it (layers, shoulder, traffic, temperature and foundation
// modes decide which rows appear), each editable within its bounds. On acceptance every
// shown value is stored (the slab length entered in feet, stored in inches; month 1's
// temperature differentials copied to all months; the k value to all months); on Esc
// nothing is stored. Either way the tables follow that the summary has no room for: with
// TemperatureMode 3 the distribution editor in its review layout, else with FoundationMode 2
// or TemperatureMode 2 the monthly table (climate_screens.h); then, with load spectra, the
// load spectra overview (traffic_screens.h). Returns true when the summary was accepted.
bool ShowInputData(toolkit::Console& console, VorlaneState& state);

}  // namespace vorlane
