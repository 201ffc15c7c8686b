// An engine input holding the start-up pavement of the design screens, for the model tests:
// 7-inch slab 12 feet long, E 4000000, k 200, one layer, bituminous shoulder, undoweled,
// granular base, ESAL traffic (the standard 18-kip dual-tire axle), yearly climate.
#pragma once

#include "engine/engine_input.h"

namespace engine {

inline EngineInput StartUpModelInput() {
  EngineInput v;
  v.ModulusOfRupture = 700.0f;
  v.DesignLife = 20.0f;
  v.DaytimeTruckPercent = 75.0f;
  v.NighttimeTruckPercent = 25.0f;
  v.AxlesPerTruck = 3.0f;
  v.WheelPathOffset = 18.0f;
  v.WheelPathDeviation = 12.0f;
  v.FatigueModel = 1;
  v.EsalFirstYear = 0.8f;
  v.EsalLastYear = 1.2f;
  v.TrafficMode = 0;
  v.TemperatureMode = 1;
  v.FoundationMode = 1;
  v.LevelLoad[0][0] = 18.0f;
  v.LevelPercent[0][0] = 100.0f;
  v.LevelTirePressure[0][0] = 100.0f;
  for (int t = 0; t < AxleTypes; ++t) {
    v.TransverseSpacing[t] = 88.0f;
    v.DualSpacing[t] = 12.0f;
    v.LongitudinalSpacing[t] = 48.0f;
  }
  for (int m = 1; m <= Months; ++m) {
    v.DayDifferential[m] = 15.0f;
    v.NightDifferential[m] = -10.0f;
    v.MonthlySubgradeModulus[m] = 200.0f;
    v.MonthlyTruckPercent[m] = 8.333f;
  }
  v.LayerSystem = 1;
  v.ShoulderType = 1;
  v.AggInterlockStiffness = 0.5f;
  v.WidenedLaneWidth = 24.0f;
  v.SlabModulus = 4000000.0f;
  v.BaseModulus = 1000000.0f;
  v.BaseThickness = 8.0f;
  v.SlabThickness[1] = 7.0f;
  v.SlabLength[1] = 144.0f;
  v.SubgradeModulus = 200.0f;
  v.PoissonRatio = 0.15f;
  v.ThermalCoefficient = 5.55E-06f;
  v.JointStiffness = 0.5f;
  v.DowelDiameter = 1.25f;
  v.DowelModulus = 29000000.0f;
  v.DowelSupportModulus = 1500000.0f;
  v.BaseType = 1;
  v.SubgradeSoil = 1;
  v.TemperatureRange = 50.0f;
  return v;
}

}  // namespace engine
