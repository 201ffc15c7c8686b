// One run of the damage analysis engine as a program: read the input file, check it, run
// the analysis of its cracking mode and write the results file and the trace file.
// Shared by zolt and zolto, which differ only in their Echo.
#pragma once

#include <ostream>
#include <string>

#include "engine/echo.h"

namespace engine {

constexpr const char* InputFileName = "ZOLT$";
constexpr const char* ResultsFileName = "ZOLT.OUT";
constexpr const char* TraceFileName = "ZOLT.TST";

// Runs the engine in `folder` (the current folder for the programs): reads "ZOLT$" whole,
// checks it (CheckEngineInput), runs the longitudinal analysis for CrackingMode 1 and the
// transverse analysis otherwise, echoing through `echo`, and writes "ZOLT.OUT" and, with
// TraceFlag 1, "ZOLT.TST". Each output is written under a temporary name in `folder` and
// renamed over the old file once complete. Returns 0. On a missing or bad input, or an
// output that cannot be written, writes one line naming the file (and the line of the input)
// to `errors`, leaves every existing output file as it was and returns 1.
int RunEngine(const std::string& folder, Echo& echo, std::ostream& errors);

}  // namespace engine
