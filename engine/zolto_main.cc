// zolto: the damage analysis engine of the range analysis. As zolt, but the screen gets only
// the empty line that ends each slab case.
#include <signal.h>

#include <iostream>

#include "engine/echo.h"
#include "engine/engine_run.h"

int main() {
  // A write past a file-size limit fails with EFBIG and is reported, instead of ending
  // the program.
  signal(SIGXFSZ, SIG_IGN);
  engine::CaseEndEcho echo(std::cout);
  return engine::RunEngine(".", echo, std::cerr);
}
