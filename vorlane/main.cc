// vorlane, the program the user starts: builds its state, starts the terminal console and
// runs the main menu until Exit.
#include <exception>
#include <memory>
#include <new>
#include <string>

#include "common/command_line.h"
#include "toolkit/program_start.h"
#include "vorlane/file_errors.h"
#include "vorlane/main_menu.h"
#include "vorlane/vorlane_state.h"

// What vorlane --help says; without arguments it starts its screens as always.
constexpr common::ProgramUsage VorlaneUsage{
    "vorlane", "",
    "Designs and analyses jointed plain concrete pavements on full-screen menus: stresses,\n"
    "joint faulting, the design analysis by zolt and the range analysis by multrex.\n"
    "Reads and writes its files in the current folder; a climate station table or the\n"
    "axle load file SPECTRA.AXL that is not there is read from the package's data folder.\n",
    "Environment: PRINTER, LPDEST, CUPS_SERVER (printing), VORLANE_GRAPHICS (graphs).\n"
    "Exit status: 0 after Exit; 1 when the terminal cannot be used.\n"};

int main(int argc, char** argv) {
  if (const int status = common::HandleProgramArguments(argc, argv, VorlaneUsage); status >= 0) {
    return status;
  }
  std::unique_ptr<toolkit::CursesConsole> console = toolkit::StartScreenProgram("vorlane");
  if (!console) {
    return 1;
  }
  auto state = std::make_unique<vorlane::VorlaneState>();
  try {
    vorlane::RunVorlane(*console, *state, vorlane::VorlaneMenuActions());
  } catch (const std::bad_alloc&) {
    vorlane::FatalRuntimeError(*console, 7, "Out of memory");
  } catch (const std::exception& failure) {
    vorlane::FatalRuntimeError(*console, 51, std::string("Internal error: ") + failure.what());
  }
  console->Shutdown();
  return 0;
}
