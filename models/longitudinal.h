// The longitudinal analysis: the damage of year 1 from its time steps, the later years scaled
// by their traffic. Writes lines to the caller's results text, echo and trace; no file I/O.
#pragma once

#include <ostream>
#include <string>

#include "models/echo.h"
#include "models/engine_input.h"

namespace engine {

// Runs the longitudinal analysis (CrackingMode 1) over every slab case of an input that
// CheckEngineInput accepted: appends the heading blocks, year rows, empty lines and page
// breaks of "ZOLT.OUT" to `*results` (lines ended by CR LF) and sends the screen side to
// `echo`. With TraceFlag 1 and `trace` not null, the damage routine's trace lines go to
// `*trace` as they come, CR LF each.
void RunLongitudinalAnalysis(const models::EngineInput& input, std::string* results,
                             std::ostream* trace, Echo& echo);

}  // namespace engine
