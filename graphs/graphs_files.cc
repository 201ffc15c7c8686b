// The results file and range report readers of the graphs.
#include "graphs/graphs_files.h"

#include <cmath>
#include <limits>

#include "common/number_text.h"
#include "models/results_rows.h"
#include "toolkit/format_number.h"

namespace graphs {
namespace {

// Lines 2, 3, 8 and 9 of a results file: a quoted label, a number, a comment.
constexpr int LabelledLines[] = {2, 3, 8, 9};
// Used as offsets and lengths alike: substr(0, 12) takes columns 1 to 12, and substr(12, 70 - 12)
// the 58 columns 13 to 70.
constexpr size_t RangeValueColumns = 12;  // columns 1 to 12
constexpr size_t RangeEsalLast = 70;      // columns 13 to 70

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Free-form items of one line.
class LineItems {
 public:
  // Keeps only a view, so the text behind `line` must outlive the object. The strings that Text
  // returns are copies and may outlive both.
  explicit LineItems(std::string_view line) : line_(line) {}

  // A text item: a quoted one runs to the next double quote (both dropped), any other to
  // the next comma or the line end.
  std::string Text() {
    SkipBlanks();
    std::string text;
    if (at_ < line_.size() && line_[at_] == '"') {
      size_t end = line_.find('"', at_ + 1);
      if (end == std::string_view::npos) {
        end = line_.size();
      }
      text = std::string(line_.substr(at_ + 1, end - at_ - 1));
      // An unclosed quote takes the rest of the line, and the minimum keeps at_ within it: for
      // `"ab` end is 3, and at_ = 4 would make the next substr throw.
      at_ = std::min(end + 1, line_.size());
    } else {
      size_t end = line_.find(',', at_);
      if (end == std::string_view::npos) {
        end = line_.size();
      }
      // Blanks before the comma stay in an unquoted text: `ab ,1` gives "ab " with its blank.
      text = std::string(line_.substr(at_, end - at_));
      at_ = end;
    }
    SkipSeparator();
    return text;
  }

  // A number item: up to the next blank, comma or line end; its leading numeric part (0
  // when it has none).
  double Number() {
    SkipBlanks();
    size_t end = at_;
    while (end < line_.size() && !IsBlank(line_[end]) && line_[end] != ',') {
      ++end;
    }
    const double value = common::TextToNumber(line_.substr(at_, end - at_));
    at_ = end;
    SkipSeparator();
    return value;
  }

 private:
  void SkipBlanks() {
    while (at_ < line_.size() && IsBlank(line_[at_])) {
      ++at_;
    }
  }
  // Passes blanks and at most one comma, so two commas in a row leave an empty item between them,
  // which Number reads as 0.
  void SkipSeparator() {
    SkipBlanks();
    if (at_ < line_.size() && line_[at_] == ',') {
      ++at_;
    }
  }

  std::string_view line_;
  size_t at_ = 0;
};

// A number read from a file as a 32-bit real; false when it lies beyond that range.
bool AsReal(double value, float* real) {
  // Tested before the cast, because converting a double beyond the float range is undefined. 1E+39
  // fails here, as do infinities and NaN, and `*real` then keeps its value.
  if (!std::isfinite(value) ||
      std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max())) {
    return false;
  }
  *real = static_cast<float>(value);
  return true;
}

std::string LineMessage(const std::string& fileName, size_t lineIndex, std::string_view what) {
  return fileName + ", line " + std::to_string(lineIndex + 1) + ": " + std::string(what);
}

// The leading number of `text` after trimming (0 for blank text); false for text that does
// not start with a number.
bool LeadingNumber(std::string_view text, double* value) {
  const std::string trimmed = common::Trim(text);
  // TextToNumber gives 0 for "ten" as well as for "0"; only the count of characters used tells
  // them apart. Text after a leading number is accepted.
  size_t used = 0;
  *value = common::TextToNumber(trimmed, &used);
  return trimmed.empty() || used > 0;
}

}  // namespace

