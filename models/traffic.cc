// Traffic of the time steps of the damage analysis.
#include "models/traffic.h"

// Single-precision operands and constants are widened to double on purpose: each formula is
// evaluated in double and rounded to single precision once, when its result is stored.
#pragma GCC diagnostic ignored "-Wdouble-promotion"

namespace engine {

TrafficCase TrafficCaseOf(const models::EngineInput& input) {
  if (input.TrafficMode != 1) {
    return TrafficCase::Esal;
  }
  return input.SpectraGivenAs == 1 ? TrafficCase::PercentOfAdtt : TrafficCase::Repetitions;
}

TrafficModel TrafficModelOf(const models::EngineInput& input) {
  TrafficModel traffic;
  traffic.Case = TrafficCaseOf(input);
  switch (traffic.Case) {
    case TrafficCase::PercentOfAdtt:
      traffic.TrafficGrowth =
          static_cast<float>((double{input.AdttEnd} - input.AdttBegin) / input.DesignLife);
      traffic.AxleFactor = input.AxlesPerTruck;
      traffic.TrafficBase = input.AdttBegin;
      break;
    case TrafficCase::Repetitions:
      traffic.TrafficGrowth = 0.0f;
      traffic.AxleFactor = 1.0f;
      traffic.TrafficBase = 1.0f;
      break;
    case TrafficCase::Esal:
      traffic.TrafficGrowth =
          static_cast<float>((double{input.EsalLastYear} - input.EsalFirstYear) * 1000000.0f /
                             (double{input.DesignLife} * 365.0f));
      traffic.AxleFactor = 1.0f;
      traffic.TrafficBase = static_cast<float>(double{input.EsalFirstYear} * 1000000.0f / 365.0f);
      break;
  }
  return traffic;
}

namespace {
// Traffic falls with a negative growth; carried past the design life it would turn negative
// and give negative damage and ESALs, so no traffic is the least a step carries.
float AtLeastZero(float stepTraffic) { return stepTraffic < 0.0f ? 0.0f : stepTraffic; }
}  // namespace

float YearStepTraffic(const TrafficModel& traffic, int32_t year, int32_t monthsInYear) {
  const float stepTraffic =
      static_cast<float>((static_cast<double>(year) * traffic.TrafficGrowth + traffic.TrafficBase) *
                         monthsInYear / 12.0f);
  return AtLeastZero(stepTraffic);
}

float MonthStepTraffic(const TrafficModel& traffic, float ageYears, float monthlyTruckPercent) {
  const float stepTraffic =
      static_cast<float>((double{traffic.TrafficGrowth} * ageYears + traffic.TrafficBase) *
                         monthlyTruckPercent * 0.12f);
  return AtLeastZero(stepTraffic);
}

double YearEsal(float equivalencyFactor, float stepTraffic) {
  return double{equivalencyFactor} * stepTraffic * 365.0f / 1000000.0f;
}

double MonthEsal(float equivalencyFactor, float stepTraffic) {
  return double{stepTraffic} * equivalencyFactor * 30.0f / 1000000.0f;
}

}  // namespace engine
