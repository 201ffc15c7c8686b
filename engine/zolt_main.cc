// zolt: the damage analysis engine. Reads "ZOLT$" in the current folder, writes "ZOLT.OUT"
// and echoes the results on the screen.
#include <iostream>

#include "engine/echo.h"
#include "engine/engine_run.h"

int main() {
  engine::ScreenEcho echo(std::cout);
  return engine::RunEngine(".", echo, std::cerr);
}
