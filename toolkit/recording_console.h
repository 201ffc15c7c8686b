// An in-memory console that keeps a copy of every cell each time a key is asked for, so a
// test can look at a screen or a form that clears itself before it returns. For tests only.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "toolkit/memory_console.h"

namespace toolkit {

class RecordingConsole : public MemoryConsole {
 public:
  using Cells = std::array<std::array<Cell, ScreenColumns>, ScreenRows>;
  // Screens[n]: the cells when key n was asked for.
  std::vector<Cells> Screens;

  std::string ReadKey() override {
    Cells cells;
    for (int r = 1; r <= ScreenRows; ++r) {
      for (int c = 1; c <= ScreenColumns; ++c) {
        cells[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)] = CellAt(r, c);
      }
    }
    Screens.push_back(cells);
    return MemoryConsole::ReadKey();
  }

  // The 80 characters of `row` (1..25) on screen n.
  std::string RowAt(size_t n, int row) const {
    std::string text;
    for (const Cell& cell : Screens.at(n).at(static_cast<size_t>(row - 1))) {
      text.push_back(static_cast<char>(cell.ch));
    }
    return text;
  }
  // `row` (1..25) on screen n without its trailing blanks.
  std::string TrimmedRowAt(size_t n, int row) const {
    std::string text = RowAt(n, row);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }
  // `length` characters of `row` from `column` (1..80) on screen n.
  std::string TextAt(size_t n, int row, int column, size_t length) const {
    return RowAt(n, row).substr(static_cast<size_t>(column - 1), length);
  }
  const Cell& CellOn(size_t n, int row, int column) const {
    return Screens.at(n).at(static_cast<size_t>(row - 1)).at(static_cast<size_t>(column - 1));
  }
  // The first screen on which `text` stands anywhere, or Screens.size() when none.
  size_t FirstScreenWith(const std::string& text) const {
    for (size_t n = 0; n < Screens.size(); ++n) {
      for (int r = 1; r <= ScreenRows; ++r) {
        if (RowAt(n, r).find(text) != std::string::npos) {
          return n;
        }
      }
    }
    return Screens.size();
  }
};

}  // namespace toolkit
