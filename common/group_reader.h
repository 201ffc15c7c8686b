// Free-form reading of the grouped text files: the engine input, the design files and the
// range program's copy of the engine input. A group starts on a fresh line; its values are
// separated by blanks, commas or line ends and may continue over lines.
// Pure text work: the caller supplies the whole text; no file I/O here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace common {

// An item of a file as a one-line message shows it: in double quotes, every control or
// non-ASCII byte as "?", and cut after 24 characters with "...", so that a damaged file
// cannot garble the report or reach the terminal: `"2.5"`, `"?[2J"`.
std::string ShownItem(std::string_view item);

// Reads values one by one from a whole text whose lines end at LF, CR LF or CR.
// Numbers end at a blank (space or tab), a comma or the line end; a comma after a value
// is part of its separator, so "1, 2" and "1 2" read alike, while ",," holds an empty
// item, which ReadReal and ReadInteger refuse. A failed read returns false and leaves one line in
// Error(), led by the file name and the line number: `ZOLT$, line 14: expected an integer for
// SlabCaseCount, found "2.5"`. After a failure the reader's position is unspecified.
class GroupReader {
 public:
  // `text` must outlive the reader; `fileName` is used only in messages.
  GroupReader(std::string_view text, std::string fileName);

  // Starts the next group at the start of the next unread line: whatever is left on a
  // line from which a value was already read is skipped. At the very start, or after a
  // whole line was taken, it does not move.
  void BeginGroup();

  // Reads the next number into `*value`, going on to following lines while the current
  // one holds no more items. The item must be a whole number text (sign, digits, point,
  // exponent with E or D); the value must be finite as a 32-bit real. `name` names the
  // value in messages. On failure `*value` is untouched.
  bool ReadReal(float* value, std::string_view name);

  // As ReadReal, but the item must be an integer number (an optional sign and digits
  // only) within the 32-bit range; "2.5" or "2." is refused.
  bool ReadInteger(int32_t* value, std::string_view name);

  // Takes the rest of the current line (at a group's start: the whole line) as text,
  // without its line end, and moves to the next line. Fails only at the end of the text.
  bool ReadLineText(std::string* text, std::string_view name = "ProjectName");

  // Reads a free-form text item on the current line: leading blanks are skipped; an item
  // that begins with a double quote runs to the next double quote (or the line end) and
  // the quotes are dropped; any other item ends at a comma or the line end, its blanks
  // kept. A following comma is consumed. An empty line gives an empty text (the item
  // does not continue on the next line). Fails only at the end of the text.
  bool ReadTextItem(std::string* text, std::string_view name = "ProjectName");

  // True when the rest of the current line holds only blanks (or nothing), or the text has
  // ended: a caller taking several text items from one line stops there.
  bool AtLineEnd() const;

  // As ReadTextItem, for a name that is written back without quotes and read back up to
  // its first comma: a quoted item that holds a comma, or whose closing quote is followed
  // by more of the item (a double quote inside the name), would not come back the same, so
  // it is refused with a message naming the file and the line; the blanks at the start of
  // a quoted item are dropped, as they would be from the name written back. An unquoted item
  // reads as with ReadTextItem, ending at its comma.
  bool ReadNameItem(std::string* text, std::string_view name = "ProjectName");

  // True when nothing but blanks and line ends is left to read, so a caller can refuse a
  // text that goes on after its last value. Moves past those blanks only.
  bool AtEnd();

  // The 1-based line of the last value read (0 before any); after a failure at the end of
  // the text, one past the last line.
  int Line() const { return line_; }

  // Records a failure about the last value read, as "<file>, line <Line()>: <what>", and
  // returns false, so that callers checking values use the same message form.
  bool Fail(std::string_view what);

  // The message of the last failure, or empty.
  const std::string& Error() const { return error_; }

  const std::string& FileName() const { return fileName_; }

 private:
  // Moves to the start of the next item, crossing line ends; false at the end of the text.
  bool SkipToItem();
  // Takes the item at the current position, up to a blank, comma or line end, and the
  // separator after it.
  std::string_view TakeItem();
  bool FailAtEnd(std::string_view name);

  std::string_view text_;
  std::string fileName_;
  // The end of the line that starts at `start` and the start of the line after it.
  std::pair<size_t, size_t> LineEnd(size_t start) const;
  // Makes the line that starts at `start` the current one.
  void LoadRow(size_t start);
  void NextRow();

  size_t lineCount_ = 0;
  size_t row_ = 0;            // index of the current line
  std::string_view current_;  // the current line, without its line end
  size_t nextStart_ = 0;      // where the line after it starts
  size_t column_ = 0;         // position on the current line
  bool rowTouched_ = false;   // something was read from the current line
  int line_ = 0;
  std::string error_;
};

}  // namespace common
