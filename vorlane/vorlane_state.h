// Everything vorlane keeps for the whole run, in one record built by main and passed to
// every screen: the design data set, the screen slots, the main-menu mode and the
// remembered selections of the menus.
#pragma once

#include <string>

#include "toolkit/screen_slots.h"
#include "vorlane/design_data.h"

namespace vorlane {

struct VorlaneState {
  DesignData Design;
  toolkit::ScreenSlots Slots;

  // Main-menu selection 1..7; 1, 2 and 3 are the main-menu mode that shared screens
  // consult (1 stress, 2 joint, 3 design).
  float MainSelection = 1.0f;
  // Character 248 and "F", built at start-up.
  std::string DegreeUnit =
      "\xF8"
      "F";
  float GraphPrinterFlag = 0.0f;
  // Code of the last file error (53 not found, 64 bad name, others for create/write
  // failures), 0 when none; callers test it and reset it to 0.
  float FileErrorCode = 0.0f;

  // Remembered menu selections. Each screen module keeps its own block; add to your block
  // only.
  // -- design menu and its screens
  float DesignMenuSelection = 1.0f;
  float PavementMenuSelection = 1.0f;
  float StrengthSourceSelection = 1.0f;  // the concrete strength source menu
  // -- stress analysis menu and its screens
  float StressMenuSelection = 1.0f;
  float AxleTypeSelection = 1.0f;
  // -- joint analysis menu and its screens
  float JointMenuSelection = 1.0f;
};

}  // namespace vorlane
