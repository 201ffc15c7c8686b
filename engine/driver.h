// The damage analysis driver: the two analyses that step through every slab case and write
// the year rows, and what they share (the values of a slab case, its heading, rows and end).
// The analyses write lines to the caller's results text, echo and trace; no file I/O here.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "engine/echo.h"
#include "models/engine_input.h"

namespace engine {

// --- The analyses. Both expect an input that CheckEngineInput accepted.

// Runs the transverse analysis (CrackingMode other than 1) over every slab case: appends
// the heading blocks, year rows, empty lines and page breaks of "ZOLT.OUT" to `*results`
// (lines ended by CR LF) and sends the screen side to `echo`.
void RunTransverseAnalysis(const models::EngineInput& input, std::string* results, Echo& echo);

// Runs the longitudinal analysis (CrackingMode 1) the same way. With TraceFlag 1 and `trace`
// not null, the damage routine's trace lines go to `*trace` as they come, CR LF each.
void RunLongitudinalAnalysis(const models::EngineInput& input, std::string* results,
                             std::ostream* trace, Echo& echo);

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
