// The engine input record and the one reader and writer of its groups. The engine input
// file "ZOLT$" and the design files share this group sequence: the engine file adds group
// 1 in front. The design-file reader keeps what the engine drops (the whole project name
// up to a comma, the lower loads, the extra counts of the temperature classes).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/group_reader.h"
#include "models/temperature_classes.h"

namespace models {

constexpr int AxleTypes = 4;     // 0 single/single tires, 1 single/dual, 2 tandem, 3 tridem
constexpr int MaxLevels = 20;    // load levels per axle type, 1..20 (level 0 is the ESAL axle)
constexpr int Months = 12;       // months 1..12
constexpr int MaxSlabCases = 5;  // slab cases 1..5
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

// Which reader takes the groups. The engine keeps 11 blank-padded characters of the
// project name, ignores the fifth value of a level line and the two extra counts of the
// temperature classes, and sets the standard axle when the traffic is given as ESALs. The
// design-file reader keeps the name up to its first comma (leading blanks skipped), the
// lower loads (raised to the upper load of the level before where they lie below it) and
// the extra counts; groups absent from the file keep the values the record had. The range
// program's reader keeps every value exactly as read, so that its rewritten engine input
// differs only in what it changes: the whole project name line, the fifth value of every
// level line and the two extra counts of the temperature classes; it sets no standard axle.
enum class InputFlavour { Engine, DesignFile, Multrex };

constexpr int EngineNameLength = 11;  // characters of the project name the engine keeps

// Line numbers (1-based) of the groups as read, 0 for a group that is absent, so that
// checks of values can name the line. Group is indexed by group number 1..19 (the line of
// the group's first value); the others by level, class, month, slab case and axle type
// 1..3 (the lines of groups 8, 11, 12, 15 and 9).
struct InputLines {
  std::array<int, 20> Group{};
  std::array<std::array<int, MaxLevels + 1>, AxleTypes> Level{};
  std::array<int, MaxClasses + 1> Class{};
  std::array<int, Months + 1> Month{};
  std::array<int, MaxSlabCases + 1> SlabCase{};
  std::array<int, AxleTypes> Spacing{};
};

// Reads groups 2 to 19 from `reader` into `*input`, in file order and under the
// conditions of the modes read so far (TrafficMode 1: levels and spacings; TemperatureMode
// 3: classes, else twelve months; Doweled 1: dowels). Sets NighttimeTruckPercent to 100
// minus DaytimeTruckPercent. Refuses, besides unreadable values and an early end, a level
// count outside 0..20, a class count outside 1..40, a slab case count outside 1..5 and a
// design life not above 0 or above 50 years. The design-file flavour also refuses the
// values that no analysis can use: a slab length, slab thickness, concrete modulus or k
// (SubgradeModulus) not above 0, a base modulus not above 0 in a two-layer system
// (LayerSystem 2 or 3), a Poisson ratio of magnitude 1 or more; everything else the engine
// reads stays readable. `lines` may be null. On failure returns false with one line in
// `*error` naming the file, the line and the value; `*input` is then partly read. Values
// are named as the input file names them for the engine and the range program
// ("SlabLength[1]"), and by the words of vorlane's screens for the design files ("Slab
// Length", "Modulus of Subgrade Support", an index as "(tandem axle, level 3)", "(March)",
// "(class 4)" or "(slab case 2)").
bool ReadInputGroups(common::GroupReader& reader, InputFlavour flavour, EngineInput* input,
                     InputLines* lines, std::string* error);

// Reads a whole engine input text (group 1, then groups 2 to 19, engine flavour) into
// `*input`, starting from a default record, so that absent groups hold zeros. `fileName`
// is used in messages. On failure returns false, sets `*error` and leaves `*input` as it
// was. `lines` may be null.
bool ReadEngineInputText(std::string_view text, const std::string& fileName, EngineInput* input,
                         InputLines* lines, std::string* error);

// The same with groups 2 to 19 read in `flavour` (Engine or Multrex).
bool ReadEngineInputText(std::string_view text, const std::string& fileName, InputFlavour flavour,
                         EngineInput* input, InputLines* lines, std::string* error);

// Reads the engine input file at `path` as ReadEngineInputText does, naming the file by
// `path` in messages. The file is read through common::ReadWholeFile: a missing one gives
// "<path>: file not found", one that is not a regular file or is past the size bound
// "<path>: the file cannot be read (reason)". Opens no other file.
bool ReadEngineInput(const std::string& path, EngineInput* input, InputLines* lines,
                     std::string* error);

// Groups 2 to 19 of `input` in the standard print form: one line per group, numbers in
// 14-column print zones, integers written without a point, the project name alone and
// as it is, every line ended by CR LF. Writes what the readers read back: the level
// lines and spacings only for TrafficMode 1, the classes for TemperatureMode 3 (else the
// twelve months), the dowels for Doweled 1. Counts must lie inside the limits above.
std::string InputGroupsText(const EngineInput& input);

// Group 1 (EquivalencyFactor, TraceFlag, CrackingMode) followed by InputGroupsText.
std::string EngineInputText(const EngineInput& input);

// The start-up design: a 7-inch one-layer slab 12 feet long (E 4000000 psi, k 200 pci,
// modulus of rupture 700 psi) with a bituminous shoulder, undoweled joints on a granular
// base, ESAL traffic (0.8 to 1.2 million a year over 20 years), the initial axle load
// distribution (four types, adding up to 100 percent) and the initial distribution of 19
// temperature classes, one slab case. Group 1 keeps the record's defaults.
EngineInput StartUpInput();

}  // namespace models
