// The single-precision power of ten of one float.
#include "models/single_powers.h"

#include <cmath>

namespace engine {

float SinglePowerOfTen(float x) {
  bool asked = false;
  const float power = PowerOfTenLane(x, asked);
  return asked ? static_cast<float>(std::pow(10.0, static_cast<double>(x))) : power;
}

}  // namespace engine
