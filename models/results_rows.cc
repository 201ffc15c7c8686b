// The fixed columns of the engine's year rows.
#include "models/results_rows.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "common/number_text.h"

namespace models {
namespace {

// One field: its first column (from 0), its width, its name and where its value goes.
struct FieldSpan {
  size_t First;
  size_t Width;
  const char* Name;
  // A pointer to member lets one loop fill any layout. All targets are floats, so the year and the
  // spalled joints are read as floats too.
  float ResultsRow::*Value;
};

// The columns of the engine's row writers: each field with the blanks written before it.
constexpr FieldSpan TransverseWithEsal[] = {
    {0, 9, "the year", &ResultsRow::Year},        {9, 10, "the ESALs", &ResultsRow::Esal},
    {19, 11, "the damage", &ResultsRow::Damage},  {30, 10, "the cracking", &ResultsRow::Cracked},
    {40, 13, "the faulting", &ResultsRow::Fault}, {53, 10, "the spalling", &ResultsRow::Spalled},
    {63, 13, "the PSR", &ResultsRow::Psr},
};
// Each span starts where the one before it ends. Without the 10 ESAL columns the damage moves from
// 19 to 9, and the later fields move with it.
constexpr FieldSpan Transverse[] = {
    {0, 9, "the year", &ResultsRow::Year},          {9, 11, "the damage", &ResultsRow::Damage},
    {20, 10, "the cracking", &ResultsRow::Cracked}, {30, 13, "the faulting", &ResultsRow::Fault},
    {43, 10, "the spalling", &ResultsRow::Spalled}, {53, 13, "the PSR", &ResultsRow::Psr},
};
constexpr FieldSpan LongitudinalWithEsal[] = {
    {0, 9, "the year", &ResultsRow::Year},
    {9, 10, "the ESALs", &ResultsRow::Esal},
    {19, 12, "the damage", &ResultsRow::Damage},
    {31, 10, "the cracking", &ResultsRow::Cracked},
};
// The cracking span covers the 13 blanks and the 5-column number that LongitudinalRowLine writes.
constexpr FieldSpan Longitudinal[] = {
    {0, 9, "the year", &ResultsRow::Year},
    {9, 11, "the damage", &ResultsRow::Damage},
    {20, 18, "the cracking", &ResultsRow::Cracked},
};

template <size_t N>
std::vector<RowField> FieldsOf(std::string_view line, const FieldSpan (&spans)[N]) {
  std::vector<RowField> fields;
  fields.reserve(N);
  for (const FieldSpan& span : spans) {
    RowField field;
    field.Name = span.Name;
    field.Column = span.First + 1;
    // The start is checked because substr throws when it lies beyond the end of the line. A line
    // that ends inside a field yields the part that is there.
    field.Text = span.First < line.size() ? common::Trim(line.substr(span.First, span.Width)) : "";
    field.Value = span.Value;
    fields.push_back(std::move(field));
  }
  return fields;
}

// The last span must be the rightmost one, as its end is taken as the row width: 63 + 13 = 76 for
// TransverseWithEsal.
template <size_t N>
size_t WidthOf(const FieldSpan (&spans)[N]) {
  return spans[N - 1].First + spans[N - 1].Width;
}

// Fills the row field by field and sorts faults into two groups. An absent field counts as 0 and
// reading goes on; asterisks, text that is no number or a number out of range end it at once,
// leaving that field and the later ones at 0.
RowReading ReadFields(const std::vector<RowField>& fields, ResultsRow* row) {
  using Kind = RowReading::Kind;
  RowReading reading;
  *row = ResultsRow{};
  for (const RowField& field : fields) {
    const std::string& text = field.Text;
    Kind kind = Kind::Read;
    float value = 0.0f;
    // Emptiness is tested first because the search for a character other than an asterisk also
    // finds none in an empty text.
    if (text.empty()) {
      kind = Kind::Missing;
    } else if (text.find_first_not_of('*') == std::string::npos) {
      kind = Kind::TooWide;
    } else {
      size_t used = 0;
      const double number = common::TextToNumber(text, &used);
      // The whole text must be used up: "1  .5" begins with a number but has more behind it, so it
      // is not accepted as 1.
      if (used != text.size()) {
        kind = Kind::NotANumber;
      } else if (!std::isfinite(number) ||
                 std::fabs(number) > static_cast<double>(std::numeric_limits<float>::max())) {
        kind = Kind::OutOfRange;
      } else {
        // The range is tested before this cast because converting a double too large for a float
        // is undefined. 1E+39 never gets here, as the largest float is about 3.4E+38.
        value = static_cast<float>(number);
      }
    }
    if (kind != Kind::Read && kind != Kind::Missing) {
      reading.Outcome = kind;
      reading.Field = field.Name;
      return reading;
    }
    // Only the first absent field is named: a row that ends after the cracking reports the
    // faulting, though the spalling and the PSR are absent too.
    if (kind == Kind::Missing && reading.Outcome == Kind::Read) {
      reading.Outcome = kind;
      reading.Field = field.Name;
    }
    row->*field.Value = value;
  }
  return reading;
}

}  // namespace

// Searches the whole line, so the marker character does not matter. A line with neither text gives
// the longitudinal layout without ESALs, so pass a line that FindYearHeading found.
RowLayout LayoutOfHeading(std::string_view heading) {
  RowLayout layout;
  layout.HasEsal = heading.find("(E+06)") != std::string_view::npos;
  layout.Transverse = heading.find("(in/jt)") != std::string_view::npos;
  return layout;
}

std::vector<RowField> RowFields(std::string_view line, RowLayout layout) {
  if (layout.Transverse) {
    return layout.HasEsal ? FieldsOf(line, TransverseWithEsal) : FieldsOf(line, Transverse);
  }
  return layout.HasEsal ? FieldsOf(line, LongitudinalWithEsal) : FieldsOf(line, Longitudinal);
}

size_t RowWidth(RowLayout layout) {
  if (layout.Transverse) {
    return layout.HasEsal ? WidthOf(TransverseWithEsal) : WidthOf(Transverse);
  }
  return layout.HasEsal ? WidthOf(LongitudinalWithEsal) : WidthOf(Longitudinal);
}

RowReading ReadResultsRow(std::string_view line, RowLayout layout, ResultsRow* row) {
  // Tested before the fields are cut, since an empty line would otherwise be reported as a row
  // whose year is missing.
  if (line.find_first_not_of(" \t") == std::string_view::npos) {
    *row = ResultsRow{};
    RowReading blank;
    blank.Outcome = RowReading::Kind::Blank;
    return blank;
  }
  return ReadFields(RowFields(line, layout), row);
}

std::string RowProblem(const RowReading& reading) {
  using Kind = RowReading::Kind;
  const std::string field = reading.Field;
  // "the ESALs" takes a plural verb.
  const bool plural = field == "the ESALs";
  switch (reading.Outcome) {
    case Kind::Missing:
      return field + (plural ? " are missing" : " is missing");
    case Kind::TooWide:
      return field + (plural ? " do not fit their field" : " does not fit its field");
    case Kind::NotANumber:
      return field + (plural ? " are not a number" : " is not a number");
    case Kind::OutOfRange:
      return field + (plural ? " are out of range" : " is out of range");
    case Kind::Read:
    case Kind::Blank:
    default:
      return "";
  }
}

size_t FindYearHeading(const std::vector<std::string_view>& lines, size_t from) {
  size_t at = from;
  // The length test must come first, because substr(6, 4) throws on a line shorter than 6
  // characters.
  while (at < lines.size() && (lines[at].size() < 10 || lines[at].substr(6, 4) != "Year")) {
    ++at;
  }
  // A `from` beyond the end skips the loop, so the result is held to lines.size(), the value
  // callers compare with.
  return std::min(at, lines.size());
}

float LargestCumulativeEsal(std::string_view results) {
  const std::vector<std::string_view> lines = common::SplitLines(results);
  size_t at = FindYearHeading(lines);
  if (at == lines.size()) {
    return 0.0f;
  }
  const RowLayout layout = LayoutOfHeading(lines[at]);
  float largest = 0.0f;
  // The line under the heading holds no row.
  for (at += 2; layout.HasEsal && at < lines.size(); ++at) {
    ResultsRow row;
    // Any outcome but Read ends the search, a short row included, so the empty or page-break line
    // after the rows keeps later slab cases out.
    if (ReadResultsRow(lines[at], layout, &row).Outcome != RowReading::Kind::Read) {
      break;
    }
    largest = std::max(largest, row.Esal);
  }
  return largest;
}

}  // namespace models
