// Fuzz target for the input readers: any text must give a record or a one-line message,
// and whatever was read must write back as a text that reads again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/engine_input.h"
#include "vorlane/design_data.h"
#include "vorlane/design_files.h"

namespace {

void Check(bool condition) {
  if (!condition) {
    std::abort();
  }
}

bool IsOneLine(const std::string& message) {
  return !message.empty() && message.find_first_of("\r\n") == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  engine::EngineInput input;
  engine::InputLines lines;
  std::string error;
  if (engine::ReadEngineInputText(text, "ZOLT$", &input, &lines, &error)) {
    engine::EngineInput again;
    Check(engine::ReadEngineInputText(engine::EngineInputText(input), "ZOLT$", &again, nullptr,
                                      &error));
  } else {
    Check(IsOneLine(error) && error.rfind("ZOLT$, line ", 0) == 0);
  }

  vorlane::DesignData design;
  vorlane::InitDesignData(design);
  const vorlane::DesignData before = design;
  if (vorlane::ReadDesignData(text, "inputs.def", &design, &error)) {
    vorlane::DesignData again = before;
    Check(vorlane::ReadDesignData(vorlane::DesignFileText(design), "inputs.def", &again, &error));
  } else {
    Check(IsOneLine(error) && error.rfind("inputs.def, line ", 0) == 0);
    Check(design == before);
  }
  return 0;
}
