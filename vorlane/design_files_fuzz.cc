// Fuzz target for the design file reader: any text must give a design or a one-line message
// with the design unchanged, and whatever was read must write back as a text that reads again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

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

  std::string error;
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
