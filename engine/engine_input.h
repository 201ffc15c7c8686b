// The engine input record and the one reader and writer of its groups. The engine input
// file "ZOLT$" and the design files share this group sequence: the engine file adds group
// 1 in front. The design-file reader keeps what the engine drops (the whole project name
// up to a comma, the lower loads, the extra counts of the temperature classes).
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace engine {

constexpr int AxleTypes = 4;      // 0 single/single tires, 1 single/dual, 2 tandem, 3 tridem
constexpr int MaxLevels = 20;     // load levels per axle type, 1..20 (level 0 is the ESAL axle)
constexpr int MaxClasses = 40;    // temperature classes, 1..40
constexpr int Months = 12;        // months 1..12
constexpr int MaxSlabCases = 5;   // slab cases 1..5
constexpr int MaxDesignYears = 50;

// One field per value of the engine input; names, units and codes as in the input file.
// Arrays are indexed as the file numbers them: months 1..12, classes 1..40, slab cases 1..5,
// levels 1..20 (index 0 unused, except level 0 of type 0 for the standard ESAL axle).
// Integers are 32-bit, reals 32-bit.
struct EngineInput {
  // Group 1 (engine file only).
  float EquivalencyFactor = 1.0f;
  int32_t TraceFlag = 0;
  int32_t CrackingMode = 2;
  // Group 2: the engine keeps 11 blank-padded characters, a design file the text up to
  // the first comma.
  std::string ProjectName;
  // Group 3.
  float ModulusOfRupture = 0.0f;
  float RuptureVariation = 0.0f;
  float DesignLife = 0.0f;
  float OpeningAge = 0.0f;
  float OpeningMonth = 0.0f;
  // Group 4, then the derived nighttime percentage.
  float DaytimeTruckPercent = 0.0f;
  float AxlesPerTruck = 0.0f;
  float WheelPathOffset = 0.0f;
  float WheelPathDeviation = 0.0f;
  int32_t StrengthGainFlag = 0;
  float NighttimeTruckPercent = 0.0f;  // 100 - DaytimeTruckPercent, set by the readers
  // Group 5.
  float AdttBegin = 0.0f;
  float AdttEnd = 0.0f;
  int32_t FatigueModel = 1;
  float Group5Spare = 0.0f;  // read and written, never used
  int32_t FoundationMode = 1;
  // Group 6.
  float EsalFirstYear = 0.0f;
  float EsalLastYear = 0.0f;
  int32_t TrafficMode = 0;
  int32_t TemperatureMode = 1;
  int32_t SpectraGivenAs = 0;
  // Groups 7 and 8 (load spectra); LevelLowerLoad is the fifth value of a level line,
  // kept by the design-file reader only.
  std::array<int32_t, AxleTypes> LevelCount{};
  std::array<std::array<float, MaxLevels + 1>, AxleTypes> LevelLoad{};
  std::array<std::array<float, MaxLevels + 1>, AxleTypes> LevelPercent{};
  std::array<std::array<float, MaxLevels + 1>, AxleTypes> LevelTirePressure{};
  std::array<std::array<float, MaxLevels + 1>, AxleTypes> LevelRepetitions{};
  std::array<std::array<float, MaxLevels + 1>, AxleTypes> LevelLowerLoad{};
  // Group 9 (types 1..3) and group 16 (TransverseSpacing[0]).
  std::array<float, AxleTypes> TransverseSpacing{};
  std::array<float, AxleTypes> DualSpacing{};
  std::array<float, AxleTypes> LongitudinalSpacing{};
  // Groups 10 and 11; the two extra counts are kept by the design-file reader only.
  int32_t TemperatureClassCount = 0;
  int32_t NegativeClassCount = 0;
  int32_t PositiveClassCount = 0;
  std::array<float, MaxClasses + 1> ClassDifferential{};
  std::array<float, MaxClasses + 1> ClassFrequency{};
  // Group 12.
  std::array<float, Months + 1> DayDifferential{};
  std::array<float, Months + 1> NightDifferential{};
  std::array<float, Months + 1> MonthlySubgradeModulus{};
  std::array<float, Months + 1> MonthlyTruckPercent{};
  // Group 13.
  int32_t LayerSystem = 1;
  int32_t ShoulderType = 1;
  float AggInterlockStiffness = 0.0f;
  float WidenedLaneWidth = 0.0f;
  // Group 14.
  float SlabModulus = 0.0f;
  float BaseModulus = 0.0f;
  int32_t SlabCaseCount = 1;
  float BaseThickness = 0.0f;
  // Group 15.
  std::array<float, MaxSlabCases + 1> SlabThickness{};
  std::array<float, MaxSlabCases + 1> SlabLength{};
  // Group 16.
  float SubgradeModulus = 0.0f;
  float PoissonRatio = 0.0f;
  float ThermalCoefficient = 0.0f;
  // Group 17.
  int32_t Doweled = 0;
  int32_t DCracking = 0;
  int32_t LiquidSealant = 0;
  int32_t PreformedSeal = 0;
  float JointStiffness = 0.0f;
  // Group 18.
  float DowelDiameter = 0.0f;
  float DowelModulus = 0.0f;
  float DowelSupportModulus = 0.0f;
  // Group 19.
  int32_t BaseType = 1;
  int32_t Subdrains = 0;
  int32_t SubgradeSoil = 1;
  float TemperatureRange = 0.0f;
  float FreezingIndex = 0.0f;

  bool operator==(const EngineInput&) const = default;
};

// DECLARATIONS OF THE READER AND WRITER FOLLOW (being written).

}  // namespace engine
