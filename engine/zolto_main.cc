// zolto: the damage analysis engine of the range analysis. As zolt, but the screen gets only
// the empty line that ends each slab case.
#include <iostream>

#include "engine/echo.h"
#include "engine/engine_run.h"

int main() {
  engine::CaseEndEcho echo(std::cout);
  return engine::RunEngine(".", echo, std::cerr);
}
