// The parameter table, the values of a sweep and the range test.
#include "multrex/sweep.h"

#include <cassert>

#include "common/number_text.h"

namespace multrex {

// The order of the entries is a contract: InitialRanges and StoreSweptValue number parameter p as
// the entry at index p - 1, and the two base parameters stand last so that OfferedParameterCount
// can drop them by shortening the list.
const std::array<SweptParameter, ParameterCount> SweptParameters = {{
    {"\\Slab Thickness          ", "Slab Thickness", {4.0f, 20.0f, 0.5f}},
    {"\\Modulus of Rupture      ", "Modulus of Rupture", {300.0f, 1000.0f, 100.0f}},
    {"\\Slab length             ", "Slab Length", {8.0f, 100.0f, 1.0f}},
    {"\\Alpha                   ", "Alpha", {2.0E-6f, 1.0E-5f, 1.0E-6f}},
    {"\\Foundation Support      ", "Support", {50.0f, 700.0f, 100.0f}},
    {"\\Elastic Modulus of Base ", "Subbase Modulus", {10000.0f, 3000000.0f, 100000.0f}},
    {"\\Thickness of Base       ", "Subbase Thickness", {1.0f, 36.0f, 4.0f}},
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
  // With <= the loop may collect one value more than `limit`, the sign by which RangeRefusal knows
  // a range that is too long.
  while (static_cast<int>(values.size()) <= limit) {
    // The test comes before the value is stored, so 12 to 8 by +1 gives an empty list. An
    // increment of 0 counts as upwards.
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
      // With NDEBUG defined the assert is gone, and an unknown number leaves `*input` unchanged.
      assert(false && "parameter outside 1..7");
  }
}

std::string RangeRefusal(const ParameterRange& current, const ParameterRange& entered) {
  if (entered.Lower < current.Lower || entered.Upper > current.Upper + UpperLimitSlack) {
    // No blank follows "between" or "and" because NumberText puts one before a positive number: 8
    // and 12 give "between 8 and 12", while -5 gives "between-5".
    return "Value must be between" + common::NumberText(current.Lower) + " and" +
           common::NumberText(current.Upper);
  }
  // A sweep that does not move never ends, and the results table holds 50 rows.
  if (entered.Increment == 0.0f) {
    return "Increment must not be 0";
  }
  // This must follow the test for 0, or 8 to 12 by 0 would be refused for its 51 values instead.
  // An empty sweep passes.
  if (static_cast<int>(SweepValues(entered).size()) > MaxSweepValues) {
    return "The range holds more than " + std::to_string(MaxSweepValues) + " values";
  }
  return "";
}

}  // namespace multrex
