// Fuzz target for the design file reader. Any text gives a design or a one-line message
// naming the file and a line of the text, with the design unchanged; a design read writes
// back as a text that reads again into the same text (but for the powers of ten that no
// float holds).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/reader_contract.h"
#include "models/design_files.h"
#include "models/engine_input.h"

namespace {

constexpr const char* FileName = "inputs.def";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const models::EngineInput before = models::StartUpInput();
  models::EngineInput design = before;
  std::string error;
  if (!models::ReadDesignFile(text, FileName, &design, &error)) {
    common::FuzzCheck(common::IsLineMessage(error, FileName, text),
                      "the message is not one line naming a line");
    common::FuzzCheck(design == before, "a failed read changed the design");
    return 0;
  }

  // Groups that the file leaves out keep the design's values, so the text written is read
  // again over the same design.
  const std::string written = models::DesignFileText(design);
  models::EngineInput again = before;
  common::FuzzCheck(models::ReadDesignFile(written, FileName, &again, &error),
                    "the text written does not read");
  common::FuzzCheck(common::IsSameRewrittenText(written, models::DesignFileText(again)),
                    "the text written reads as another design");
  return 0;
}
