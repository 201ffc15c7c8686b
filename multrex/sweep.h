// The seven parameters a range analysis can sweep, their starting ranges, the values one
// sweep takes and the test of a range the user enters. Pure: no screen or file I/O here.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "models/engine_input.h"

namespace multrex {

constexpr int ParameterCount = 7;
constexpr int OneLayerParameterCount = 5;  // the base parameters need a second layer
constexpr int MaxSweepValues = 50;         // rows of the results table
constexpr float SweepDesignLife = 40.0f;   // years, for every run of a sweep
// An upper limit may exceed the parameter's limit by this much, so that a limit typed
// back as shown passes.
constexpr float UpperLimitSlack = 0.000001f;

// The range of one parameter: lower limit, upper limit and increment, as the range form
// shows them. A sweep may run downwards (Increment < 0, Lower above Upper).
struct ParameterRange {
  float Lower = 0.0f;
  float Upper = 0.0f;
  float Increment = 0.0f;
};

struct SweptParameter {
  const char* MenuItem;    // the menu text, hot letter marked by "\"
  const char* ReportName;  // the name over the report's value column
  ParameterRange Initial;  // the range the first range form offers
};

// Parameters 1..7 at indices 0..6: slab thickness (in.), modulus of rupture (psi), slab
// length (ft), alpha (strain per deg F), foundation support k (pci), elastic modulus of the
// base (psi), thickness of the base (in.).
extern const std::array<SweptParameter, ParameterCount> SweptParameters;

// The range table as the program starts: the initial range of every parameter, by
// parameter number 1..7 (index 0 unused). Each accepted range form replaces one row.
std::array<ParameterRange, ParameterCount + 1> InitialRanges();

// How many parameters the menu offers for `layerSystem` (1 one layer, 2 or 3 two layers):
// five for one layer, all seven for two.
int OfferedParameterCount(int layerSystem);

// The values of a sweep from `range.Lower` to `range.Upper` by `range.Increment`, in order,
// as the sweep takes them: the value is accumulated in single precision and tested before
// each run (above Upper going up, below it going down, ends the sweep), so an increment that
// is not exact may stop one value short. Stops after `limit` + 1 values, so that a caller
// can tell a range longer than `limit`; an increment of 0 gives limit + 1 equal values.
std::vector<float> SweepValues(const ParameterRange& range, int limit = MaxSweepValues);

// Stores `value` of parameter 1..7 into slab case 1 or the design values of `*input`
// (parameter 3, feet, stores 12 * value inches as the slab length).
void StoreSweptValue(int parameter, float value, models::EngineInput* input);

// The test of a range the user entered against the parameter's `current` range. Returns an
// empty text when it passes, else the message to show: "Value must be between 8 and 12"
// when the lower limit is below the current lower limit or the upper one above the current
// upper limit (plus UpperLimitSlack); "Increment must not be 0"; "The range holds more than
// 50 values" when its sweep would run more than MaxSweepValues values.
std::string RangeRefusal(const ParameterRange& current, const ParameterRange& entered);

}  // namespace multrex
