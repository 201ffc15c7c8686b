// Number texts for fields and reports.
#include "toolkit/format_number.h"

#include <algorithm>
#include <cmath>

#include "common/decimal_digits.h"
#include "common/number_text.h"

namespace toolkit {
namespace {

int WholeOf(float x) { return static_cast<int>(std::nearbyint(x)); }

bool HasNonZeroDigit(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return c >= '1' && c <= '9'; });
}

// The plain text of `d`: its digits with the point where the exponent puts it and no zero
// before the point ("12.5", ".005"); digits that end before the point are followed by zeros
// up to it and no point ("1200"); "0" for zero.
std::string PlainText(const common::DecimalDigits& d) {
  if (d.Digits.empty()) {
    return "0";
  }
  if (d.Exponent < 0) {
    return "." + std::string(static_cast<size_t>(-d.Exponent - 1), '0') + d.Digits;
  }
  const size_t whole = static_cast<size_t>(d.Exponent) + 1;
  if (d.Digits.size() <= whole) {
    return d.Digits + std::string(whole - d.Digits.size(), '0');
  }
  return d.Digits.substr(0, whole) + "." + d.Digits.substr(whole);
}

}  // namespace

std::string FormatNumber(float width, float decimals, float value) {
  const int places = std::max(0, WholeOf(decimals));
  if (!std::isfinite(value)) {
    std::string stars(static_cast<size_t>(std::max(0, WholeOf(width))), '*');
    return stars;
  }
  // The rounding of forms and reports: half a unit of the last kept decimal is added in
  // double precision and the digits beyond it are cut off, so a tie rounds up only when the
  // sum reaches the next unit (.5625 to three places gives .562). The sum's digits are its
  // 16 significant ones, as a double's standard number text has them.
  const double half = common::TextToNumber(std::string(1, '.') +
                                           std::string(static_cast<size_t>(places), '0') + "5");
  const double magnitude = std::fabs(static_cast<double>(value));
  std::string s = PlainText(common::SignificantDigits(magnitude + half, 16));
  const size_t point = s.find('.');
  if (point == std::string::npos) {
    if (places > 0) {
      s.push_back('.');
      s.append(static_cast<size_t>(places), '0');
    }
  } else {
    const size_t after = s.size() - point - 1;
    if (places == 0) {
      s.erase(point);
    } else if (static_cast<size_t>(places) > after) {
      s.append(static_cast<size_t>(places) - after, '0');
    } else {
      s.erase(point + 1 + static_cast<size_t>(places));
    }
  }
  // A negative value that rounds to nothing shows as zero, not as a lone sign.
  std::string text = (value < 0.0f && HasNonZeroDigit(s)) ? std::string(1, '-') + s : s;
  return FitField(width, text);
}

std::string FitField(float width, std::string& text) {
  const int w = std::max(0, WholeOf(width));
  const size_t fieldWidth = static_cast<size_t>(w);
  std::string result = text;
  if (result.size() < fieldWidth) {
    result.insert(0, fieldWidth - result.size(), ' ');
  } else if (result.size() > fieldWidth) {
    result.erase(0, std::min(result.find_first_not_of(' '), result.size()));
    if (result.size() > fieldWidth) {
      const size_t excess = result.size() - fieldWidth;
      const size_t marker = result.find_first_of("ED");
      if (marker == std::string::npos) {
        // Positions below are 1-based, as the point's place in the text.
        const size_t point = result.find('.');
        const size_t position = point == std::string::npos ? 0 : point + 1;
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

float MaxOf(float a, float b) { return a > b ? a : b; }

float MinOf(float a, float b) { return a > b ? b : a; }

}  // namespace toolkit
