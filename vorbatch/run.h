// One design file through the engine as the screens' "Perform Analysis, Fixed data set"
// runs it, in memory: the design read over the start-up design, the engine input of the
// run, the engine's analysis and its results text. Pure apart from the caller's texts:
// no file or screen I/O here, and nothing shared between calls, so designs may be analysed
// on many threads at once.
#pragma once

#include <string>
#include <string_view>

#include "models/engine_input.h"

namespace vorbatch {

// The crack direction of a run (the cracking mode of group 1 of the engine input).
enum class Mode { Transverse, Longitudinal };

// The cracking mode the engine input holds for `mode`.
int CrackingModeOf(Mode mode);

// Reads `text` (a design file named `fileName` in messages) over the start-up design, as
// Read Input Data does in a vorlane just started. On failure returns false with the
// reader's one-line message ("NAME, line N: ...") in `*error`; `*design` is then untouched.
bool ReadDesign(std::string_view text, const std::string& fileName, models::EngineInput* design,
                std::string* error);

// The results text ("ZOLT.OUT", CR LF lines) of one run of `design` in `mode`: the engine
// input the screens write (group 1 with the factor a run takes after start-up, trace flag 0),
// read and checked as the engine reads "ZOLT$", then analysed. A design the engine refuses
// gives false with one line in `*error` naming `fileName` and the design file's line.
bool AnalyseDesign(const models::EngineInput& design, const std::string& fileName, Mode mode,
                   std::string* results, std::string* error);

// ReadDesign, then AnalyseDesign.
bool AnalyseDesignText(std::string_view text, const std::string& fileName, Mode mode,
                       std::string* results, std::string* error);

// The name of the results file of the design file at `path`: its base name without the
// extension (the part from the last point on, when the point is not the first character),
// letters a to z made upper case, and ".OUT": "sites/ramp b.def" gives "RAMP B.OUT".
std::string ResultsFileName(const std::string& path);

}  // namespace vorbatch
