// Number texts for fields and reports.
#include "toolkit/format_number.h"

#include <cmath>

namespace toolkit {

std::string FormatNumber(float, float, float) { return {}; }
std::string FitField(float, std::string& text) { return text; }
float YesNoValue(std::string_view) { return 0.0f; }
std::string YesNoText(float x) { return x > 0.0f ? "Yes" : "No"; }
float Log10(float x) { return std::log(x) / std::log(10.0f); }
float MaxOf(float a, float b) { return a > b ? a : b; }
float MinOf(float a, float b) { return a > b ? b : a; }

}  // namespace toolkit
