// multrex, the range analysis: builds its state, starts the terminal console and runs the
// parameter menu until Esc. Ends with status 1 when the engine input cannot be read.
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#include "multrex/engine_runs.h"
#include "multrex/range_screens.h"
#include "toolkit/curses_console.h"
#include "toolkit/run_command.h"

namespace {

// An exception that escapes everything still gives the terminal back before the report.
[[noreturn]] void EndOnUncaughtException() {
  toolkit::RestoreTerminalNow();
  std::fputs("multrex: ended by an unexpected error\n", stderr);
  std::abort();
}

}  // namespace

int main() {
  // A write past a file-size limit fails with EFBIG and is reported, instead of ending the
  // program; the engine runs are waited for, so their ends must not be thrown away.
  signal(SIGXFSZ, SIG_IGN);
  signal(SIGCHLD, SIG_DFL);
  std::set_terminate(EndOnUncaughtException);
  std::string error;
  if (!toolkit::SelectUtf8Locale(&error)) {
    std::fprintf(stderr, "multrex: %s\n", error.c_str());
    return 1;
  }
  std::unique_ptr<toolkit::CursesConsole> console = toolkit::CursesConsole::Start(&error);
  if (!console) {
    std::fprintf(stderr, "multrex: %s\n", error.c_str());
    return 1;
  }
  multrex::InstallSignalCleanup();
  auto state = std::make_unique<multrex::MultrexState>();
  state->Runs.EnginePath =
      toolkit::ProgramPath(multrex::EngineProgramName, toolkit::RunningProgramFolder());
  state->Runs.Jobs = multrex::DefaultJobs();
  const bool ran = multrex::RunRangeProgram(*console, *state);
  console->Shutdown();
  return ran ? 0 : 1;
}
