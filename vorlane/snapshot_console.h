// A test console that keeps a copy of the screen each time a key is asked for, so a test
// can look at a form that clears itself before it returns. For tests only.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "toolkit/memory_console.h"

namespace vorlane {

class SnapshotConsole : public toolkit::MemoryConsole {
 public:
  // Screens[n] holds rows 1..25 (index 0..24) as they stood when key n was asked for.
  std::vector<std::array<std::string, toolkit::ScreenRows>> Screens;

  std::string ReadKey() override {
    std::array<std::string, toolkit::ScreenRows> rows;
    for (int r = 1; r <= toolkit::ScreenRows; ++r) {
      rows[static_cast<size_t>(r - 1)] = RowText(r);
    }
    Screens.push_back(rows);
    return MemoryConsole::ReadKey();
  }

  // Row `row` (1..25) of the screen at key `n`, with trailing blanks removed.
  std::string RowAt(size_t n, int row) const {
    std::string text = Screens.at(n)[static_cast<size_t>(row - 1)];
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }
};

}  // namespace vorlane
