// Powers of many floats at once, rounded to single precision to the last bit as the
// library's single-precision powers round them, for the loops that raise thousands of
// stress ratios and logarithms in turn. Pure.
#pragma once

#include <cstddef>

namespace engine {

// out[i] = std::pow(x[i], y) for `count` floats x (out apart from x). The power is worked out
// in double precision to far better than a float and rounded; where that lies near a point
// halfway between two floats, or x is not a positive normal float, or the power leaves the
// normal floats, the library is asked. The library's single-precision pow rounds to the
// nearest float except near such points, so the two agree; the fatigue tests check it for
// every float the power curve of field slabs raises.
void SinglePowers(const float* x, float y, size_t count, float* out);

// static_cast<float>(std::pow(10.0, x)) for one float x, to the last bit, worked out as
// SinglePowersOfTen works out each.
float SinglePowerOfTen(float x);

// out[i] = static_cast<float>(std::pow(10.0, x[i])) for `count` floats x (out apart from x),
// to the last bit: worked out the same way, the library asked near halfway points and for
// x outside [-37, 38].
void SinglePowersOfTen(const float* x, size_t count, float* out);

}  // namespace engine
