// The engine's analysis as a library: an engine input text read and checked as zolt reads
// "ZOLT$", and the analysis of its cracking mode run in memory. zolt, zolto and vorbatch
// run the engine through these. No file I/O here and no mutable state outside the
// caller's records, so that analyses may run on many threads at once.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "models/echo.h"
#include "models/engine_input.h"

namespace engine {

// Reads the engine input text `text` (group 1, then groups 2 to 19, as "ZOLT$" holds them)
// into `*input` and checks it (CheckEngineInput). On failure returns false with one line in
// `*error` naming `fileName` and the line of the input; `*input` is then as it was.
bool ReadCheckedInput(std::string_view text, const std::string& fileName,
                      models::EngineInput* input, std::string* error);

// Runs the analysis of an input that ReadCheckedInput accepted: the longitudinal analysis
// for CrackingMode 1, the transverse analysis otherwise. Appends the text of "ZOLT.OUT"
// (CR LF lines) to `*results`, sends the screen side to `echo` and, with TraceFlag 1 and
// `trace` not null, the trace lines of "ZOLT.TST" to `*trace` as they come.
void RunAnalysis(const models::EngineInput& input, std::string* results, std::ostream* trace,
                 Echo& echo);

// An echo that shows nothing, for runs whose only product is the results text.
class SilentEcho : public Echo {
 public:
  void ShowLine(const std::string&) override {}
  void EndCase() override {}
};

}  // namespace engine
