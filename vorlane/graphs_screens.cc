// The graph screens: files in, canvases drawn, pictures shown, graphs printed.
#include "vorlane/graphs_screens.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/number_text.h"
#include "graphs/draw_plot.h"
#include "graphs/raster_canvas.h"
#include "toolkit/bitmap_font.h"
#include "toolkit/box.h"
#include "toolkit/help_line.h"
#include "toolkit/menu.h"
#include "toolkit/png_file.h"
#include "toolkit/terminal_picture.h"
#include "vorlane/file_errors.h"
#include "vorlane/graph_printer.h"
#include "vorlane/screen_steps.h"

namespace vorlane {
namespace {

constexpr int HelpColour = 15;

// The cell font of `canvas`, loaded from the console fonts; null when they are missing (the
// texts then show only in symbol mode).
const toolkit::BitmapFont* FontFor(const toolkit::Canvas& canvas, toolkit::BitmapFont* font) {
  // The reason is dropped: callers go by the null pointer. On success the result points to the
  // caller's own `font`, which has to live as long as the pointer is used.
  std::string error;
  if (!toolkit::LoadCellFont(canvas.CellHeight(), toolkit::ConsoleFontFolder, font, &error)) {
    return nullptr;
  }
  return font;
}

// `text` centred on the last text row of `canvas`, without its hot-letter marks. A text
// wider than the row (a long print service address) is parted after its "; " and its first
// part goes on the row above.
void PutHelpLine(toolkit::Canvas& canvas, std::string_view text) {
  constexpr int RowWidth = 80;
  std::string shown;
  // The marks go first, so that the width test and the centring below count just the characters
  // that are shown.
  for (char c : text) {
    if (c != '\\') {
      shown.push_back(c);
    }
  }
  std::vector<std::string> rows = {shown};
  const size_t part = shown.find("; ");
  // "abc; def" would become "abc;" and "def": the semicolon stays and the blank goes. Only the
  // first "; " counts, and a long text without one stays on a single row.
  if (shown.size() > static_cast<size_t>(RowWidth) && part != std::string::npos) {
    rows = {shown.substr(0, part + 1), shown.substr(part + 2)};
  }
  // On a canvas of 25 text rows one line goes on row 25, and two start at 25 - 2 + 1 = 24.
  int row = canvas.TextRows() - static_cast<int>(rows.size()) + 1;
  for (const std::string& line : rows) {
    // A line of 40 characters starts at (80 - 40) / 2 + 1 = column 21. For one wider than the row
    // the result would fall below 1, so max holds it at the first column.
    const int column = std::max(1, (RowWidth - static_cast<int>(line.size())) / 2 + 1);
    canvas.PrintText(row++, column, HelpColour, line);
  }
}

// Writes `graph` as the next GRAPHnn.PNG and sends it to the chosen destination; returns
// what was done, in one line for the help row.
std::string PrintGraph(const toolkit::Canvas& graph, const toolkit::BitmapFont* font) {
  // Empty when all the names are taken; the function then stops before writing, so no earlier
  // graph is replaced.
  const std::string name = NextGraphFileName();
  if (name.empty()) {
    return "GRAPH01.PNG to GRAPH99.PNG are all taken; nothing printed";
  }
  std::string error;
  if (!toolkit::WriteCanvasPng(name, graph, font, &error)) {
    return "Cannot write " + name + ": " + error;
  }
  // Read from the choice file at each print, after the PNG is written. The file therefore remains
  // whatever becomes of the print job.
  const std::string destination = ChosenGraphDestination();
  if (destination.empty()) {
    return "Written to " + name;
  }
  switch (SendToPrinter(destination, name, &error)) {
    case SendOutcome::Sent:
      return "Written to " + name + " and sent to " + destination;
    case SendOutcome::Unreachable:
      // The "; " is where PutHelpLine parts a line that is too wide, so the reason goes on one row
      // and "the graph is in GRAPH07.PNG" on the next. The refusal below has one for the same use.
      return error + "; the graph is in " + name;
    case SendOutcome::Refused:
    default:
      return "Written to " + name + "; " + destination + ": " + error;
  }
}

}  // namespace

toolkit::Canvas AgePlotCanvas(const graphs::AgeResults& results, int choice) {
  toolkit::Canvas canvas(toolkit::EgaHeight);
  // Draws into `canvas` through a reference, so the canvas has to be made first; it holds the
  // finished plot when it is returned.
  graphs::RasterCanvas raster(canvas);
  graphs::DrawAgePlot(raster, results, choice);
  return canvas;
}

toolkit::Canvas RangePlotCanvas(const graphs::RangeResults& results) {
  // This plot has another canvas height than the age plot, which is why ShowGraph loads the font
  // by the canvas's own cell height.
  toolkit::Canvas canvas(toolkit::VgaHeight);
  graphs::RasterCanvas raster(canvas);
  graphs::DrawRangePlot(raster, results);
  return canvas;
}

// Shows the graph until a key ends it and returns that key. With a printer, P is kept back: it
// prints, and the graph comes up again with the outcome in its help line.
std::string ShowGraph(toolkit::Console& console, VorlaneState& state, const toolkit::Canvas& graph,
                      GraphHelp help) {
  toolkit::BitmapFont loaded;
  const toolkit::BitmapFont* font = FontFor(graph, &loaded);
  const bool printer = state.GraphPrinterFlag > 0.0f;
  // The help line goes on a copy. `graph` stays clean of it and is what PrintGraph writes to the
  // file.
  toolkit::Canvas shown = graph;
  // The printer's line goes before `help`: it is shown even for GraphHelp::None.
  if (printer) {
    PutHelpLine(shown, "P prints the graph, any other key continues");
  } else if (help == GraphHelp::AnyKey) {
    PutHelpLine(shown, state.Slots.HelpTexts[toolkit::HelpAnyKey]);
  }
  for (;;) {
    const std::string key = toolkit::ShowCanvas(console, shown, font);
    // Without a printer P is a key like the others and ends the display.
    if (!printer || (key != "p" && key != "P")) {
      return key;
    }
    // Starts again from the plain graph, or the new line would be drawn over the old one. A
    // further P takes the next free file name.
    shown = graph;
    PutHelpLine(shown, PrintGraph(graph, font));
  }
}

PlotEnd PlotAgainstAge(toolkit::Console& console, VorlaneState& state,
                       const std::string& fileName) {
  std::string text;
  // FileFailed makes ShowGraphs ask for a name again, here and for contents that can't be read as
  // results.
  if (!ReadWholeFile(console, state, fileName, &text)) {
    return PlotEnd::FileFailed;
  }
  graphs::AgeResults results;
  std::string error;
  if (!graphs::ReadAgeResults(text, common::Trim(fileName), &results, &error)) {
    toolkit::ShowMessage(console, state.Slots, error);
    return PlotEnd::FileFailed;
  }
  // Stays 1, the accumulated damage, when the file lacks some of the distress columns. The menu
  // comes up only for a file with all MaxDistress of them.
  float choice = 1.0f;
  if (results.DistressColumns == graphs::MaxDistress) {
    ClearArea(console, 59.0f, 13.0f, 66.0f, 15.0f);
    SetMenuTexts(state.Slots, "Plot against Age", {"\\Accumulated Damage", "\\Distresses & PSR"});
    if (!ChooseFromMenu(console, state.Slots, ChoiceMenuBackground, 32.0f, 10.0f, 2.0f, 2,
                        choice)) {
      state.Slots.LastKey = toolkit::EscKey;
      return PlotEnd::Left;
    }
  }
  ShowGraph(console, state, AgePlotCanvas(results, static_cast<int>(choice)));
  // The key that ended the graph is not kept. A string of one NUL differs from EscKey, so leaving
  // the graph with Esc doesn't look like leaving the menu above.
  state.Slots.LastKey = std::string(1, '\0');
  return PlotEnd::Shown;
}

PlotEnd PlotRangeResult(toolkit::Console& console, VorlaneState& state,
                        const std::string& fileName) {
  std::string text;
  if (!ReadWholeFile(console, state, fileName, &text)) {
    return PlotEnd::FileFailed;
  }
  graphs::RangeResults results;
  std::string error;
  if (!graphs::ReadRangeResults(text, common::Trim(fileName), &results, &error)) {
    toolkit::ShowMessage(console, state.Slots, error);
    return PlotEnd::FileFailed;
  }
  // A note on row 23 until a key, with the help line asking for it; then the row and the
  // help line are as they were (the note box and the form under it stay whole).
  const auto noteUntilKey = [&](int column, const char* note) {
    // Both copies have to be taken before the note and the help text are printed, or those would
    // be what is drawn again.
    const toolkit::CoveredCells under(console, 23, 23, 1, 80);
    const toolkit::CoveredCells helpLine(console, 25, 25);
    console.Locate(23, column);
    console.Print(note);
    toolkit::ShowHelp(console, state.Slots, toolkit::HelpAnyKey);
    console.ReadKey();
    ClearArea(console, static_cast<float>(column), 23.0f, 80.0f, 23.0f);
    helpLine.DrawAgain(console);
    under.DrawAgain(console);
  };
  // Tested before the single value. Both notes return Shown, not FileFailed, so ShowGraphs ends
  // and doesn't ask for another file.
  if (results.NoResult) {
    console.SetColour(14, 4);
    noteUntilKey(20, "No graphs are shown !");
    return PlotEnd::Shown;
  }
  if (graphs::RangeHasSingleValue(results)) {
    noteUntilKey(10, "Only one value is computed, no graph can be shown");
    return PlotEnd::Shown;
  }
  // GraphHelp::None leaves the picture without a help line unless a printer is chosen.
  ShowGraph(console, state, RangePlotCanvas(results), GraphHelp::None);
  return PlotEnd::Shown;
}

void ShowGraphs(toolkit::Console& console, VorlaneState& state) {
  const bool printer = state.GraphPrinterFlag > 0.0f;
  // Under the note box, the output menu and the file name form.
  const toolkit::CoveredCells under(console, 13, 24, 7, 80);
  toolkit::DrawBox(console, 14.0f, printer ? 4.0f : 1.0f, 37.0f, 21.0f, 80.0f, 24.0f);
  if (printer) {
    SetMenuTexts(state.Slots, "",
                 {"Printer is ready, you can print out screen",
                  "graphs by pressing P on the graph screen."});
  } else {
    SetMenuTexts(state.Slots, "",
                 {"Note: Graphic printer hasn't be selected, ",
                  "      you can not print out screen graphs."});
  }
  toolkit::DrawMenuItems(console, state.Slots, 14.0f, printer ? 4.0f : 1.0f, 38.0f, 22.0f, 1.0f,
                         2.0f);
  // Takes the place of the note's texts in the same slots, so the note has to be drawn before
  // this.
  SetMenuTexts(state.Slots, "", {"\\Fixed data set     ", "\\One data over range"});
  // An Esc left from an earlier screen would otherwise be taken below for leaving this menu.
  state.Slots.LastKey.clear();
  toolkit::ShowMenu(console, state.Slots, 15.0f, 1.0f, 14.0f, 7.0f, 17.0f, 2.0f, 2.0f,
                    state.GraphsOutputSelection, 0.0f);
  if (state.Slots.LastKey == toolkit::EscKey) {
    ClearArea(console, 7.0f, 17.0f, 80.0f, 24.0f);
    return;
  }
  // Repeats after a file that failed. It ends when Esc leaves the name form, or when a plot, its
  // note or its menu is over.
  for (;;) {
    if (!AskFileName(console, state.Slots, 32.0f, 13.0f, 12,
                     "Output File Name: ", state.Design.OutputFileName)) {
      under.DrawAgain(console);
      state.Slots.LastKey = toolkit::EscKey;
      return;
    }
    // A copy, so the name handed on doesn't depend on what the plot functions do to `state`. The
    // field itself keeps the name for the next time the form opens.
    const std::string name = state.Design.OutputFileName;
    const PlotEnd end = state.GraphsOutputSelection == 2.0f ? PlotRangeResult(console, state, name)
                                                            : PlotAgainstAge(console, state, name);
    if (end == PlotEnd::FileFailed) {
      // The failure is dealt with by asking again, so its code must not stay behind in the state.
      state.FileErrorCode = FileError::None;
      continue;
    }
    break;
  }
  ClearArea(console, 25.0f, 17.0f, 65.0f, 24.0f);
}

}  // namespace vorlane
