// Everything vorlane keeps for the whole run, in one record built by main and passed to
// every screen: the design data set, the screen slots, the main-menu mode and the
// remembered selections of the menus.
#pragma once

#include <string>

#include "toolkit/screen_slots.h"
#include "vorlane/design_data.h"

namespace vorlane {

// The main-menu item whose screens run, which the screens shared between the analyses
// consult; the values are the item numbers.
enum class MainMode { StressAnalysis = 1, JointAnalysis = 2, Design = 3 };

// The kind of the last file error; the values are its numeric codes.
enum class FileError {
  None = 0,
  NotFound = 53,      // missing
  ReadFailure = 57,   // exists but cannot be read (a pipe, a device, too large, ...)
  BadName = 64,       // not a possible file name
  WriteFailure = 75,  // cannot be created or written (permission, disk, folder)
};

struct VorlaneState {
  DesignData Design;
  toolkit::ScreenSlots Slots;

  // Main-menu selection 1..7, which the main menu reopens on.
  float MainSelection = 1.0f;
  // The main-menu item running, set before the stress, joint or design menu starts.
  MainMode Mode = MainMode::StressAnalysis;
  // Character 248 and "F", built at start-up.
  std::string DegreeUnit =
      "\xF8"
      "F";
  // Set once "Select Graph Printer" has been chosen.
  bool GraphPrinterFlag = false;
  // The last file error, None when none; callers test it and reset it to None.
  FileError FileErrorCode = FileError::None;
  // The design file text (DesignFileText) of the design as last read or saved, or of the
  // start-up design before either: "Exit" asks first when the design's text differs.
  std::string KeptDesignText;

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
  // -- result graphs
  float GraphsOutputSelection = 1.0f;  // "Fixed data set" or "One data over range"
  // -- climate screens
  float TemperatureInputSelection = 1.0f;  // the "Input from" menu of a distribution
  // -- analysis run
  float CrackingMode = 1.0f;             // 1 longitudinal, 2 transverse, as last chosen
  float AnalysisOutputSelection = 1.0f;  // "Fixed data set" or "One data over range"
  float EquivalencyFactor = 0.0f;        // of the last run; kept for spectra as repetitions
  // -- traffic screens
  float TrafficMenuSelection = 1.0f;  // the traffic sub-menu, as last chosen
  std::string AxleLoadFileName;       // the axle load distribution file named last
};

}  // namespace vorlane
