// multrex, the range analysis: builds its state, starts the terminal console and runs the
// parameter menu until Esc. Ends with status 1 when the engine input cannot be read.
#include <signal.h>

#include <memory>

#include "multrex/engine_runs.h"
#include "multrex/range_screens.h"
#include "toolkit/program_start.h"
#include "toolkit/run_command.h"

int main() {
  // The engine runs are waited for, so their ends must not be thrown away.
  signal(SIGCHLD, SIG_DFL);
  std::unique_ptr<toolkit::CursesConsole> console = toolkit::StartScreenProgram("multrex");
  if (!console) {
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
