// Fuzz target for the range program's reading of the engine input. Any text gives a record
// or a one-line message naming the file and a line of the text, with the caller's record and
// lines left as they were. A record read writes back as a text that reads again into the
// same text (but for the powers of ten that no float holds), with the whole project name
// line kept, and that the engine reads too, since every run of a sweep hands it such a text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/reader_contract.h"
#include "models/engine_input.h"

namespace {

constexpr const char* FileName = "ZOLT$";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  constexpr models::InputFlavour Multrex = models::InputFlavour::Multrex;

  // A record and lines unlike anything a reader leaves, to see that a failure keeps them.
  models::EngineInput input = models::StartUpInput();
  input.ProjectName = "untouched";
  models::InputLines lines;
  lines.Group[1] = -1;
  const models::EngineInput inputBefore = input;
  const models::InputLines linesBefore = lines;

  std::string error;
  if (!models::ReadEngineInputText(text, FileName, Multrex, &input, &lines, &error)) {
    common::FuzzCheck(common::IsLineMessage(error, FileName, text),
                      "the message is not one line naming a line");
    common::FuzzCheck(input == inputBefore, "a failed read changed the record");
    common::FuzzCheck(lines.Group == linesBefore.Group, "a failed read changed the lines");
    return 0;
  }

  const std::string written = models::EngineInputText(input);
  models::EngineInput again;
  common::FuzzCheck(
      models::ReadEngineInputText(written, FileName, Multrex, &again, nullptr, &error),
      "the text written does not read");
  common::FuzzCheck(again.ProjectName == input.ProjectName, "the project name line changed");
  common::FuzzCheck(common::IsSameRewrittenText(written, models::EngineInputText(again)),
                    "the text written reads as another record");
  models::EngineInput engine;
  common::FuzzCheck(models::ReadEngineInputText(written, FileName, &engine, nullptr, &error),
                    "the engine does not read the text written");
  return 0;
}
