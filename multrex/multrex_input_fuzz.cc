// Fuzz target for the range program's reading of the engine input
// (models/input_reading_check.h).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "models/input_reading_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  models::CheckInputReading(std::string_view(reinterpret_cast<const char*>(data), size),
                            models::InputFlavour::Multrex);
  return 0;
}
