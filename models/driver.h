// What the two damage analyses share for each slab case: its values, heading, rows and end.
// Lines go to the caller's results text and echo; no file I/O here.
#pragma once

#include <cstdint>
#include <string>

#include "models/echo.h"
#include "models/engine_input.h"

namespace engine {

// --- What both analyses do for each slab case.

// The values of slab case c (1..SlabCaseCount): thickness h and length L (inches), the joint
// spacing in feet, L / 12, and the radius of relative stiffness on the yearly k (inches).
struct SlabCase {
  int32_t Number = 1;
  float h = 0.0f;
  float L = 0.0f;
  float JointSpacingFeet = 0.0f;
  float Radius = 0.0f;
};
SlabCase SlabCaseOf(const models::EngineInput& input, int32_t c);

// The heading block of `slabCase`: first to `echo` (blank marker), then to `*results`.
void WriteCaseHeader(const models::EngineInput& input, const SlabCase& slabCase,
                     std::string* results, Echo& echo);

// One year row: to `*results`, then to `echo`.
void WriteRow(const std::string& line, std::string* results, Echo& echo);

// After the last year of a case: an empty line to `*results` and to `echo`, then the page
// break to `*results`.
void EndCase(std::string* results, Echo& echo);

}  // namespace engine
