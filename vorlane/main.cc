// vorlane, the program the user starts: builds its state, starts the terminal console and
// runs the main menu until Exit.
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <new>
#include <string>

#include "toolkit/curses_console.h"
#include "vorlane/file_errors.h"
#include "vorlane/main_menu.h"
#include "vorlane/vorlane_state.h"

namespace {

// An exception that escapes everything still gives the terminal back before the report.
[[noreturn]] void EndOnUncaughtException() {
  toolkit::RestoreTerminalNow();
  std::fputs("vorlane: ended by an unexpected error\n", stderr);
  std::abort();
}

}  // namespace

int main() {
  // A write past a file-size limit fails with EFBIG and is reported, instead of ending
  // the program.
  signal(SIGXFSZ, SIG_IGN);
  std::set_terminate(EndOnUncaughtException);
  std::string error;
  if (!toolkit::SelectUtf8Locale(&error)) {
    std::fprintf(stderr, "vorlane: %s\n", error.c_str());
    return 1;
  }
  std::unique_ptr<toolkit::CursesConsole> console = toolkit::CursesConsole::Start(&error);
  if (!console) {
    std::fprintf(stderr, "vorlane: %s\n", error.c_str());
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
