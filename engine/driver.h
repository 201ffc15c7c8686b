// The damage analysis driver: the time steps of a run (years, months or temperature
// classes), the modulus of rupture of each step, the transverse-path damage of one step,
// and the two analyses that step through every slab case and write the year rows.
// The analyses write lines to the caller's results text, echo and trace; no file I/O here.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "engine/echo.h"
#include "engine/fatigue.h"
#include "engine/traffic.h"
#include "models/engine_input.h"

namespace engine {

// --- Time steps.

// The time loop of a run: a distribution analysis (TemperatureMode 3) takes precedence over
// a monthly one (TemperatureMode 2 or FoundationMode 2); every other run is yearly.
enum class AnalysisKind { Yearly, Monthly, Distribution };
AnalysisKind AnalysisKindOf(const models::EngineInput& input);

// Months of the design period, trunc(DesignLife x 12), and the years that hold them,
// (months + 11) / 12; a year is 12 months except a shorter last one.
struct DesignPeriod {
  int32_t DesignMonths = 0;
  int32_t AnalysisYears = 0;
};
DesignPeriod DesignPeriodOf(const models::EngineInput& input);
int32_t MonthsInYear(const DesignPeriod& period, int32_t year);

// The calendar month of step m of a monthly year: the steps of a year run from
// trunc(OpeningMonth) for as many months as the year holds, so m runs 1..23 and wraps after
// December (m - 12 from 13 on).
int32_t CalendarMonth(int32_t m);

// ModulusOfRupture - RuptureVariation x ModulusOfRupture x 1.03 / 100 (psi).
float DesignRuptureOf(const models::EngineInput& input);

// Factor of the strength gain at `ageYears` since placement (above 0):
// 1.22 + 0.17 x - 0.05 x^2 with x = log10(age); 1 at 0.1 years, 1.22 at one year.
float StrengthFactor(float ageYears);

// --- Damage of one step along the transverse path.

// The lateral wheel position classes 0..6 (used for i and -i): shares of a normal
// distribution in bands of half a standard deviation.
inline constexpr float LateralWeights[7] = {0.383f,  0.1498f, 0.0919f, 0.044f,
                                            0.0166f, 0.0049f, 0.0013f};

// Fatigue damage at the slab edge midway between the joints for one time step: J 1 day,
// 2 night; q the month (1..12) or temperature class of the step; ruptureOfStep the modulus
// of rupture of the step (psi, above 0); axleFactor and stepTraffic from the traffic model;
// L and h the slab length and thickness (inches, above 0). Levels without load and
// applications that come to 0 add nothing. Evaluates every stress afresh; the analysis
// uses a table with the same results.
float TransverseDamage(const models::EngineInput& input, int32_t J, int32_t q, float ruptureOfStep,
                       float axleFactor, float stepTraffic, float L, float h);

// The transverse damage of every step of one slab case of slab length L and thickness h
// (inches), giving for each step what TransverseDamage gives, to the last bit. Stresses depend
// only on the foundation k of the step and the allowable repetitions only on the climate case
// and the modulus of rupture of the step (most of them not even on that), so both are kept;
// each call sums its applications against them. Keeps a reference to `input`.
class TransverseDamageTable {
 public:
  TransverseDamageTable(const models::EngineInput& input, float L, float h);

  // The damage of one step, arguments as for TransverseDamage.
  float Damage(int32_t J, int32_t q, float ruptureOfStep, float axleFactor, float stepTraffic);

  // The damages of `count` steps that share J, q and the modulus of rupture, one for each of
  // `stepTraffics`, into `damages`: each the same as Damage gives for that step.
  void Damages(int32_t J, int32_t q, float ruptureOfStep, float axleFactor,
               const float* stepTraffics, size_t count, float* damages);

 private:
  struct Stresses {
    float K = 0.0f;  // foundation, pci
    float Radius = 0.0f;
    std::vector<float> Stress;  // level x lateral class
  };
  struct Climate {
    bool Ready = false;
    StepClimate Step;
    float Curl = 0.0f;
    float Rupture = 0.0f;
    std::vector<float> Allowable;  // level x lateral class
  };
  struct Level {
    int32_t Type = 0;
    int32_t Index = 0;
    int32_t Geometry = 0;
  };

  const Stresses& StressesOf(float k);
  const Climate& ClimateOf(int32_t J, int32_t q, float ruptureOfStep);

  const models::EngineInput& input_;
  const float L_;
  const float h_;
  std::vector<Level> levels_;
  std::vector<Stresses> stresses_;
  std::vector<Climate> climates_;
  std::vector<float> repetitions_;  // daily repetitions of one level in each step
};

// --- The analyses. Both expect an input that CheckEngineInput accepted.

// Runs the transverse analysis (CrackingMode other than 1) over every slab case: appends
// the heading blocks, year rows, empty lines and page breaks of "ZOLT.OUT" to `*results`
// (lines ended by CR LF) and sends the screen side to `echo`.
void RunTransverseAnalysis(const models::EngineInput& input, std::string* results, Echo& echo);

// Runs the longitudinal analysis (CrackingMode 1) the same way. With TraceFlag 1 and `trace`
// not null, the damage routine's trace lines go to `*trace` as they come, CR LF each.
void RunLongitudinalAnalysis(const models::EngineInput& input, std::string* results,
                             std::ostream* trace, Echo& echo);

}  // namespace engine
