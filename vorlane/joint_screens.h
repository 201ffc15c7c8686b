// The Joint Analysis menu, its input screens, the year-by-year faulting listing on the
// screen and the faulting report file ("JOINTS.PRN" unless the user names another).
#pragma once

#include <string>
#include <vector>

#include "models/joint_faulting.h"
#include "toolkit/console.h"
#include "vorlane/design_data.h"
#include "vorlane/vorlane_state.h"

namespace vorlane {

// Main-menu item 2. Shows the "Joint Analysis" menu (reopening on the item chosen last) and
// runs the chosen item; returns on Esc at the menu, or after "Perform \Analysis" has run
// (the main menu follows, not this menu). Edits the design data set only when a form is
// accepted; writes a file only when the user asks for the report to be saved.
void ShowJointMenu(toolkit::Console& console, VorlaneState& state);

// The "Temperature & Traffic" form: thermal coefficient, annual temperature range (0 to
// 120 degrees F), freezing index (0 to 3000), design life (1 to 40 years) and the ESALs of
// the first and last year of the joint analysis (millions, 0 to 5000000). Accepting stores
// all six, Esc none; columns 24 to 80, rows 10 to 23 are cleared afterwards.
void ShowJointTemperatureTraffic(toolkit::Console& console, VorlaneState& state);

// "Perform \Analysis": runs FaultingAnalysis on the design data set, lists the result on a
// cleared white-on-blue screen (scrolling as it goes), waits for a key, then asks
// "Save Result? " and, on "Yes", for a file name (state.Design.JointReportFileName, which
// keeps the name accepted). The report replaces any file of that name only once complete;
// a name that cannot be written shows its message and the name is asked again. Esc at
// either question saves nothing.
void RunFaultingAnalysis(toolkit::Console& console, VorlaneState& state);

// The inputs of the faulting model from the design data set.
models::FaultingInputs JointFaultingInputs(const DesignData& design);

// The listing of a faulting result, one text per line without line ends: the heading, an
// empty line, then a row per year (year in 4 cells, cumulative ESALs in 12 with one
// decimal, faulting with two decimals), the caution line standing before the first row
// above 20 million ESALs. A listing cut short by negative traffic, or a model that cannot
// be evaluated, ends with a line that says why.
std::vector<std::string> FaultingListingLines(const models::FaultingResult& result);

// The whole report file: three lines describing the pavement, an empty line and the
// listing, lines ended by CR LF except the last.
std::string FaultingReportText(const DesignData& design, const models::FaultingResult& result);

}  // namespace vorlane
