// The default axle load equivalency factors and the mean factor of a load spectrum.
#include "models/equivalency_factors.h"

#include <cmath>

namespace models {
namespace {

// Factors at loads of 2L kips for L = 1.., index 0 (no load) holding 0.
constexpr std::array<float, LastSingleFactorIndex + 1> SingleFactors = {
    0.0f,  0.0002f, 0.002f, 0.01f, 0.032f, 0.082f, 0.176f, 0.341f, 0.604f,
    1.0f,  1.57f,   2.34f,  3.36f, 4.67f,  6.29f,  8.28f,  10.7f,  13.6f,
    17.1f, 21.3f,   26.3f,  32.2f, 39.2f,  47.3f,  56.8f,  67.8f};
constexpr std::array<float, LastMultipleFactorIndex + 1> TandemFactors = {
    0.0f,   0.0001f, 0.0005f, 0.002f, 0.005f, 0.013f, 0.026f, 0.048f, 0.082f, 0.133f,
    0.206f, 0.308f,  0.444f,  0.622f, 0.85f,  1.14f,  1.49f,  1.92f,  2.43f,  3.03f,
    3.74f,  4.55f,   5.48f,   6.53f,  7.73f,  9.07f,  10.6f,  12.3f,  14.2f,  16.3f,
    18.7f,  21.4f,   24.4f,   27.6f,  31.3f,  35.3f,  39.8f,  44.7f,  50.1f,  56.1f,
    62.5f,  69.6f,   77.3f,   86.0f,  95.0f,  105.0f};
constexpr std::array<float, LastMultipleFactorIndex + 1> TridemFactors = {
    0.0f,   0.0001f, 0.0003f, 0.001f, 0.002f, 0.005f, 0.009f, 0.017f, 0.028f, 0.044f,
    0.067f, 0.099f,  0.141f,  0.195f, 0.265f, 0.354f, 0.463f, 0.596f, 0.757f, 0.948f,
    1.17f,  1.44f,   1.74f,   2.09f,  2.49f,  2.94f,  3.44f,  4.0f,   4.63f,  5.32f,
    6.08f,  6.91f,   7.82f,   8.83f,  9.9f,   11.1f,  12.4f,  13.8f,  15.4f,  17.1f,
    18.9f,  20.9f,   23.1f,   25.4f,  27.9f,  30.7f};

int LastFactorIndex(int axleType) {
  return axleType <= 1 ? LastSingleFactorIndex : LastMultipleFactorIndex;
}

}  // namespace

float TableEquivalencyFactor(int axleType, int index) {
  if (index < 0 || axleType < 0 || axleType >= AxleTypes) {
    return 0.0f;
  }
  const size_t i = static_cast<size_t>(index);
  switch (axleType) {
    case 0:
    case 1:
      return i < SingleFactors.size() ? SingleFactors[i] : 0.0f;
    case 2:
      return i < TandemFactors.size() ? TandemFactors[i] : 0.0f;
    default:
      return i < TridemFactors.size() ? TridemFactors[i] : 0.0f;
  }
}

float DefaultEquivalencyFactor(int axleType, float upperLoad) {
  if (!(upperLoad >= 0.0f) || axleType < 0 || axleType >= AxleTypes) {
    return 0.0f;
  }
  // The factor at a level's upper load: a level of 18 to 20 kips takes the factor at 20.
  // Loads far beyond any axle are held at 1000 kips, so that the index stays an int.
  const int index = static_cast<int>(std::fmin(upperLoad, 1000.0f) / 2.0f);
  const int last = LastFactorIndex(axleType);
  if (index <= last) {
    return TableEquivalencyFactor(axleType, index);
  }
  // Beyond the table the fourth-power law carries on from its last entry.
  const float ratio = static_cast<float>(index) / static_cast<float>(last);
  return TableEquivalencyFactor(axleType, last) * ratio * ratio * ratio * ratio;
}

LevelFactors DefaultLevelFactors(const EngineInput& input) {
  LevelFactors factors{};
  for (int t = 0; t < AxleTypes; ++t) {
    for (int j = 1; j <= input.LevelCount[t] && j <= MaxLevels; ++j) {
      factors[t][j] = DefaultEquivalencyFactor(t, input.LevelLoad[t][j]);
    }
  }
  return factors;
}

float MeanEquivalencyFactor(const EngineInput& input, const LevelFactors& factors) {
  float sum = 0.0f;
  for (int t = 0; t < AxleTypes; ++t) {
    for (int j = 1; j <= input.LevelCount[t] && j <= MaxLevels; ++j) {
      sum += input.LevelPercent[t][j] * factors[t][j] / 100.0f;
    }
  }
  return sum;
}

float LevelPercentSum(const EngineInput& input) {
  float sum = 0.0f;
  for (int t = 0; t < AxleTypes; ++t) {
    for (int j = 1; j <= input.LevelCount[t] && j <= MaxLevels; ++j) {
      sum += input.LevelPercent[t][j];
    }
  }
  return sum;
}

bool PercentagesAddUp(float sum) { return sum >= 99.99f && sum <= 100.01f; }

}  // namespace models
