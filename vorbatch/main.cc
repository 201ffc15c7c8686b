// vorbatch: batch work over the damage analysis. Hands the command line to its command.
#include <signal.h>
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "vorbatch/commands.h"
#include "vorbatch/interrupt.h"

int main(int argc, char** argv) {
  // A write past a file-size limit fails with EFBIG and is reported, instead of ending
  // the program.
  signal(SIGXFSZ, SIG_IGN);
  // Ctrl-C, kill and a closed terminal stop the work at the next design or run, leaving the
  // outputs as they were.
  vorbatch::CatchInterrupts();
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  vorbatch::Streams streams{std::cin, std::cout, std::cerr, isatty(STDERR_FILENO) == 1,
                            isatty(STDOUT_FILENO) == 1};
  return vorbatch::RunCommandLine(arguments, streams);
}
