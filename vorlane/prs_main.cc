// prs, the graph printer choice that "Select Graph Printer" runs: lists the print
// destinations of the CUPS client library beside "PNG files only" and keeps the choice in a
// small text file in the current folder.
#include <memory>
#include <string>
#include <vector>

#include "common/command_line.h"
#include "toolkit/help_line.h"
#include "toolkit/program_start.h"
#include "toolkit/screen_slots.h"
#include "vorlane/graph_printer.h"
#include "vorlane/prs_screen.h"

// What prs --help says; without arguments it shows its choice as always.
constexpr common::ProgramUsage PrsUsage{
    "prs", "",
    "Chooses where graphs are printed: a print destination of the print service, or PNG\n"
    "files only. Keeps the choice in GRAPHPRN.TXT in the current folder.\n",
    "Environment: CUPS_SERVER names the print service.\n"
    "Exit status: 0 the choice kept or left as it was, 1 it could not be kept.\n"};

int main(int argc, char** argv) {
  if (const int status = common::HandleProgramArguments(argc, argv, PrsUsage); status >= 0) {
    return status;
  }
  // The destinations are asked for before the screen starts: a slow server then delays
  // nothing on it.
  std::vector<std::string> destinations;
  std::unique_ptr<toolkit::CursesConsole> console = toolkit::StartScreenProgram(
      "prs", [&destinations] { destinations = vorlane::PrintDestinations(); });
  if (!console) {
    return 1;
  }
  auto slots = std::make_unique<toolkit::ScreenSlots>();
  toolkit::InitHelpTexts(*slots);
  // A choice that could not be kept ends with status 1, so that vorlane does not offer P.
  const vorlane::PrinterChoice choice = vorlane::SelectGraphPrinter(*console, *slots, destinations);
  console->Shutdown();
  return choice == vorlane::PrinterChoice::NotSaved ? 1 : 0;
}
