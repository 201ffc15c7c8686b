// The climate screens: the temperature differential input that follows Environmental Data
// (yearly, monthly, or a distribution typed in or read from a climate station table), the
// distribution editor, and the monthly table of Show Input Data.
#pragma once

#include "toolkit/console.h"
#include "vorlane/vorlane_state.h"

namespace vorlane {

// The "Temp. Differential" menu (column 18, row 11) and what follows the chosen form, which
// is stored in TemperatureMode at once (also when its form is left with Esc):
// - Yearly Average: day and night differential (-50 to 50 degrees F), copied into all twelve
//   months on acceptance;
// - Monthly Average: twelve day and night pairs (-50 to 50);
// - Yearly Distribution: the "Input from" menu (column 32, row 11): Keyboard runs
//   EditTemperatureDistribution in its entry layout, File runs ReadStationTable; Esc in
//   either shows "Input from" again.
// Esc in a form shows the "Temp. Differential" menu again; Esc there ends the screen. The
// areas used are cleared to cyan before it returns.
void TemperatureDifferentialInput(toolkit::Console& console, VorlaneState& state);

// The station list (a box at columns 55 to 75, rows 2 to 17) of models::StationTable. The
// chosen station's file becomes ClimateFileName and is read from the current folder, or
// from the package's data folder when the current folder has none (ReadDataFile); a bad
// name, a missing file or one that cannot be read shows its message ("Bad File Name", "File
// Not Found", "Cannot read NAME (reason)") and the list comes back, on the first station.
// A table with several slab thicknesses and as many frequency columns asks for the
// thickness ("Slab Thickness" menu, column 60); the chosen one (the highlighted one on Esc)
// becomes SlabThickness[1] and picks its column; one thickness is taken as it is; a table
// without thicknesses (a saved distribution) gives its first column and leaves the slab as
// it is. The column's classes with a frequency of 0 or above 1 are dropped, the others
// become the distribution. A table that cannot be read ("File unreadable", the file, line
// and reason in a framed box) stores nothing, not even the thickness. Returns false when
// the list was left with Esc (nothing read); true otherwise. Clears columns 46 to 80, rows
// 1 to 22.
bool ReadStationTable(toolkit::Console& console, VorlaneState& state);

// Where the distribution editor stands and what it does after acceptance.
enum class DistributionLayout {
  Entry,   // columns 7 wide at column 45; offers to save the table as a file
  Review,  // columns 9 wide at column 10 (Show Input Data)
};

// The distribution editor: a grid of 20 rows at row 1, negative classes on the left, the
// others on the right, each side ended by a row of "~" (differentials -50 to 50, frequencies
// 0 to 1). A side of more than 20 classes shows its first 20 and how many more there are;
// those are kept after the shown ones. On acceptance the classes read back (empty rows
// skipped, "~" ends a side) are stored with their counts; when the frequencies do not add
// up to 1 within 0.01 the sum is shown at row 21 and the grid comes back (the classes are
// stored already; Esc there keeps them); more than 40 classes are refused the same way and
// not stored. In the entry layout "Save Table? " (column 52, row 18) then offers to write the
// distribution text file under a name (ClimateFileName offered, and the name given kept);
// a file that cannot be written shows its message and the name is asked again; Esc there
// saves nothing. Returns true when the grid was accepted, false on Esc (nothing more
// stored). Clears from the grid's left column to 80, rows 1 to 24.
bool EditTemperatureDistribution(toolkit::Console& console, VorlaneState& state,
                                 DistributionLayout layout);

// The monthly table of Show Input Data: clears the screen to black and edits, month by month,
// the truck percentages (0 to 100), the monthly k (50 to 700) when FoundationMode is 2, and
// the day and night differentials (-50 to 50) when TemperatureMode is 2. Acceptance stores
// every column shown and, when the k column is shown and adds up to more than 0, sets
// SubgradeModulus to its sum / 12. Esc stores nothing. Returns true when accepted.
bool EditMonthlyTable(toolkit::Console& console, VorlaneState& state);

}  // namespace vorlane
