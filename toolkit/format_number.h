// Fixed-decimal number texts, fitting a text into a field, Yes/No conversion and three small
// numeric helpers, for forms and reports. Pure: no screen or file I/O here.
#pragma once

#include <string>
#include <string_view>

namespace toolkit {

// `value` with `decimals` decimals, right-justified in `width` cells via FitField. Rounding
// (common::AddHalfFixedText) adds half a unit of the last decimal to the magnitude and cuts
// the digits beyond it, so a tie can fall short (.5625 to three places is ".562", where the
// results files round it to .563). No zero before the point (0.8, 2 decimals -> ".80"), "-"
// for a negative value that does not round to zero (-0.3, 0 decimals -> "0"). Width and
// decimals are rounded to whole numbers; decimals below 0 count as 0. A value too wide for
// the field shows as stars or loses decimals as FitField describes.
std::string FormatNumber(float width, float decimals, float value);

// Fits `text` into `width` cells and also leaves the result in `text`: a shorter text is
// right-justified with blanks; a longer one loses its leading blanks and, if still too
// long, its decimals (the integer part right-justified), a tail digit before its exponent,
// or becomes `width` stars. A result of all blanks ends in "0" (empty -> "    0"). A text
// that fits once its leading blanks are gone is returned as it is, possibly shorter.
std::string FitField(float width, std::string& text);

// 1 when the first character after leading blanks is "Y" or "y", else 0.
float YesNoValue(std::string_view text);

// "Yes" when x > 0, else "No".
std::string YesNoText(float x);

// Common logarithm, as ln(x) / ln(10) in single precision (NaN or -inf for x <= 0, as the
// library's log gives).
float Log10(float x);
// a if a > b, else b.
float MaxOf(float a, float b);
// b if a > b, else a.
float MinOf(float a, float b);

}  // namespace toolkit
