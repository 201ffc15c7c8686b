// Reference forms of routines that the engine works out in tables: each one evaluates its
// formula afresh, step by step as it is stated, so that the tests can hold the fast forms to
// it bit for bit. Test code only.
#pragma once

#include <cstdint>

#include "models/engine_input.h"
#include "models/fatigue.h"
#include "models/stress_model.h"
#include "models/transverse.h"

namespace engine::testing {

// The transverse damage of one step (J 1 day, 2 night; q the month or temperature class;
// MRt the modulus of rupture of the step; AF the axle factor and T the step traffic) for a
// slab of length L and thickness h, summed level by level and class by class from -6 to 6.
inline float ReferenceTransverseDamage(const models::EngineInput& input, int32_t J, int32_t q,
                                       float MRt, float AF, float T, float L, float h) {
  const StepClimate climate = ClimateOfStep(input, J, q);
  const float k = climate.SubgradeModulus;
  const float l = StiffnessRadius(input, h, k);
  const float C = CurlingStress(input, k, climate.Differential, l, L);
  const int32_t m = input.TrafficMode == 1 ? 1 : 0;
  float damage = 0.0f;
  for (int32_t t = 0; t <= 3 * m; ++t) {
    const size_t ti = static_cast<size_t>(t);
    for (int32_t j = m; j <= input.LevelCount[ti] * m; ++j) {
      const size_t ji = static_cast<size_t>(j);
      if (!CarriesLoad(input.LevelLoad[ti][ji])) {
        continue;
      }
      const int32_t g = t - m + 1;
      const float P = input.LevelLoad[ti][ji] * 1000.0f;
      const float a = EquivalentLoadRadius(input, P, input.LevelTirePressure[ti][ji], g, l);
      const float E0 = SlabEdgeStress(input, P, k, a, L, h, g);
      // Each formula in double from its single-precision values, rounded once when stored.
      const float R =
          static_cast<float>(input.TrafficMode == 1 && input.SpectraGivenAs == 0
                                 ? static_cast<double>(input.LevelRepetitions[ti][ji]) * 1000.0 /
                                       (static_cast<double>(input.DesignLife) * 365.0)
                                 : static_cast<double>(input.LevelPercent[ti][ji]) *
                                       static_cast<double>(T) * static_cast<double>(AF) / 100.0);
      for (int32_t i = -6; i <= 6; ++i) {
        const double widening =
            input.ShoulderType == 3 ? static_cast<double>(input.WidenedLaneWidth) : 0.0;
        const float d =
            static_cast<float>(static_cast<double>(input.WheelPathOffset) +
                               static_cast<double>(input.WheelPathDeviation) * i / 2.0 + widening);
        const float s = d > 0.0f ? EdgeDistanceFactor(d, a, l) * E0 : E0;
        const float n = static_cast<float>(
            static_cast<double>(LateralWeights[i < 0 ? -i : i]) * static_cast<double>(R) *
            static_cast<double>(climate.Days) * static_cast<double>(climate.Share));
        const float N = static_cast<float>(
            AllowableRepetitions(MRt, input.ModulusOfRupture, C, s, input.FatigueModel));
        if (n != 0.0f) {
          damage = static_cast<float>(static_cast<double>(damage) +
                                      static_cast<double>(n) / static_cast<double>(N));
        }
      }
    }
  }
  return damage;
}

}  // namespace engine::testing
