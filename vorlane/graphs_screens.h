// The result graphs on the screen: the "Show Graphs" item, the plot of a results file
// against age and the plot of a range report against ESALs. Each graph is drawn on a canvas
// (graphs/draw_plot through the raster back end), shown full-screen through the console and,
// with a graph printer chosen, printed with P.
#pragma once

#include <string>

#include "graphs/graphs_files.h"
#include "toolkit/canvas.h"
#include "toolkit/console.h"
#include "vorlane/vorlane_state.h"

namespace vorlane {

// How a plotter ended.
enum class PlotEnd {
  Shown,       // a graph or one of the range plot's messages was shown
  Left,        // Esc at the "Plot against Age" menu
  FileFailed,  // the file could not be read; its message was shown
};

// The 640 x 350 canvas of the age plot for menu choice `choice` (1 damage, 2 the four
// distresses; ignored for a two-column file): the panels and, where they go, the header
// texts. No help line.
toolkit::Canvas AgePlotCanvas(const graphs::AgeResults& results, int choice);
// The 640 x 480 canvas of the range plot; needs !RangeHasSingleValue(results).
toolkit::Canvas RangePlotCanvas(const graphs::RangeResults& results);

// Plots the results file `fileName` against age. A file that cannot be read shows the
// messages of ReadWholeFile ("File Not Found", "Bad File Name", "Cannot read NAME (...)",
// with state.FileErrorCode set) or, for a file that is no results file, a framed message
// naming it and the line; nothing is drawn then. With five
// distress columns the "Plot against Age" menu comes first (Esc: PlotEnd::Left, LastKey
// Esc). The graph waits for one key (see ShowGraph); then LastKey is "\0".
PlotEnd PlotAgainstAge(toolkit::Console& console, VorlaneState& state, const std::string& fileName);

// Plots the range report `fileName` against ESALs, or says "No graphs are shown !" (a
// report without results) or "Only one value is computed, no graph can be shown" on row 23
// and waits for a key. File failures as for PlotAgainstAge.
PlotEnd PlotRangeResult(toolkit::Console& console, VorlaneState& state,
                        const std::string& fileName);

// Which help line a graph shows without a graph printer: the age plot says "Enter any key
// to continue"; the range plot shows none.
enum class GraphHelp { AnyKey, None };

// Shows `graph` full-screen with the help line `help` on its last text row and waits for a
// key, which it returns. With state.GraphPrinterFlag set the help line (of either graph)
// says that P prints: P writes the graph (without the help line) as the next free
// GRAPHnn.PNG in the current folder and, when prs chose a destination, sends that file to
// it; the graph then shows what was done and waits for another key.
std::string ShowGraph(toolkit::Console& console, VorlaneState& state, const toolkit::Canvas& graph,
                      GraphHelp help = GraphHelp::AnyKey);

// The "Show Graphs" item of the design menu: the note box on the graph printer, the
// "Fixed data set" / "One data over range" menu (Esc: clears it and returns with LastKey
// Esc), the "Output File Name: " form (Esc returns with LastKey Esc; the accepted name
// becomes state.Design.OutputFileName), then the plot; a file that cannot be read asks for
// the name again. Ends by clearing columns 25 to 65 of rows 17 to 24; LastKey is then what
// the graph left (Esc when the user left the age menu).
void ShowGraphs(toolkit::Console& console, VorlaneState& state);

}  // namespace vorlane
