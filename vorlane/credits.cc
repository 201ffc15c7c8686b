// The credits text.
#include "vorlane/credits.h"

#include <string_view>

namespace vorlane {
namespace {

// Holds the credits as plain text without padding; CreditLines works out the leading blanks from
// each text's length, so a text can change without counting blanks by hand.
constexpr std::string_view CreditTexts[CreditLineCount] = {
    "",
    "V O R L A N E",
    "",
    "Design and Analysis of",
    "Jointed Plain Concrete Pavements",
    "",
    "Slab edge stresses under axle loads and curling",
    "Joint faulting, undoweled or doweled",
    "Fatigue cracking, faulting, spalling and PSR",
    "over the design life",
    "Traffic to a target cracking over a range",
    "",
    "Developed by",
    "VORLANE developers",
    "",
    "Release 2026-12-22",
    "",
    "",
    "",
    "",
};

}  // namespace

std::array<std::string, CreditLineCount> CreditLines() {
  std::array<std::string, CreditLineCount> lines;
  for (int i = 0; i < CreditLineCount; ++i) {
    std::string_view text = CreditTexts[i];
    if (text.empty()) {
      continue;
    }
    // "V O R L A N E" has 13 characters: 40 - 15 - 6 = 19 blanks. A text of 52 characters or more
    // would make the lead negative, which the cast turns into a huge length.
    int lead = CreditMiddleColumn - CreditFirstColumn - static_cast<int>(text.size()) / 2;
    lines[static_cast<size_t>(i)] = std::string(static_cast<size_t>(lead), ' ');
    lines[static_cast<size_t>(i)] += text;
  }
  return lines;
}

}  // namespace vorlane
