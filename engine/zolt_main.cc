// zolt: the damage analysis engine. Reads "ZOLT$" in the current folder, writes "ZOLT.OUT"
// and echoes the results on the screen.
#include <signal.h>

#include <iostream>

#include "engine/echo.h"
#include "engine/engine_run.h"

int main() {
  // A write past a file-size limit fails with EFBIG and is reported, instead of ending
  // the program.
  signal(SIGXFSZ, SIG_IGN);
  engine::ScreenEcho echo(std::cout);
  return engine::RunEngine(".", echo, std::cerr);
}
