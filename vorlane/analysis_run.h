// The analysis run of the design menu ("Perform Analysis": the engine input, the engine or
// the range program, the copy of the results) and the report printing of the main menu.
#pragma once

#include <functional>
#include <string>

#include "toolkit/console.h"
#include "toolkit/screen_slots.h"
#include "vorlane/vorlane_state.h"

namespace vorlane {

// What the analysis run calls outside itself.
struct AnalysisActions {
  // The equivalency factor screen for load spectra given as percentages: returns the
  // mean axle load equivalency factor, or 0 when the user cancelled.
  std::function<float(toolkit::Console&, VorlaneState&)> EquivalencyFactor;
  // Runs a program by its command text and returns its exit status (toolkit::RunCommand).
  std::function<int(toolkit::Console&, toolkit::ScreenSlots&, const std::string&)> RunCommand;
};

// The actions of the real program: the traffic screens' equivalency factor screen and
// toolkit::RunCommand.
AnalysisActions VorlaneAnalysisActions();

// "Perform Analysis" (design menu item 10).
// 1. The cracking-mode menu (column 13, row 14, 11 on 5) on state.CrackingMode; Esc clears
//    columns 13 to 60 of rows 14 to 24 and returns false.
// 2. The equivalency factor into state.EquivalencyFactor: 1 for ESAL traffic, the factor
//    screen for load spectra given as percentages (0 from it returns false and writes
//    nothing), the value kept for load spectra given as repetitions.
// 3. "ZOLT$" replaced, complete, before any child starts: group 1 (factor, 0, cracking
//    mode), then the design as a design file holds it. A file that cannot be written
//    shows why and returns false.
// 4. Longitudinal: the screen cleared in 7 on 0 and "zolt" run, its lines shown. Transverse:
//    the output menu (column 14, row 17, 15 on 1) on state.AnalysisOutputSelection; Esc
//    clears columns 14 to 65 of rows 17 to 24 and goes back to step 1 (the written "ZOLT$"
//    stays); "Fixed data set" runs "zolt" as for longitudinal cracking, "One data over
//    range" runs "multrex" on the screen as it is.
// 5. When the child ended with status 0 and "ZOLT.OUT" is another file than before or was
//    written since, "Save Output? " (Yes/No, column 20, row 22); with Yes, "File Name : "
//    (state.Design.OutputFileName, asked again when empty), which becomes the output file
//    name, and the results file this run wrote ("ZOLT.OUT" by that exact name, whatever
//    other names differ from it only in case) is copied under that name, taken whole.
//    A name that cannot be written shows why and is asked again; results that cannot be
//    read show why and end the item. Otherwise the screen says that no results were
//    written, waits for a key and asks nothing.
// Returns true once a child program has been started (the design menu then ends).
bool ShowPerformAnalysis(toolkit::Console& console, VorlaneState& state,
                         const AnalysisActions& actions);
bool ShowPerformAnalysis(toolkit::Console& console, VorlaneState& state);

// "Print out report" (main menu item 5): asks "Input File Name : " (column 40, row 13,
// starting empty, asked again when empty; Esc clears columns 40 to 80 of rows 13 to 15 and
// returns). A file that cannot be read shows its message (vorlane/file_errors.h), resets
// state.FileErrorCode, clears columns 20 to 80 of row 20 and asks again. The file is then
// read line by line, whatever its size, and each of its items (ReportLineItems) printed as
// one line through a ReportPrinter: the print service's default destination, or the file
// "LPT1.PRN" when there is none. A message then says where the printout went, or why it
// was not printed (the service's reason; nothing is printed then and no file changed).
void ShowPrintReport(toolkit::Console& console, VorlaneState& state);

}  // namespace vorlane
