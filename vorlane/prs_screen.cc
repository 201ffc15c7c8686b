// The graph printer choice screen.
#include "vorlane/prs_screen.h"

#include <algorithm>

#include "toolkit/box.h"
#include "toolkit/help_line.h"
#include "toolkit/menu.h"
#include "vorlane/graph_printer.h"

namespace vorlane {

// Menu items count from 1: item 1 is the PNG choice and item k + 2 is destinations[k]. ShowMenu
// takes the starting item in `selection` and leaves the chosen one there.
PrinterChoice SelectGraphPrinter(toolkit::Console& console, toolkit::ScreenSlots& slots,
                                 const std::vector<std::string>& destinations) {
  console.SetColour(11, 3);
  console.Clear();
  // The names fill slots 2 to 19 at most, which keeps them clear of the title in slot 20.
  const size_t count = std::min(destinations.size(), static_cast<size_t>(MaxPrinterChoices));
  // The box takes the width of the first item, so it is padded to the longest name.
  size_t width = std::string("PNG files only").size();
  for (size_t k = 0; k < count; ++k) {
    width = std::max(width, destinations[k].size());
  }
  slots.MenuTexts[20] = "Select Graph Printer";
  std::string first = "\\PNG files only";
  // The extra character is the backslash, which marks the hot letter and is not part of the shown
  // width. A longest name of 16 gives 17 characters here.
  first.resize(width + 1, ' ');
  slots.MenuTexts[1] = first;
  const std::string chosen = ChosenGraphDestination();
  // The bar stays on the PNG item when no destination is kept or the kept one is not among those
  // listed.
  float selection = 1.0f;
  for (size_t k = 0; k < count; ++k) {
    slots.MenuTexts[k + 2] = "\\" + destinations[k];
    if (destinations[k] == chosen) {
      selection = static_cast<float>(k + 2);
    }
  }
  // An Esc left from an earlier screen would otherwise read as one pressed here.
  slots.LastKey.clear();
  toolkit::ShowMenu(console, slots, 11.0f, 5.0f, 14.0f, 10.0f, 2.0f, 1.0f,
                    static_cast<float>(count + 1), selection, 1.0f);
  if (slots.LastKey == toolkit::EscKey) {
    return PrinterChoice::Left;
  }
  const int item = static_cast<int>(selection);
  // Item 3 gives destinations[1]; the empty name stands for PNG files only.
  const std::string destination = item >= 2 ? destinations[static_cast<size_t>(item - 2)] : "";
  std::string error;
  if (!SaveGraphDestination(destination, &error)) {
    toolkit::ShowMessage(console, slots,
                         std::string("Cannot write ") + GraphPrinterFile + " (" + error + ")");
    return PrinterChoice::NotSaved;
  }
  console.SetColour(15, 3);
  console.Locate(23, 10);
  console.Print(destination.empty()
                    ? "Graphs are written as PNG files only."
                    : "Graphs are written as PNG files and sent to " + destination + ".");
  toolkit::ShowHelpLine(console, slots, toolkit::HelpAnyKey);
  console.ReadKey();
  return PrinterChoice::Saved;
}

}  // namespace vorlane
