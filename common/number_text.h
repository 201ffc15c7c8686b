// The standard number text of a value, the 14-column print zones of the text files, the
// text-to-number conversion that every screen and reader uses and small text helpers.
// Pure text work: no file or screen I/O here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace common {

constexpr int PrintZoneWidth = 14;
constexpr const char* LineEnd = "\r\n";

// The standard number text of a single-precision value: rounded to 7 significant digits
// (half away from zero), trailing zeros dropped, no zero before the point, led by a blank
// when not negative or by "-". Fixed notation for 0.01 <= |x| < 1E+07, otherwise exponent
// form with "E", a sign and two digits: " .5", "-2.5", " 700", " 1E+07", " 5.55E-06",
// " .3333333", " 0". A value that is not finite gives seven stars after the blank, or after
// "-" for minus infinity: " *******".
std::string NumberText(float value);

// The same form for a double-precision value with up to `digits` significant digits
// (1..17); fixed notation for 0.01 <= |x| < 10^digits. NumberText(v) equals
// NumberTextDigits(v, 7) for every float v.
std::string NumberTextDigits(double value, int digits);

// The fixed-decimal text of `value` with `decimals` (0 or more) digits after the point,
// rounded half away from zero on the exact binary value: a float converts exactly, so
// 0.125f to two places is ".13", while the double 2.675 lies below 2.675 and gives "2.67".
// No zero before the point (0.25 with 2 decimals is ".25"), no point with 0 decimals (0.3
// gives "0"), and "-" only before a value that does not round to zero. This is the rounding
// of the results files, the station tables and the screens' fixed patterns. A value that
// is not finite gives "".
std::string FixedText(double value, int decimals);

// The same text rounded as the forms and reports round: half a unit of the last decimal is
// added to |value| in double precision, the sum is taken to its 16 significant digits (as
// a double's standard number text has them) and the digits beyond the last decimal are cut
// off. A tie can therefore fall short: .5625 to three places gives ".562" here and ".563"
// from FixedText. A value that is not finite gives "".
std::string AddHalfFixedText(double value, int decimals);

// The sign and at least `digits` digits of an exponent, as exponent forms end: "+05",
// "-12", "+308" (2 digits), "-100" (3 digits).
std::string ExponentText(int exponent, int digits);

// Joins texts into one line of print zones: every text but the last is padded with blanks
// to the next multiple of 14 columns (a text that ends exactly on a zone boundary is
// followed directly by the next one). Adds no line end.
std::string JoinPrintZones(const std::vector<std::string>& texts);

// One line of numbers in the standard print form: each number text followed by one blank,
// laid out in print zones, ended by CR LF.
std::string PrintLine(const std::vector<float>& values);

// The text-to-number conversion of the screens and readers: leading blanks skipped, an
// optional sign, digits with an optional point and an optional exponent ("E" or "D", then
// an optional sign and digits); conversion stops at the first character that cannot
// continue the number. Empty or non-numeric text gives 0.
double TextToNumber(std::string_view text);

// Like TextToNumber, but reports how many characters of `text` the number used
// (0 when there is no number at the start, after leading blanks).
double TextToNumber(std::string_view text, size_t* used);

// Removes leading and trailing blanks (spaces and tabs).
std::string Trim(std::string_view text);

// The lines of `text` without their ends. A line ends at LF, at CR LF or at a CR alone, so
// line numbers are those an editor shows; a last line without a line end still counts, an
// empty tail after the last line end does not. The views point into `text`.
std::vector<std::string_view> SplitLines(std::string_view text);

// `text` as it may be shown on a terminal or a screen: every control character (codes 0 to
// 31 and 127: escape sequences, line ends, tabs) becomes "?", so that text from a file
// cannot move the cursor or change the terminal. Other bytes are kept.
std::string PrintableText(std::string_view text);

}  // namespace common
