// Fuzz target for the search of a results file for the target cracking. Any text gives an
// outcome for every target: ESALs that lie between two rows' ESALs, no crossing, no ESAL
// column, or a one-line message of plain characters naming the file (and a line of the text
// when the rows break off).
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/reader_contract.h"
#include "multrex/target_esal.h"

namespace {

constexpr const char* FileName = "ZOLT.OUT";

bool IsPlain(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c <= '~'; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  using Kind = multrex::TargetEsalResult::Kind;
  for (const float target : {0.0f, 10.0f, 45.5f, 100.0f}) {
    const multrex::TargetEsalResult result = multrex::TargetEsal(text, target, FileName);
    if (result.Outcome != Kind::Unreadable) {
      common::FuzzCheck(result.Error.empty(), "an outcome other than Unreadable has a message");
      common::FuzzCheck(result.Outcome != Kind::Found || std::isfinite(result.Esal),
                        "the ESALs found are not a number");
      continue;
    }
    const std::string& error = result.Error;
    common::FuzzCheck(error == std::string(FileName) + ": no year rows (no \"Year\" heading)" ||
                          common::IsLineMessage(error, FileName, text),
                      "the message is not one line naming the file and a line");
    common::FuzzCheck(IsPlain(error), "the message holds a character that is not plain");
  }
  return 0;
}
