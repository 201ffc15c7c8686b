// vorlane, the program the user starts: builds its state, starts the terminal console and
// runs the main menu until Exit.
#include <exception>
#include <memory>
#include <new>
#include <string>

#include "toolkit/program_start.h"
#include "vorlane/file_errors.h"
#include "vorlane/main_menu.h"
#include "vorlane/vorlane_state.h"

int main() {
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
