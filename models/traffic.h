// The traffic model of the damage analysis: the traffic case of a run, its growth, axle
// factor and base, and the traffic and ESALs of one time step.
// Pure computations: no file or screen I/O here.
#pragma once

#include <cstdint>

#include "models/engine_input.h"

namespace engine {

// How the traffic of a run is given. The daily traffic measure of a step is trucks per day
// for percent-of-ADTT spectra, the constant 1 for repetition spectra and ESALs per day for
// ESAL traffic.
enum class TrafficCase { PercentOfAdtt, Repetitions, Esal };

// The run-wide traffic values.
struct TrafficModel {
  TrafficCase Case = TrafficCase::Esal;
  float TrafficGrowth = 0.0f;  // traffic measure per day gained per year
  float AxleFactor = 1.0f;     // axles per unit of the traffic measure
  float TrafficBase = 0.0f;    // traffic measure per day at the start
};

// The traffic case of `input`: load spectra (TrafficMode 1) as percentages when
// SpectraGivenAs is 1, else as repetitions; any other TrafficMode is ESAL traffic.
TrafficCase TrafficCaseOf(const models::EngineInput& input);

// The growth, axle factor and base of `input`'s traffic case. DesignLife must be above 0
// (the growth divides by it).
TrafficModel TrafficModelOf(const models::EngineInput& input);

// Traffic of a yearly or distribution step of year `year` (1..) holding `monthsInYear`
// months (1..12): (year x growth + base) x months / 12. A traffic below 0 (a fall that a
// partial last year carries past zero) is 0.
float YearStepTraffic(const TrafficModel& traffic, int32_t year, int32_t monthsInYear);

// Traffic of a monthly step at age `ageYears` since opening, for a month carrying
// `monthlyTruckPercent` percent of the year's trucks: (growth x age + base) x percent x 0.12.
// A traffic below 0 is 0.
float MonthStepTraffic(const TrafficModel& traffic, float ageYears, float monthlyTruckPercent);

// Millions of ESALs that a yearly (365 days) or monthly (30 days) step of daily traffic
// `stepTraffic` adds, at `equivalencyFactor` ESALs per axle: unrounded, for the running sum
// that it is added to, which rounds once as it is stored.
double YearEsal(float equivalencyFactor, float stepTraffic);
double MonthEsal(float equivalencyFactor, float stepTraffic);

}  // namespace engine
