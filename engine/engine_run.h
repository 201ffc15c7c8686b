// One run of the damage analysis engine as a program: read the input file, check it, run
// the analysis of its cracking mode and write the results file and the trace file.
// Shared by zolt and zolto, which differ only in their Echo.
#pragma once

#include <ostream>
#include <string>

#include "models/echo.h"

namespace engine {

constexpr const char* InputFileName = "ZOLT$";
constexpr const char* ResultsFileName = "ZOLT.OUT";
constexpr const char* TraceFileName = "ZOLT.TST";

// Runs the engine in `folder` (the current folder for the programs): opens "ZOLT$" (a
// regular file of at most common::MaxWholeFileBytes; a pipe or device is refused without
// waiting on it), waits for the lock on it that another run in the folder may hold (echoing "
// Waiting for another run in this folder" once first), reads it whole and checks it
// (CheckEngineInput), runs the longitudinal analysis for CrackingMode 1 and the transverse analysis
// otherwise, echoing through `echo`, and writes "ZOLT.OUT" and, with TraceFlag 1, "ZOLT.TST" (its
// records going to the file as they are made). Both go through common::ReplacingFile and are
// renamed over the old files only when both, and the echo, are complete; temporary files that a
// killed run left for them are removed first. Returns 0. On a missing or bad input, an output that
// cannot be written (read-only, a folder, the disk full, the file size limit) or an echo that
// cannot be written, writes one line naming the file (and the line of the input, or the reason) to
// `errors`, leaves the old "ZOLT.OUT" and "ZOLT.TST" as they were, leaves no temporary file and
// returns 1.
int RunEngine(const std::string& folder, Echo& echo, std::ostream& errors);

}  // namespace engine
