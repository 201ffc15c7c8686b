// The design data set: the one record of design inputs that every screen edits, its
// companion values, and the name tables shown with it. No screen or file I/O here.
#pragma once

#include <array>
#include <string>

#include "engine/engine_input.h"

namespace vorlane {

// Design members carry the engine input names; `Values` holds groups 2 to 19 (group 1
// belongs to one analysis run). Companion values are not written to design files.
struct DesignData {
  engine::EngineInput Values;

  // Companion values.
  std::string DesignFileName = "inputs.def";
  std::string OutputFileName = "REPORTS.PRN";
  std::string JointReportFileName = "JOINTS.PRN";
  float StressAxleLoad = 18000.0f;      // lbs
  float StressTirePressure = 100.0f;    // psi
  float StressTemperatureDifferential = 25.0f;  // degrees F
  float JointEsalFirstYear = 0.8f;      // millions
  float JointEsalLastYear = 1.2f;       // millions

  bool operator==(const DesignData&) const = default;
};

// (InitDesignData and the name tables follow.)

}  // namespace vorlane
