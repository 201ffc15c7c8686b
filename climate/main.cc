// climtab: makes climate station tables from a site file of climate normals.
#include <iostream>
#include <string>
#include <vector>

#include "climate/climtab.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return climate::RunClimtab(args, std::cout, std::cerr);
}
