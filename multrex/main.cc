// multrex, the range analysis: builds its state, starts the terminal console and runs the
// parameter menu until Esc. Ends with status 1 when the engine input cannot be read.
#include <signal.h>

#include <memory>

#include "common/command_line.h"
#include "multrex/engine_runs.h"
#include "multrex/range_screens.h"
#include "toolkit/program_start.h"
#include "toolkit/run_command.h"

// What multrex --help says; without arguments it starts its screens as always.
constexpr common::ProgramUsage MultrexUsage{
    "multrex", "",
    "The range analysis: sweeps one design parameter of the transverse analysis in ZOLT$\n"
    "over a range, runs zolto for every value and replaces ZOLT.OUT with the range report\n"
    "of the ESALs at the target cracking. Works in the current folder.\n",
    "Exit status: 0 after the parameter menu is left; 1 when ZOLT$ cannot be read or the\n"
    "terminal cannot be used.\n"};

int main(int argc, char** argv) {
  if (const int status = common::HandleProgramArguments(argc, argv, MultrexUsage); status >= 0) {
    return status;
  }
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
