// Fuzz target for the axle load distribution file reader: any text must give a distribution
// or a one-line message with the record unchanged, and whatever was read must write back as
// a text that reads again into the same text (but for the powers of ten that no float holds).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/reader_contract.h"
#include "models/engine_input.h"
#include "vorlane/axle_loads.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const models::EngineInput before = models::StartUpInput();
  models::EngineInput values = before;
  std::string error;
  if (vorlane::ReadAxleLoadText(text, "SPECTRA.AXL", &values, &error)) {
    for (int32_t count : values.LevelCount) {
      common::FuzzCheck(count >= 0 && count <= models::MaxLevels);
    }
    common::FuzzCheck(values.SpectraGivenAs == 0 || values.SpectraGivenAs == 1);
    const std::string written = vorlane::AxleLoadFileText(values);
    models::EngineInput again = before;
    common::FuzzCheck(vorlane::ReadAxleLoadText(written, "SPECTRA.AXL", &again, &error));
    common::FuzzCheck(common::IsSameRewrittenText(written, vorlane::AxleLoadFileText(again)));
  } else {
    common::FuzzCheck(common::IsLineMessage(error, "SPECTRA.AXL", text));
    common::FuzzCheck(values == before);
  }
  return 0;
}
