// An engine input holding the start-up pavement of the design screens, for the model tests.
#pragma once

#include "models/engine_input.h"

namespace engine {

// The design's start-up values with the yearly climate and the standard 18-kip axle that
// the engine sets for ESAL traffic, as a yearly ESAL run reads them.
inline models::EngineInput StartUpModelInput() {
  models::EngineInput v = models::StartUpInput();
  v.TemperatureMode = 1;
  v.LevelLoad[0][0] = 18.0f;
  v.LevelPercent[0][0] = 100.0f;
  v.LevelTirePressure[0][0] = 100.0f;
  return v;
}

}  // namespace engine
