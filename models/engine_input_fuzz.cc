// Fuzz target for the engine input reader: any text must give a record or a one-line
// message, and whatever was read must write back as a text that reads again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "models/engine_input.h"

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

  models::EngineInput input;
  models::InputLines lines;
  std::string error;
  if (models::ReadEngineInputText(text, "ZOLT$", &input, &lines, &error)) {
    models::EngineInput again;
    Check(models::ReadEngineInputText(models::EngineInputText(input), "ZOLT$", &again, nullptr,
                                      &error));
  } else {
    Check(IsOneLine(error) && error.rfind("ZOLT$, line ", 0) == 0);
  }

  return 0;
}
