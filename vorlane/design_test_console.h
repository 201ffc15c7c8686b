// Test support for the design screens: a run's start-up state in the design menu, and a
// temporary working folder for the tests that read and write design files. For tests only.
#pragma once

#include "common/test_files.h"
#include "toolkit/help_line.h"
#include "vorlane/design_data.h"
#include "vorlane/screen_steps.h"
#include "vorlane/vorlane_state.h"

namespace vorlane {

// A run's state as start-up leaves it, in main-menu mode `mode`.
inline VorlaneState DesignState(MainMode mode = MainMode::Design) {
  VorlaneState state;
  InitDesignData(state.Design);
  toolkit::InitHelpTexts(state.Slots);
  UseFieldHelp(state.Slots);
  state.Mode = mode;
  return state;
}

using common::ScratchDir;

}  // namespace vorlane
