// Standard number text, print zones and text-to-number conversion.
#include "common/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

#include "common/decimal_digits.h"

namespace common {
namespace {

// The value of `number`, a sign, digits with at most one point and an optional exponent "e"
// with its own sign and digits, read with the point of the C locale whatever the program's
// locale is. As strtod, a value too large for a double gives HUGE_VAL and one too small
// gives 0, both with the number's sign (from_chars leaves its result alone then).
double CLocaleNumber(const std::string& number) {
  const bool negative = !number.empty() && number[0] == '-';
  const size_t start = (!number.empty() && (number[0] == '-' || number[0] == '+')) ? 1 : 0;
  double value = 0.0;
  const std::from_chars_result read =
      std::from_chars(number.data() + start, number.data() + number.size(), value);
  if (read.ec == std::errc::result_out_of_range) {
    // The decimal order of the number tells an overflow from an underflow: the places
    // before the point counted from the first non-zero digit (negative for zeros after
    // the point), plus the exponent, which is cut at a size far beyond any double's.
    const size_t marker = number.find('e');
    const std::string mantissa = number.substr(start, marker - start);
    long order = 0;
    const size_t point = mantissa.find('.');
    const size_t firstDigit = mantissa.find_first_of("123456789");
    const size_t pointAt = point == std::string::npos ? mantissa.size() : point;
    if (firstDigit < pointAt) {
      order = static_cast<long>(pointAt - firstDigit);
    } else if (firstDigit != std::string::npos) {
      order = -static_cast<long>(firstDigit - pointAt - 1);
    }
    if (marker != std::string::npos) {
      long exponent = 0;
      const bool exponentNegative = number[marker + 1] == '-';
      for (size_t k = marker + 1; k < number.size(); ++k) {
        if (number[k] >= '0' && number[k] <= '9' && exponent < 100000) {
          exponent = exponent * 10 + (number[k] - '0');
        }
      }
      order += exponentNegative ? -exponent : exponent;
    }
    value = order > 0 ? HUGE_VAL : 0.0;
  }
  return negative ? -value : value;
}

// The fixed-decimal text of the whole number `scaled` (decimal digits, no leading zeros,
// "0" for zero) divided by 10^decimals, led by "-" when `negative` and it is not zero.
std::string ScaledText(std::string scaled, int decimals, bool negative) {
  const bool isZero = scaled == "0";
  const size_t places = static_cast<size_t>(decimals);
  if (scaled.size() < places + 1) {
    scaled.insert(0, places + 1 - scaled.size(), '0');
  }
  const size_t whole = scaled.size() - places;
  std::string text = negative && !isZero ? "-" : "";
  if (decimals == 0) {
    return text + scaled;
  }
  if (scaled.compare(0, whole, "0") != 0) {
    text.append(scaled, 0, whole);
  }
  text.push_back('.');
  text.append(scaled, whole);
  return text;
}

}  // namespace

std::string FixedText(double value, int decimals) {
  if (!std::isfinite(value)) {
    return "";
  }
  return ScaledText(FixedDigits(value, decimals), decimals, value < 0.0);
}

std::string AddHalfFixedText(double value, int decimals) {
  if (!std::isfinite(value)) {
    return "";
  }
  // Half a unit is built as the text ".0...05" and converted, as the forms have it.
  const double half = TextToNumber("." + std::string(static_cast<size_t>(decimals), '0') + "5");
  const DecimalDigits sum = SignificantDigits(std::fabs(value) + half, 16);
  // The digits down to the place 10^-decimals, zeros standing in past the 16th.
  const int keep = sum.Exponent + 1 + decimals;
  std::string scaled = "0";
  if (!sum.Digits.empty() && keep > 0) {
    scaled = sum.Digits.substr(0, static_cast<size_t>(keep));
    scaled.resize(static_cast<size_t>(keep), '0');
  }
  return ScaledText(scaled, decimals, value < 0.0);
}

std::string ExponentText(int exponent, int digits) {
  std::string magnitude = std::to_string(exponent < 0 ? -static_cast<long>(exponent) : exponent);
  if (magnitude.size() < static_cast<size_t>(digits)) {
    magnitude.insert(0, static_cast<size_t>(digits) - magnitude.size(), '0');
  }
  return (exponent < 0 ? "-" : "+") + magnitude;
}

std::string NumberTextDigits(double value, int digits) {
  if (!std::isfinite(value)) {
    // Stars, as a field shows a number it cannot hold, so that no screen, report or file
    // ever says "NaN" or "Inf"; a reader takes the text for no number.
    return std::string(value < 0 ? "-" : " ") + std::string(7, '*');
  }
  const std::string sign = value < 0 ? "-" : " ";
  // The significant digits without their trailing zeros.
  DecimalDigits d = SignificantDigits(value, digits);
  while (!d.Digits.empty() && d.Digits.back() == '0') {
    d.Digits.pop_back();
  }
  if (d.Digits.empty()) {
    return " 0";
  }
  std::string text;
  const int e = d.Exponent;
  const int n = static_cast<int>(d.Digits.size());
  if (e >= -2 && e < digits) {
    if (e >= 0) {
      if (n <= e + 1) {
        text = d.Digits;
        text.append(static_cast<size_t>(e + 1 - n), '0');
      } else {
        text.assign(d.Digits, 0, static_cast<size_t>(e + 1));
        text.push_back('.');
        text.append(d.Digits, static_cast<size_t>(e + 1));
      }
    } else {
      text.assign(".");
      text.append(static_cast<size_t>(-e - 1), '0');
      text.append(d.Digits);
    }
  } else {
    text = d.Digits.substr(0, 1);
    if (n > 1) {
      text.push_back('.');
      text.append(d.Digits, 1);
    }
    text += "E" + ExponentText(e, 2);
  }
  std::string signedText = sign;
  signedText.append(text);
  return signedText;
}

std::string NumberText(float value) { return NumberTextDigits(static_cast<double>(value), 7); }

std::string JoinPrintZones(const std::vector<std::string>& texts) {
  std::string line;
  for (size_t i = 0; i < texts.size(); ++i) {
    line += texts[i];
    if (i + 1 < texts.size() && line.size() % PrintZoneWidth != 0) {
      line.append(PrintZoneWidth - line.size() % PrintZoneWidth, ' ');
    }
  }
  return line;
}

std::string PrintLine(const std::vector<float>& values) {
  std::vector<std::string> texts;
  texts.reserve(values.size());
  for (float v : values) {
    texts.push_back(NumberText(v) + " ");
  }
  return JoinPrintZones(texts) + LineEnd;
}

double TextToNumber(std::string_view text, size_t* used) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) {
    ++i;
  }
  std::string number;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    number.push_back(text[i++]);
  }
  bool anyDigit = false;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    number.push_back(text[i++]);
    anyDigit = true;
  }
  if (i < text.size() && text[i] == '.') {
    number.push_back(text[i++]);
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
      number.push_back(text[i++]);
      anyDigit = true;
    }
  }
  if (!anyDigit) {
    if (used != nullptr) {
      *used = 0;
    }
    return 0.0;
  }
  // An exponent counts only when digits follow its marker and optional sign.
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    size_t j = i + 1;
    std::string exponent = "e";
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
      exponent.push_back(text[j++]);
    }
    if (j < text.size() && text[j] >= '0' && text[j] <= '9') {
      while (j < text.size() && text[j] >= '0' && text[j] <= '9') {
        exponent.push_back(text[j++]);
      }
      number += exponent;
      i = j;
    }
  }
  if (used != nullptr) {
    *used = i;
  }
  return CLocaleNumber(number);
}

double TextToNumber(std::string_view text) { return TextToNumber(text, nullptr); }

std::string Trim(std::string_view text) {
  size_t b = 0;
  size_t e = text.size();
  while (b < e && (text[b] == ' ' || text[b] == '\t')) {
    ++b;
  }
  while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) {
    --e;
  }
  return std::string(text.substr(b, e - b));
}

std::string PrintableText(std::string_view text) {
  std::string shown(text);
  for (char& c : shown) {
    const unsigned char code = static_cast<unsigned char>(c);
    if (code < 32 || code == 127) {
      c = '?';
    }
  }
  return shown;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
  }
  return lines;
}

}  // namespace common
