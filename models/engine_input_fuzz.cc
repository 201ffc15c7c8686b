// Fuzz target for the engine input reader. Any text gives a record or a one-line message
// naming the file and a line of the text, with the caller's record and lines left as they
// were; a record read writes back as a text that reads again into the same text (but for
// the powers of ten that no float holds).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/reader_contract.h"
#include "models/engine_input.h"

namespace {

constexpr const char* FileName = "ZOLT$";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  // A record and lines unlike anything a reader leaves, to see that a failure keeps them.
  models::EngineInput input = models::StartUpInput();
  input.ProjectName = "untouched";
  models::InputLines lines;
  lines.Group[1] = -1;
  const models::EngineInput inputBefore = input;
  const models::InputLines linesBefore = lines;

  std::string error;
  if (!models::ReadEngineInputText(text, FileName, &input, &lines, &error)) {
    common::FuzzCheck(common::IsLineMessage(error, FileName, text),
                      "the message is not one line naming a line");
    common::FuzzCheck(input == inputBefore, "a failed read changed the record");
    common::FuzzCheck(lines.Group == linesBefore.Group, "a failed read changed the lines");
    return 0;
  }
  common::FuzzCheck(input.ProjectName.size() == models::EngineNameLength,
                    "the project name is not 11 long");

  const std::string written = models::EngineInputText(input);
  models::EngineInput again;
  common::FuzzCheck(models::ReadEngineInputText(written, FileName, &again, nullptr, &error),
                    "the text written does not read");
  common::FuzzCheck(common::IsSameRewrittenText(written, models::EngineInputText(again)),
                    "the text written reads as another record");
  return 0;
}
