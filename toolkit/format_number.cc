// Number texts for fields and reports.
#include "toolkit/format_number.h"

#include <algorithm>
#include <cmath>

#include "common/number_text.h"

namespace toolkit {
namespace {

int WholeOf(float x) { return static_cast<int>(std::nearbyint(x)); }

bool HasNonZeroDigit(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return c >= '1' && c <= '9'; });
}

// Turns "d.dddE+ee" or "dddE-ee" into plain digits with a point where the exponent puts it.
std::string ExpandExponent(std::string s) {
  const int e = std::stoi(s.substr(s.size() - 3));
  s.erase(s.size() - 4);
  s.erase(std::remove(s.begin(), s.end(), '.'), s.end());
  if (e < 0) {
    std::string fraction(1, '.');
    fraction.append(static_cast<size_t>(-e - 1), '0');
    return fraction + s;
  }
  const size_t whole = static_cast<size_t>(e) + 1;
  if (s.size() < whole) {
    // The digits end before the point: the places up to it are zeros.
    s.append(whole - s.size(), '0');
  }
  return s.substr(0, whole) + "." + s.substr(whole);
}

}  // namespace

std::string FormatNumber(float width, float decimals, float value) {
  const int places = std::max(0, WholeOf(decimals));
  if (!std::isfinite(value)) {
    std::string stars(static_cast<size_t>(std::max(0, WholeOf(width))), '*');
    return stars;
  }
  // Half a unit of the last kept decimal, added in double precision, rounds half up once the
  // digits beyond are cut off.
  const double half = common::TextToNumber(std::string(1, '.') +
                                           std::string(static_cast<size_t>(places), '0') + "5");
  const double magnitude = std::fabs(static_cast<double>(value));
  std::string s = common::NumberTextDigits(magnitude + half, 16).substr(1);
  if (s.find_first_of("ED") != std::string::npos) {
    s = ExpandExponent(s);
  }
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
