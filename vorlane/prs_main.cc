// prs, the graph printer choice that "Select Graph Printer" runs: lists the print
// destinations of the CUPS client library beside "PNG files only" and keeps the choice in a
// small text file in the current folder.
#include <cstdio>
#include <memory>
#include <string>

#include "toolkit/curses_console.h"
#include "toolkit/help_line.h"
#include "toolkit/screen_slots.h"
#include "vorlane/graph_printer.h"
#include "vorlane/prs_screen.h"

int main() {
  std::string error;
  if (!toolkit::SelectUtf8Locale(&error)) {
    std::fprintf(stderr, "prs: %s\n", error.c_str());
    return 1;
  }
  // The destinations are asked for before the screen starts: a slow server then delays
  // nothing on it.
  const std::vector<std::string> destinations = vorlane::PrintDestinations();
  std::unique_ptr<toolkit::CursesConsole> console = toolkit::CursesConsole::Start(&error);
  if (!console) {
    std::fprintf(stderr, "prs: %s\n", error.c_str());
    return 1;
  }
  auto slots = std::make_unique<toolkit::ScreenSlots>();
  toolkit::InitHelpTexts(*slots);
  vorlane::SelectGraphPrinter(*console, *slots, destinations);
  console->Shutdown();
  return 0;
}
