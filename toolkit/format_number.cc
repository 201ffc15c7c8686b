// Number texts for fields and reports.
#include "toolkit/format_number.h"

#include <algorithm>
#include <cmath>

#include "common/number_text.h"

namespace toolkit {
namespace {

// Under the default rounding mode a tie goes to the even number: 2.5 gives 2 and 3.5 gives 4. The
// argument has to be a finite number that fits an int.
int WholeOf(float x) { return static_cast<int>(std::nearbyint(x)); }

}  // namespace

std::string FormatNumber(float width, float decimals, float value) {
  const int places = std::max(0, WholeOf(decimals));
  // NaN and infinity have no digits to cut, so they fill the field with stars here, without going
  // through FitField.
  if (!std::isfinite(value)) {
    std::string stars(static_cast<size_t>(std::max(0, WholeOf(width))), '*');
    return stars;
  }
  // The rounding of forms and reports: add half a unit, then cut.
  std::string text = common::AddHalfFixedText(static_cast<double>(value), places);
  return FitField(width, text);
}

std::string FitField(float width, std::string& text) {
  const int w = std::max(0, WholeOf(width));
  const size_t fieldWidth = static_cast<size_t>(w);
  std::string result = text;
  if (result.size() < fieldWidth) {
    result.insert(0, fieldWidth - result.size(), ' ');
  } else if (result.size() > fieldWidth) {
    // For a text of blanks the search finds nothing, and the minimum then erases the whole text.
    result.erase(0, std::min(result.find_first_not_of(' '), result.size()));
    if (result.size() > fieldWidth) {
      const size_t excess = result.size() - fieldWidth;
      // Only capital markers count. "1.5E+10" in six cells has one character too many and becomes
      // "1.E+10".
      const size_t marker = result.find_first_of("ED");
      if (marker == std::string::npos) {
        // Positions below are 1-based, as the point's place in the text.
        const size_t point = result.find('.');
        const size_t position = point == std::string::npos ? 0 : point + 1;
        // In five cells, "12345.67" becomes "12345", "123.45" becomes "  123", and "12.345"
        // becomes " 12.3"; in four cells "12345.67" becomes stars. Digits are cut, not rounded.
        if (position == 0 || position > fieldWidth + 1) {
          result.assign(fieldWidth, '*');
        } else if (position + 2 > fieldWidth) {
          std::string whole = result.substr(0, point);
          if (whole.size() < fieldWidth) {
            whole.insert(0, fieldWidth - whole.size(), ' ');
          }
          result = whole;
        } else {
          result = std::string(1, ' ') + result.substr(0, fieldWidth - 1);
        }
      } else if (marker > excess) {
        // Digits of the mantissa give way so the exponent survives.
        result.erase(marker - excess, excess);
      } else {
        result.assign(fieldWidth, '*');
      }
    }
  }
  if (w > 0 && result == std::string(fieldWidth, ' ')) {
    result.back() = '0';
  }
  text = result;
  return result;
}

float YesNoValue(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) {
    return 0.0f;
  }
  return (text[first] == 'Y' || text[first] == 'y') ? 1.0f : 0.0f;
}

std::string YesNoText(float x) { return x > 0.0f ? "Yes" : "No"; }

float Log10(float x) { return std::log(x) / std::log(10.0f); }

// With a NaN argument the comparison is false, so MaxOf returns b and MinOf returns a.
float MaxOf(float a, float b) { return a > b ? a : b; }

float MinOf(float a, float b) { return a > b ? b : a; }

}  // namespace toolkit
