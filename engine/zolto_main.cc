// zolto: the damage analysis engine of the range analysis. As zolt, but the screen gets only
// the empty line that ends each slab case.
#include <signal.h>

#include <iostream>

#include "common/command_line.h"
#include "engine/engine_run.h"
#include "models/echo.h"

// What zolto --help says; without arguments it runs the analysis as always.
constexpr common::ProgramUsage ZoltoUsage{
    "zolto", "",
    "The damage analysis engine of the range analysis: zolt without its screen echo. Reads\n"
    "ZOLT$ in the current folder and writes ZOLT.OUT.\n",
    "Exit status: 0 when the outputs were written; 1 when ZOLT$ cannot be read or an output\n"
    "cannot be written (the old files then stay as they were).\n"};

int main(int argc, char** argv) {
  if (const int status = common::HandleProgramArguments(argc, argv, ZoltoUsage); status >= 0) {
    return status;
  }
  // A write past a file-size limit fails with EFBIG and is reported, instead of ending
  // the program.
  signal(SIGXFSZ, SIG_IGN);
  engine::CaseEndEcho echo(std::cout);
  return engine::RunEngine(".", echo, std::cerr);
}
