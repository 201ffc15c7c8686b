// zolt: the damage analysis engine. Reads "ZOLT$" in the current folder, writes "ZOLT.OUT"
// and echoes the results on the screen.
#include <signal.h>

#include <iostream>

#include "common/command_line.h"
#include "engine/engine_run.h"
#include "models/echo.h"

// What zolt --help says; without arguments it runs the analysis as always.
constexpr common::ProgramUsage ZoltUsage{
    "zolt", "",
    "The damage analysis engine: reads the engine input ZOLT$ in the current folder, writes\n"
    "ZOLT.OUT (and ZOLT.TST when its trace flag is 1) and echoes the results.\n",
    "Exit status: 0 when both outputs were written; 1 when ZOLT$ cannot be read or an\n"
    "output cannot be written (the old files then stay as they were).\n"};

int main(int argc, char** argv) {
  if (const int status = common::HandleProgramArguments(argc, argv, ZoltUsage); status >= 0) {
    return status;
  }
  // A write past a file-size limit fails with EFBIG and is reported, instead of ending
  // the program.
  signal(SIGXFSZ, SIG_IGN);
  engine::ScreenEcho echo(std::cout);
  return engine::RunEngine(".", echo, std::cerr);
}
