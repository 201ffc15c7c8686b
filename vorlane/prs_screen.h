// The screen of prs, the graph printer choice: "PNG files only" or one of the print
// destinations, kept in GraphPrinterFile for the graphs' P key.
#pragma once

#include <string>
#include <vector>

#include "toolkit/console.h"
#include "toolkit/screen_slots.h"

namespace vorlane {

// At most this many destinations are offered (the menu's slots); the rest are left out.
constexpr int MaxPrinterChoices = 18;

// Clears the screen (11 on 3) and shows the menu "Select Graph Printer" with "PNG files
// only" and `destinations` (names as PrintDestinations gives them), on the current choice.
// Enter or a hot letter saves the chosen item as the choice, says where graphs go and waits
// for a key; a failed save says why ("Cannot write GRAPHPRN.TXT (reason)"). Esc leaves the
// choice as it was.
enum class PrinterChoice { Saved, Left, NotSaved };
PrinterChoice SelectGraphPrinter(toolkit::Console& console, toolkit::ScreenSlots& slots,
                                 const std::vector<std::string>& destinations);

}  // namespace vorlane