bool ReadAgeResults(std::string_view text, const std::string& fileName, AgeResults* results,
                    std::string* error) {
  const std::vector<std::string_view> lines = common::SplitLines(text);
  // Everything is collected here and moved to `*results` in the last step, so an early return
  // cannot leave the caller with half a file.
  AgeResults read;
  for (int k = 1; k <= HeaderLines && static_cast<size_t>(k) <= lines.size(); ++k) {
    read.HeaderTexts[static_cast<size_t>(k)] = std::string(lines[static_cast<size_t>(k - 1)]);
  }
  // Must follow the loop above: the label alone replaces the whole line stored there. The line
  // numbers rise, so the first one past the end of the text ends the loop.
  for (int k : LabelledLines) {
    if (static_cast<size_t>(k) > lines.size()) {
      break;
    }
    LineItems items(lines[static_cast<size_t>(k - 1)]);
    read.HeaderTexts[static_cast<size_t>(k)] = items.Text();
    float value = 0.0f;
    if (!AsReal(items.Number(), &value)) {
      *error = LineMessage(fileName, static_cast<size_t>(k - 1), "a number out of range");
      return false;
    }
    read.HeaderValues[static_cast<size_t>(k)] = value;
  }
  const size_t heading = models::FindYearHeading(lines, HeaderLines);
  if (heading >= lines.size()) {
    *error = fileName + ": no column heading with \"Year\" (not a results file?)";
    return false;
  }
  const models::RowLayout layout = models::LayoutOfHeading(lines[heading]);
  read.HasEsal = layout.HasEsal;
  read.DistressColumns = layout.Transverse ? 5 : 2;
  // Year and Esal start with their unused entry at index 0, but the distress columns start empty
  // and need theirs before the first row is added.
  for (auto& column : read.Distress) {
    column = {0.0f};
  }
  for (size_t row = heading + 2; row < lines.size(); ++row) {
    models::ResultsRow values;
    const models::RowReading reading = models::ReadResultsRow(lines[row], layout, &values);
    using Kind = models::RowReading::Kind;
    if (reading.Outcome != Kind::Read && reading.Outcome != Kind::Missing &&
        reading.Outcome != Kind::Blank) {
      *error = LineMessage(fileName, row, models::RowProblem(reading));
      return false;
    }
    // The empty line after the slab case ends its rows.
    if (values.Year == 0.0f) {
      break;
    }
    read.Year.push_back(values.Year);
    read.Esal.push_back(values.Esal);
    // The order sets the meaning of g in Distress[g], on which the panel columns and titles of the
    // plot rely. The leading 0 lets g count from 1.
    const float distress[MaxDistress + 1] = {0.0f,         values.Damage,  values.Cracked,
                                             values.Fault, values.Spalled, values.Psr};
    // Every column grows with each row, so each stays as long as Year. A file with 2 distress
    // columns gets zeros for g = 3 to 5.
    for (int g = 0; g <= MaxDistress; ++g) {
      read.Distress[static_cast<size_t>(g)].push_back(g <= read.DistressColumns ? distress[g]
                                                                                : 0.0f);
    }
  }
  if (read.Rows() == 0) {
    *error = fileName + ": no rows of results under the column heading";
    return false;
  }
  *results = std::move(read);
  return true;
}

bool ReadRangeResults(std::string_view text, const std::string& fileName, RangeResults* results,
                      std::string* error) {
  const std::vector<std::string_view> lines = common::SplitLines(text);
  RangeResults read;
  if (!lines.empty() && lines[0].find("result") != std::string_view::npos) {
    read.NoResult = true;
    *results = std::move(read);
    return true;
  }
  if (lines.size() < 8) {
    *error = fileName + ": the file ends before its first value (not a range report?)";
    return false;
  }
  for (int k = 1; k <= RangeHeaderLines; ++k) {
    read.HeaderTexts[static_cast<size_t>(k)] = std::string(lines[static_cast<size_t>(k - 1)]);
  }
  read.ParameterName = LineItems(lines[6]).Text();
  for (size_t row = 7; row < lines.size(); ++row) {
    const std::string_view line = lines[row];
    // Has to come before the number check, since LeadingNumber accepts blank text as 0 and would
    // turn an empty line into a data line.
    if (common::Trim(line).empty()) {
      continue;
    }
    double value = 0.0;
    float v = 0.0f;
    if (!LeadingNumber(line.substr(0, RangeValueColumns), &value) || !AsReal(value, &v)) {
      *error = LineMessage(fileName, row, "no value in columns 1 to 12");
      return false;
    }
    // The value was checked first, so a bad one fails even on a line without ESALs. Before the
    // first data line such a line changes nothing; later it moves Last alone: data at 8, then no
    // ESALs at 10, gives First 8, Last 10 and one data line.
    if (line.find("ESAL") != std::string_view::npos) {
      if (read.Values() > 0) {
        read.Last = v;
      }
      continue;
    }
    // substr throws when it starts past the end of a line, so a line of 12 columns or fewer gets
    // an empty text, which LeadingNumber reads as 0 ESALs.
    const std::string_view esalText =
        line.size() > RangeValueColumns
            ? line.substr(RangeValueColumns, RangeEsalLast - RangeValueColumns)
            : std::string_view();
    double number = 0.0;
    float esal = 0.0f;
    if (!LeadingNumber(esalText, &number) || !AsReal(number, &esal) || esal < 0.0f) {
      *error = LineMessage(fileName, row, "no ESAL value in columns 13 to 70");
      return false;
    }
    // The file gives millions of ESALs.
    const float logEsal = esal != 0.0f ? toolkit::Log10(esal) + 6.0f : 0.0f;
    if (read.Values() == 0) {
      read.First = v;
    }
    read.Last = v;
    // Value and LogEsal grow together, so one index means the same data line in both. An ESAL text
    // of 0.1 is stored as -1 + 6 = 5.
    read.Value.push_back(v);
    read.LogEsal.push_back(logEsal);
  }
  if (read.Values() == 0) {
    *error = fileName + ": no line holds an ESAL value";
    return false;
  }
  *results = std::move(read);
  return true;
}

RangeReportForm RangeReportFormOf(std::string_view text, size_t* headingLine) {
  constexpr std::string_view Heading = "\"         EASL(E+06)\"";
  const std::vector<std::string_view> lines = common::SplitLines(text);
  if (!lines.empty() && common::Trim(lines[0]) == "No result is obtained") {
    return RangeReportForm::NoResult;
  }
  for (size_t i = 0; i < lines.size(); ++i) {
    // The match is exact up to the line end, so a blank after the closing quote prevents it. The
    // first matching line wins, and `*headingLine` is written only in this case.
    if (lines[i].ends_with(Heading)) {
      if (headingLine != nullptr) {
        *headingLine = i;
      }
      return RangeReportForm::Report;
    }
  }
  return RangeReportForm::Other;
}

std::string NotARangeReport(const std::string& fileName) {
  return fileName + ": not a range report (no \"EASL(E+06)\" heading)";
}

}  // namespace graphs
