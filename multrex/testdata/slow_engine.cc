// A stand-in for the engine that never ends by itself: the tests of a sweep ended by a
// signal run it, so that its children are still running when the signal comes. It notes its
// process id in the file that MULTREX_SLOW_ENGINE_PIDS names, one per line.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

int main() {
  if (const char* pids = std::getenv("MULTREX_SLOW_ENGINE_PIDS")) {
    if (std::FILE* file = std::fopen(pids, "a")) {
      std::fprintf(file, "%d\n", static_cast<int>(getpid()));
      std::fclose(file);
    }
  }
  for (;;) {
    pause();
  }
}
