// Reference forms of routines that the engine works out in tables: each one evaluates its
// formula afresh, step by step as it is stated, so that the tests can hold the fast forms to
// it bit for bit. Test code only.
#pragma once

#include <cstdint>

#include "engine/fatigue.h"
#include "engine/stress_model.h"
#include "engine/transverse.h"
#include "models/engine_input.h"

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
      const float R = input.TrafficMode == 1 && input.SpectraGivenAs == 0
                          ? input.LevelRepetitions[ti][ji] * 1000.0f / (input.DesignLife * 365.0f)
                          : input.LevelPercent[ti][ji] * T * AF / 100.0f;
      for (int32_t i = -6; i <= 6; ++i) {
        float d = input.WheelPathOffset + input.WheelPathDeviation * static_cast<float>(i) / 2.0f;
        if (input.ShoulderType == 3) {
          d += input.WidenedLaneWidth;
        }
        const float s = d > 0.0f ? EdgeDistanceFactor(d, a, l) * E0 : E0;
        const float n = LateralWeights[i < 0 ? -i : i] * R * climate.Days * climate.Share;
        const float N = static_cast<float>(
            AllowableRepetitions(MRt, input.ModulusOfRupture, C, s, input.FatigueModel));
        damage += DamageOfGroup(n, N);
      }
    }
  }
  return damage;
}

}  // namespace engine::testing
