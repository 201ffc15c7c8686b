// One engine input text read, checked and analysed in memory.
#include "models/engine_analysis.h"

#include "models/input_check.h"
#include "models/longitudinal.h"
#include "models/transverse.h"

namespace engine {

bool ReadCheckedInput(std::string_view text, const std::string& fileName,
                      models::EngineInput* input, std::string* error) {
  // Both steps work on a local record, because a text can read well and still fail the check; the
  // caller's record changes only after both succeed.
  models::EngineInput read;
  models::InputLines lines;
  // The check uses the line numbers the reader has just filled in. A failed read skips it, so the
  // reader's message stays in `*error`.
  if (!models::ReadEngineInputText(text, fileName, &read, &lines, error) ||
      !CheckEngineInput(read, lines, fileName, error)) {
    return false;
  }
  *input = read;
  return true;
}

void RunAnalysis(const models::EngineInput& input, std::string* results, std::ostream* trace,
                 Echo& echo) {
  if (input.CrackingMode == 1) {
    RunLongitudinalAnalysis(input, results, input.TraceFlag == 1 ? trace : nullptr, echo);
  } else {
    RunTransverseAnalysis(input, results, echo);
  }
}

}  // namespace engine
