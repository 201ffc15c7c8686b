// Fuzz target for the axle load distribution file reader: any text must give a distribution
// or a one-line message with the record unchanged, and whatever was read must write back as
// a text that reads again into the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "models/engine_input.h"
#include "vorlane/axle_loads.h"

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

  const models::EngineInput before = models::StartUpInput();
  models::EngineInput values = before;
  std::string error;
  if (vorlane::ReadAxleLoadText(text, "SPECTRA.AXL", &values, &error)) {
    for (int32_t count : values.LevelCount) {
      Check(count >= 0 && count <= models::MaxLevels);
    }
    Check(values.SpectraGivenAs == 0 || values.SpectraGivenAs == 1);
    const std::string written = vorlane::AxleLoadFileText(values);
    models::EngineInput again = before;
    Check(vorlane::ReadAxleLoadText(written, "SPECTRA.AXL", &again, &error));
    Check(vorlane::AxleLoadFileText(again) == written);
  } else {
    Check(IsOneLine(error) && error.rfind("SPECTRA.AXL, line ", 0) == 0);
    Check(values == before);
  }
  return 0;
}
