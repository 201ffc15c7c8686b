// Test support for the design screens: a run's start-up state in the design menu, and a
// temporary working folder for the tests that read and write design files. For tests only.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "toolkit/help_line.h"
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
