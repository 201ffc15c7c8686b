// Free-form item reading over the lines of a grouped text file.
#include "common/group_reader.h"

#include <cfloat>
#include <cmath>
#include <limits>

#include "common/number_text.h"

namespace common {
namespace {

// Line ends need no mention, since LineEnd has already cut them off the current line; commas are
// handled by the callers.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Takes one optional sign and at least one digit: "+3" passes, "-" and "2." do not. The range is
// left to ReadInteger.
bool IsIntegerText(std::string_view item) {
  size_t i = 0;
  if (i < item.size() && (item[i] == '+' || item[i] == '-')) {
    ++i;
  }
  if (i == item.size()) {
    return false;
  }
  for (; i < item.size(); ++i) {
    if (item[i] < '0' || item[i] > '9') {
      return false;
    }
  }
  return true;
}

}  // namespace

// The cut counts bytes, so a character of several bytes shows as several "?". Double quotes inside
// the item are not escaped.
std::string ShownItem(std::string_view item) {
  constexpr size_t MaxShown = 24;
  std::string shown;
  for (size_t i = 0; i < item.size() && i < MaxShown; ++i) {
    const unsigned char c = static_cast<unsigned char>(item[i]);
    shown.push_back(c < 32 || c > 126 ? '?' : static_cast<char>(c));
  }
  if (item.size() > MaxShown) {
    shown += "...";
  }
  return "\"" + shown + "\"";
}

GroupReader::GroupReader(std::string_view text, std::string fileName)
    : text_(text), fileName_(std::move(fileName)) {
  // A line ends at LF, at CR LF or at a CR alone; a last line without a line end still
  // counts, an empty tail after the last line end does not. Only the current line is kept,
  // so the reader holds no index whatever the number of lines.
  size_t start = 0;
  // Each round passes at least one byte, so the loop ends. "1\r\n2" gives 2 lines, and an empty
  // text gives 0.
  while (start < text_.size()) {
    start = LineEnd(start).second;
    ++lineCount_;
  }
  // For an empty text this loads an empty line with lineCount_ at 0. That is why readers test row_
  // against lineCount_ and not current_ for emptiness.
  LoadRow(0);
}

// For "ab\r\ncd", start 0 gives {2, 4} and start 4 gives {6, 6}; equal values mean that no line
// end follows.
std::pair<size_t, size_t> GroupReader::LineEnd(size_t start) const {
  size_t i = start;
  while (i < text_.size() && text_[i] != '\n' && text_[i] != '\r') {
    ++i;
  }
  if (i == text_.size()) {
    return {i, i};
  }
  // CR LF must count as one end, or each such line would be followed by a false empty one.
  const bool crlf = text_[i] == '\r' && i + 1 < text_.size() && text_[i + 1] == '\n';
  return {i, i + (crlf ? 2 : 1)};
}

void GroupReader::LoadRow(size_t start) {
  const auto [end, next] = LineEnd(start);
  current_ = text_.substr(start, end - start);
  nextStart_ = next;
}

// Leaves column_ and rowTouched_ alone, so each caller resets them. Past the last line it loads an
// empty line and row_ equals lineCount_.
void GroupReader::NextRow() {
  ++row_;
  LoadRow(nextStart_);
}

void GroupReader::BeginGroup() {
  if (rowTouched_) {
    NextRow();
    rowTouched_ = false;
  }
  // Reset even on an untouched line: AtEnd may have moved past leading blanks, which ReadLineText
  // has to return.
  column_ = 0;
}

// On true, column_ stands on a non-blank character of the current line. That may be a comma, which
// TakeItem then returns as an empty item.
bool GroupReader::SkipToItem() {
  while (row_ < lineCount_) {
    const std::string_view line = current_;
    while (column_ < line.size() && IsBlank(line[column_])) {
      ++column_;
    }
    if (column_ < line.size()) {
      return true;
    }
    NextRow();
    column_ = 0;
    rowTouched_ = false;
  }
  return false;
}

// Call after SkipToItem has returned true. In "1 ,,3" the first call gives "1" and takes the blank
// and one comma, the second stops at once on the next comma and gives an empty item, the third
// gives "3".
std::string_view GroupReader::TakeItem() {
  const std::string_view line = current_;
  const size_t start = column_;
  while (column_ < line.size() && !IsBlank(line[column_]) && line[column_] != ',') {
    ++column_;
  }
  const std::string_view item = line.substr(start, column_ - start);
  // The separator: blanks, then at most one comma.
  while (column_ < line.size() && IsBlank(line[column_])) {
    ++column_;
  }
  if (column_ < line.size() && line[column_] == ',') {
    ++column_;
  }
  rowTouched_ = true;
  // Set as the item is taken, so a later complaint about its value names the right line.
  line_ = static_cast<int>(row_) + 1;
  return item;
}

bool GroupReader::Fail(std::string_view what) {
  error_ = fileName_ + ", line " + std::to_string(line_) + ": " + std::string(what);
  return false;
}

bool GroupReader::FailAtEnd(std::string_view name) {
  line_ = static_cast<int>(lineCount_) + 1;
  return Fail("the file ends before " + std::string(name));
}

bool GroupReader::ReadReal(float* value, std::string_view name) {
  if (!SkipToItem()) {
    return FailAtEnd(name);
  }
  const std::string_view item = TakeItem();
  if (item.empty()) {
    return Fail("expected a number for " + std::string(name) + ", found an empty item");
  }
  size_t used = 0;
  const double number = TextToNumber(item, &used);
  // The whole item must be used up: for "12kips" the number stops after 2 of 6 characters.
  if (used != item.size()) {
    return Fail("expected a number for " + std::string(name) + ", found " + ShownItem(item));
  }
  // Compared as a double, before the cast, because converting a value outside the range of float
  // is undefined. 1E+39 is refused here.
  if (!std::isfinite(number) || std::fabs(number) > static_cast<double>(FLT_MAX)) {
    return Fail("the number " + ShownItem(item) + " for " + std::string(name) + " is too large");
  }
  *value = static_cast<float>(number);
  return true;
}

bool GroupReader::ReadInteger(int32_t* value, std::string_view name) {
  if (!SkipToItem()) {
    return FailAtEnd(name);
  }
  const std::string_view item = TakeItem();
  if (item.empty()) {
    return Fail("expected an integer for " + std::string(name) + ", found an empty item");
  }
  if (!IsIntegerText(item)) {
    return Fail("expected an integer for " + std::string(name) + ", found " + ShownItem(item));
  }
  const bool negative = item[0] == '-';
  int64_t magnitude = 0;
  for (char c : item) {
    if (c >= '0' && c <= '9') {
      magnitude = magnitude * 10 + (c - '0');
      // Stops as soon as the magnitude passes 2147483648, so a long row of digits can't overflow
      // 64 bits. That value itself goes on, because with a minus sign it is valid; the range check
      // below refuses it without one.
      if (magnitude > int64_t{std::numeric_limits<int32_t>::max()} + 1) {
        break;
      }
    }
  }
  const int64_t number = negative ? -magnitude : magnitude;
  if (number < std::numeric_limits<int32_t>::min() ||
      number > std::numeric_limits<int32_t>::max()) {
    return Fail("the integer " + ShownItem(item) + " for " + std::string(name) + " is too large");
  }
  *value = static_cast<int32_t>(number);
  return true;
}

bool GroupReader::AtEnd() { return !SkipToItem(); }

bool GroupReader::ReadLineText(std::string* text, std::string_view name) {
  if (row_ >= lineCount_) {
    return FailAtEnd(name);
  }
  *text = std::string(current_.substr(column_));
  // Noted before NextRow moves on. The fresh line is left untouched, so a BeginGroup after this
  // call skips nothing.
  line_ = static_cast<int>(row_) + 1;
  NextRow();
  column_ = 0;
  rowTouched_ = false;
  return true;
}

// Unlike the number readers, this does not use SkipToItem, which would cross an empty line instead
// of returning it as an empty text. After a closing quote, text other than blanks and a comma
// stays unread at column_.
bool GroupReader::ReadTextItem(std::string* text, std::string_view name) {
  if (row_ >= lineCount_) {
    return FailAtEnd(name);
  }
  const std::string_view line = current_;
  while (column_ < line.size() && IsBlank(line[column_])) {
    ++column_;
  }
  size_t start = column_;
  size_t end = 0;
  if (column_ < line.size() && line[column_] == '"') {
    start = ++column_;
    while (column_ < line.size() && line[column_] != '"') {
      ++column_;
    }
    end = column_;
    if (column_ < line.size()) {
      ++column_;  // the closing quote
    }
    while (column_ < line.size() && IsBlank(line[column_])) {
      ++column_;
    }
  } else {
    while (column_ < line.size() && line[column_] != ',') {
      ++column_;
    }
    end = column_;
  }
  if (column_ < line.size() && line[column_] == ',') {
    ++column_;
  }
  *text = std::string(line.substr(start, end - start));
  rowTouched_ = true;
  line_ = static_cast<int>(row_) + 1;
  return true;
}

bool GroupReader::AtLineEnd() const {
  if (row_ >= lineCount_) {
    return true;
  }
  // A comma counts as content, so after "a" in "a,,b" the line has not ended; after "a" in "a,  "
  // it has.
  for (size_t at = column_; at < current_.size(); ++at) {
    if (!IsBlank(current_[at])) {
      return false;
    }
  }
  return true;
}

bool GroupReader::ReadNameItem(std::string* text, std::string_view name) {
  // Looks ahead without moving column_, because ReadTextItem drops the quotes and its result no
  // longer tells whether there were any. On a refusal below, `*text` already holds the item.
  size_t quoteAt = std::string_view::npos;
  if (row_ < lineCount_) {
    const std::string_view line = current_;
    size_t at = column_;
    while (at < line.size() && IsBlank(line[at])) {
      ++at;
    }
    if (at < line.size() && line[at] == '"') {
      quoteAt = at;
    }
  }
  if (!ReadTextItem(text, name)) {
    return false;
  }
  if (quoteAt == std::string_view::npos) {
    return true;
  }
  if (text->find(',') != std::string::npos) {
    return Fail("a quoted " + std::string(name) + " may not hold a comma, found " +
                ShownItem(*text));
  }
  // ReadTextItem stops after the closing quote, its blanks and a comma; anything else left
  // there is more of the name, after a double quote inside it.
  const std::string_view line = current_;
  // column_ is past the opening quote, so the index can't go below 0. In `"SITE" 7` it stops on
  // the 7 after a blank, which is refused; in `"SITE 7", x` the character before is the comma,
  // which is accepted.
  if (column_ < line.size() && line[column_ - 1] != ',') {
    return Fail("a quoted " + std::string(name) + " may not hold a double quote, found " +
                ShownItem(line.substr(quoteAt)));
  }
  // The name comes back without its quotes, and so without blanks in front.
  size_t first = 0;
  while (first < text->size() && IsBlank((*text)[first])) {
    ++first;
  }
  text->erase(0, first);
  return true;
}

}  // namespace common
