// The design data set: the one record of design inputs that every screen edits, its
// companion values, and the name tables shown with it. No screen or file I/O here.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "models/engine_input.h"

namespace vorlane {

// Design members carry the engine input names; `Values` holds groups 2 to 19 (group 1
// belongs to one analysis run). Companion values are not written to design files.
struct DesignData {
  models::EngineInput Values;

  // Companion values.
  std::string DesignFileName = "inputs.def";
  std::string OutputFileName = "REPORTS.PRN";
  std::string JointReportFileName = "JOINTS.PRN";
  // The last station table read or the last name a temperature distribution was saved
  // under; offered when a distribution is saved.
  std::string ClimateFileName;
  float StressAxleLoad = 18000.0f;              // lbs
  float StressTirePressure = 100.0f;            // psi
  float StressTemperatureDifferential = 25.0f;  // degrees F
  float JointEsalFirstYear = 0.8f;              // millions
  float JointEsalLastYear = 1.2f;               // millions

  bool operator==(const DesignData&) const = default;
};

// Sets every design member and companion value to its start-up value: the design of a
// one-layer pavement with a bituminous shoulder, ESAL traffic, the initial axle load
// distribution and the initial temperature distribution, one slab case. Group 1 of the
// engine input (equivalency factor, trace flag, cracking mode) is left at the record's
// defaults; it belongs to one analysis run.
void InitDesignData(DesignData& design);

// Names shown for LayerSystem, ShoulderType and FatigueModel, indexed 1..3 (index 0 is
// empty).
constexpr std::array<std::string_view, 4> LayerSystemNames = {
    "", " One Layer System", " Two Layers (unbonded)", " Two Layers (bonded)"};
constexpr std::array<std::string_view, 4> ShoulderNames = {"", "Bituminous Shoulder",
                                                           "Tied Shoulder", "Outer Widened Lane"};
constexpr std::array<std::string_view, 4> FatigueModelNames = {"", "Field Slabs", "Beams ", "PCA "};

}  // namespace vorlane
