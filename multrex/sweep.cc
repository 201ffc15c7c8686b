// The parameter table, the values of a sweep and the range test.
#include "multrex/sweep.h"

#include <cassert>

#include "common/number_text.h"
#include "models/design_inputs.h"

namespace multrex {
namespace {

using D = models::DesignInput;

// A first range over the bounds the design screens allow `input` (the slab length in feet).
ParameterRange ScreenRange(D input, float increment) {
  // The minimum and maximum come from the same source as the design screens, so a change to those
  // bounds also moves the sweep's starting range; only the increment is chosen here.
  const models::InputBounds bounds = models::ShownBounds(input);
  return {bounds.Min, bounds.Max, increment};
}

// The base thickness sweeps from 1 inch, not from the screens' 0.
ParameterRange BaseThicknessRange() {
  ParameterRange range = ScreenRange(D::BaseThickness, 4.0f);
  // Only the lower limit is replaced; the upper limit and the increment of 4 stay, so the sweep
  // runs 1, 5, 9 and so on.
  range.Lower = 1.0f;
  return range;
}

}  // namespace

// The order is fixed: StoreSweptValue picks the input by position plus one, and
// OfferedParameterCount offers the leading entries, so the two base parameters must stay last.
const std::array<SweptParameter, ParameterCount> SweptParameters = {{
    {"\\Slab Thickness          ", "Slab Thickness", ScreenRange(D::SlabThickness, 0.5f)},
    {"\\Modulus of Rupture      ", "Modulus of Rupture", ScreenRange(D::ModulusOfRupture, 100.0f)},
    {"\\Slab length             ", "Slab Length", ScreenRange(D::SlabLength, 1.0f)},
    {"\\Alpha                   ", "Alpha", ScreenRange(D::ThermalCoefficient, 1.0E-6f)},
    {"\\Foundation Support      ", "Support", ScreenRange(D::SubgradeModulus, 100.0f)},
    {"\\Elastic Modulus of Base ", "Subbase Modulus", ScreenRange(D::BaseModulus, 100000.0f)},
    {"\\Thickness of Base       ", "Subbase Thickness", BaseThicknessRange()},
}};

std::array<ParameterRange, ParameterCount + 1> InitialRanges() {
  std::array<ParameterRange, ParameterCount + 1> ranges{};
  for (int p = 1; p <= ParameterCount; ++p) {
    ranges[p] = SweptParameters[p - 1].Initial;
  }
  return ranges;
}

int OfferedParameterCount(int layerSystem) {
  return layerSystem > 1 ? ParameterCount : OneLayerParameterCount;
}

std::vector<float> SweepValues(const ParameterRange& range, int limit) {
  std::vector<float> values;
  const float d = range.Increment;
  const float b = range.Upper;
  float v = range.Lower;
  // The cap is tested before each value is added, so a limit of 50 lets 51 values in. It is also
  // what ends the loop when the increment is 0 and the value never passes the upper limit.
  while (static_cast<int>(values.size()) <= limit) {
    // The test comes before the value is stored, so 12 to 8 by +1 gives an empty list.
    if ((d >= 0.0f && v > b) || (d < 0.0f && v < b)) {
      break;
    }
    values.push_back(v);
    v = v + d;
  }
  return values;
}

void StoreSweptValue(int parameter, float value, models::EngineInput* input) {
  switch (parameter) {
    case 1:
      input->SlabThickness[1] = value;
      break;
    case 2:
      input->ModulusOfRupture = value;
      break;
    case 3:
      input->SlabLength[1] = 12.0f * value;
      break;
    case 4:
      input->ThermalCoefficient = value;
      break;
    case 5:
      input->SubgradeModulus = value;
      break;
    case 6:
      input->BaseModulus = value;
      break;
    case 7:
      input->BaseThickness = value;
      break;
    default:
      assert(false && "parameter outside 1..7");
  }
}

std::string RangeRefusal(const ParameterRange& current, const ParameterRange& entered) {
  // NumberText puts a space before a number that is not negative, so the literals end without one:
  // -5 shows as "between-5".
  if (entered.Lower < current.Lower || entered.Upper > current.Upper + UpperLimitSlack) {
    return "Value must be between" + common::NumberText(current.Lower) + " and" +
           common::NumberText(current.Upper);
  }
  // A sweep that does not move never ends, and the results table holds 50 rows.
  if (entered.Increment == 0.0f) {
    // This must precede the count test, where a zero increment would be reported as too many
    // values.
    return "Increment must not be 0";
  }
  // Counting with SweepValues itself keeps rounding the same as in the sweep: 1 to 50 by 1 passes,
  // 1 to 51 is refused.
  if (static_cast<int>(SweepValues(entered).size()) > MaxSweepValues) {
    return "The range holds more than " + std::to_string(MaxSweepValues) + " values";
  }
  return "";
}

}  // namespace multrex
