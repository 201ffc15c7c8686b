// The numeric inputs of a design by their names in the code ("SlabThickness", "SubgradeModulus",
// "SlabLength[2]"), with the bounds the design screens allow for each: one table for the
// screens, which refuse a value outside them, and for the batch studies, which vary the
// inputs and keep their draws inside them. Pure: no file or screen I/O here.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "models/engine_input.h"

namespace models {

// One numeric input of the design data set that the screens edit.
enum class DesignInput {
  ModulusOfRupture,
  RuptureVariation,
  DesignLife,
  OpeningAge,
  OpeningMonth,
  DaytimeTruckPercent,
  AxlesPerTruck,
  WheelPathOffset,
  WheelPathDeviation,
  AdttBegin,
  AdttEnd,
  EsalFirstYear,
  EsalLastYear,
  AggInterlockStiffness,
  WidenedLaneWidth,
  SlabModulus,
  BaseModulus,
  BaseThickness,
  SlabThickness,  // per slab case
  SlabLength,     // per slab case, inches
  SubgradeModulus,
  PoissonRatio,
  ThermalCoefficient,
  JointStiffness,
  DowelDiameter,
  TemperatureRange,
  FreezingIndex,
};

// The bounds of an input in the units the design data set holds it in (the slab length in
// inches: the screens show 8 to 100 feet).
struct InputBounds {
  float Min = 0.0f;
  float Max = 0.0f;
  bool operator==(const InputBounds&) const = default;
};

struct DesignInputInfo {
  DesignInput Input;
  const char* Name;    // the name in the code
  bool PerSlabCase;    // one value per slab case (NAME[c]); the others hold one value
  InputBounds Bounds;  // the screens' bounds
};

// Every input of the table, in the order of the design data set.
extern const std::array<DesignInputInfo, 27> DesignInputTable;

// The screens' bounds of `input`.
InputBounds ScreenBounds(DesignInput input);

// The largest coefficient of variation of the modulus of rupture the analysis accepts: the
// design strength MR (1 - 1.03 CV / 100) must stay above 0, which it does not from just
// below 97.09 percent on (100 / 1.03 = 97.087...).
constexpr float MaxAnalysedRuptureVariation = 97.08f;

// The values of `input` the analysis accepts within the screens' bounds: the screens' bounds,
// narrowed where the analysis refuses part of them (RuptureVariation up to
// MaxAnalysedRuptureVariation). Studies that vary inputs keep their ranges and draws here.
InputBounds AnalysisBounds(DesignInput input);

// How many units of the design data set one unit the screens show is for `input`: 12 for the
// slab length, shown in feet and held in inches, 1 for every other input.
float StoredPerShown(DesignInput input);

// The screens' bounds of `input` in the unit they show it in: the slab length's in feet.
InputBounds ShownBounds(DesignInput input);

// The entry of `input` in DesignInputTable.
const DesignInputInfo& InfoOf(DesignInput input);

// An input of one design: which one, and for a per-slab-case input the slab case 1..5
// (1 for the others).
struct InputRef {
  DesignInput Input = DesignInput::SlabThickness;
  int SlabCase = 1;
  bool operator==(const InputRef&) const = default;
};

// Reads `text` as an input's name: "SlabThickness" (slab case 1) or "SlabThickness[2]" for a
// per-slab-case input, exactly as the code spells it. Returns nothing for an unknown name, an
// index on an input that has none, or a case outside 1..5.
std::optional<InputRef> FindDesignInput(std::string_view text);

// The name of `ref` as FindDesignInput reads it: "SlabThickness" for slab case 1,
// "SlabThickness[2]" for another.
std::string InputName(const InputRef& ref);

// The names of DesignInputTable, separated by ", ", per-slab-case ones followed by "[c]".
std::string DesignInputNames();

// The value of `ref` in `design`.
float InputValue(const EngineInput& design, const InputRef& ref);

// Sets `ref` to `value` in `*design` as the design screens store an accepted value: the yearly
// k (SubgradeModulus) of a design with yearly foundation support (FoundationMode 1) also
// becomes the k of all twelve months, and DaytimeTruckPercent also sets the nighttime share.
void SetInputValue(EngineInput* design, const InputRef& ref, float value);

}  // namespace models
