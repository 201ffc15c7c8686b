// climtab: makes climate station tables from a site file of climate normals.
#include <signal.h>

#include <iostream>
#include <string>
#include <vector>

#include "climate/climtab.h"

int main(int argc, char** argv) {
  // A write past a file-size limit fails with EFBIG and is reported, instead of ending
  // the program.
  signal(SIGXFSZ, SIG_IGN);
  std::vector<std::string> args(argv + 1, argv + argc);
  return climate::RunClimtab(args, std::cout, std::cerr);
}
