// A test console for the design screens: it keeps a copy of every cell each time a key is
// asked for, so a test can look at a screen that clears itself before it returns, and a
// temporary working folder for the tests that read and write design files. For tests only.
#pragma once

#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "toolkit/help_line.h"
#include "toolkit/memory_console.h"
#include "vorlane/design_data.h"
#include "vorlane/vorlane_state.h"

namespace vorlane {

// A run's state as start-up leaves it, in main-menu mode 3 (the design menu).
inline VorlaneState DesignState() {
  VorlaneState state;
  InitDesignData(state.Design);
  toolkit::InitHelpTexts(state.Slots);
  state.MainSelection = 3.0f;
  return state;
}

class RecordingConsole : public toolkit::MemoryConsole {
 public:
  using Cells = std::array<std::array<toolkit::Cell, toolkit::ScreenColumns>, toolkit::ScreenRows>;
  // Screens[n]: the cells when key n was asked for.
  std::vector<Cells> Screens;

  std::string ReadKey() override {
    Cells cells;
    for (int r = 1; r <= toolkit::ScreenRows; ++r) {
      for (int c = 1; c <= toolkit::ScreenColumns; ++c) {
        cells[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)] = CellAt(r, c);
      }
    }
    Screens.push_back(cells);
    return MemoryConsole::ReadKey();
  }

  // The 80 characters of `row` (1..25) on screen n.
  std::string RowAt(size_t n, int row) const {
    std::string text;
    for (const toolkit::Cell& cell : Screens.at(n).at(static_cast<size_t>(row - 1))) {
      text.push_back(static_cast<char>(cell.ch));
    }
    return text;
  }
  // `length` characters of `row` from `column` (1..80) on screen n.
  std::string TextAt(size_t n, int row, int column, size_t length) const {
    return RowAt(n, row).substr(static_cast<size_t>(column - 1), length);
  }
  const toolkit::Cell& CellOn(size_t n, int row, int column) const {
    return Screens.at(n).at(static_cast<size_t>(row - 1)).at(static_cast<size_t>(column - 1));
  }
  // The first screen on which `text` stands anywhere, or Screens.size() when none.
  size_t FirstScreenWith(const std::string& text) const {
    for (size_t n = 0; n < Screens.size(); ++n) {
      for (int r = 1; r <= toolkit::ScreenRows; ++r) {
        if (RowAt(n, r).find(text) != std::string::npos) {
          return n;
        }
      }
    }
    return Screens.size();
  }
};

// Runs a test in a fresh temporary folder and goes back (removing it) afterwards.
class ScratchDir {
 public:
  ScratchDir() : previous_(std::filesystem::current_path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "vorlane-design-XXXXXX");
    if (mkdtemp(pattern.data()) != nullptr) {
      path_ = pattern;
      std::filesystem::current_path(path_);
    }
  }
  ~ScratchDir() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
    if (!path_.empty()) {
      std::filesystem::remove_all(path_, ignored);
    }
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  bool Ready() const { return !path_.empty(); }

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

}  // namespace vorlane
