// The field editor and the boxed form around it.
#include "toolkit/form.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/number_text.h"
#include "toolkit/box.h"
#include "toolkit/help_line.h"
#include "toolkit/menu.h"

namespace toolkit {
namespace {

// Draws boxed forms and runs the keyboard editing of their fields. ShowForm sizes the box from the
// prompts and column widths, draws it and passes the fields to EditGrid, which runs one
// GridEditor. Its Run method loops over EditField, which takes keys until one leaves the field,
// CheckRange, which may hold the user there, and Navigate, which picks the next field. They share
// ScreenSlots: WidthDigits must be set beforehand, and LastKey brings in the display-only request
// and takes out the key that ended the edit.
constexpr char MarkerChar = '\x10';
constexpr char ColumnMarkChar = '\xd1';

std::vector<int> ColumnWidths(const std::string& widthDigits) {
  std::vector<int> widths;
  // Columns count from 1 in the slot arrays and index 0 is unused, so GridColumns - 1 of them fit.
  const size_t ncols = std::min(widthDigits.size(), static_cast<size_t>(GridColumns - 1));
  for (size_t c = 0; c < ncols; ++c) {
    // A width below one cell would leave the cursor nowhere to stand.
    widths.push_back(
        std::max(1, static_cast<int>(static_cast<unsigned char>(widthDigits[c])) - 48));
  }
  return widths;
}

bool IsYes(const std::string& text) { return text == "Yes"; }
bool IsNo(const std::string& text) { return text == "No"; }
bool IsYesNo(const std::string& text) { return IsYes(text) || IsNo(text); }
bool IsPrintable(char c) {
  // PC codes from 128 up are printable too; as a signed char they would be negative and fail the
  // test.
  const auto code = static_cast<unsigned char>(c);
  return code >= 32 && code != 127;
}

// One run of the grid editor: the geometry of the grid, the current field and the cursor.
class GridEditor {
 public:
  GridEditor(Console& console, ScreenSlots& slots, float fg, float bg, float x0, float y0,
             float rowStep, float nrows)
      : console_(console),
        slots_(slots),
        fg_(CellOf(fg)),
        bg_(CellOf(bg)),
        y0_(y0),
        rowStep_(rowStep),
        nrows_(std::clamp(CellOf(nrows), 0, GridRows - 1)),
        widths_(ColumnWidths(slots.WidthDigits)),
        ncols_(static_cast<int>(widths_.size())) {
    // Each column starts one blank cell after the one before: x0 = 10 with widths 6 and 10 gives
    // starts 10 and 17.
    int start = CellOf(x0);
    for (int w : widths_) {
      starts_.push_back(start);
      start += w + 1;
    }
  }

  void Run();

 private:
  // Refers to the caller's own text, so each edit is stored at once and Esc brings nothing back.
  std::string& Text(int c, int r) {
    return slots_.FieldValues[static_cast<size_t>(c)][static_cast<size_t>(r)];
  }
  int Width(int c) const { return widths_[static_cast<size_t>(c - 1)]; }
  int Start(int c) const { return starts_[static_cast<size_t>(c - 1)]; }
  int RowOf(int r) const { return CellOf(y0_ + static_cast<float>(r - 1) * rowStep_); }
  // The word No stands 4 cells into "Yes No", and the cursor rests on the chosen word.
  int CursorHome(int c, int r) { return Start(c) + (IsNo(Text(c, r)) ? 4 : 0); }
  int SetUpHelpIndex() const {
    if (nrows_ == 1) {
      return HelpOneField;
    }
    return ncols_ == 1 ? HelpOneColumn : HelpGrid;
  }

  void DrawYesNo(int c, int r, int bg);
  void PrintField(int c, int r, int bg);
  void SwitchYesNo(const char* word);
  void DeleteAtCursor();
  void ReplaceText(std::string_view text);
  bool EditField();
  bool CheckRange();
  void Navigate();
  void TrimAll();

  Console& console_;
  ScreenSlots& slots_;
  const int fg_;
  const int bg_;
  const float y0_;
  const float rowStep_;
  const int nrows_;
  // Must stay declared before ncols_, which is initialised from its size.
  const std::vector<int> widths_;
  const int ncols_;
  std::vector<int> starts_;
  int col_ = 1;
  int row_ = 1;
  int cursor_ = 0;  // screen column of the cursor
  int editBg_ = 0;  // background of the field being edited: bg, or 0 while out of range
  // No key has edited the current field since it became current: the first character typed
  // at its start replaces the whole text.
  bool untouched_ = true;
};

// The word not chosen is printed in colour 0, so on background 0 it vanishes. The last SetColour
// matters because the editing keys print without setting a colour themselves.
void GridEditor::DrawYesNo(int c, int r, int bg) {
  const bool yes = IsYes(Text(c, r));
  console_.Locate(RowOf(r), Start(c));
  console_.SetColour(yes ? fg_ : 0, bg);
  console_.Print("Yes");
  console_.SetColour(yes ? 0 : fg_, bg);
  console_.Print(" No");
  console_.SetColour(fg_, bg);
}

void GridEditor::PrintField(int c, int r, int bg) {
  if (IsYesNo(Text(c, r))) {
    DrawYesNo(c, r, bg);
    return;
  }
  // Only a text from a file can be longer than its field; it is shown cut to the field.
  console_.Locate(RowOf(r), Start(c));
  console_.SetColour(fg_, bg);
  console_.Print(std::string_view(Text(c, r)).substr(0, static_cast<size_t>(Width(c))));
}

void GridEditor::SwitchYesNo(const char* word) {
  // Stored without padding, because IsYes and IsNo compare the exact word.
  Text(col_, row_) = word;
  DrawYesNo(col_, row_, editBg_);
  cursor_ = CursorHome(col_, row_);
}

void GridEditor::DeleteAtCursor() {
  std::string& text = Text(col_, row_);
  const size_t p = static_cast<size_t>(cursor_ - Start(col_));
  // Erasing one character and adding a blank keeps the text's length: "12.5" with the cursor on
  // the 2 becomes "1.5 ". The rest of the field from the cursor on is then reprinted.
  text.erase(p, 1);
  text.push_back(' ');
  console_.Locate(RowOf(row_), cursor_);
  console_.Print(std::string_view(text).substr(p, static_cast<size_t>(Width(col_)) - p));
}

// Puts `text` (at most the field width) in the current field, fills the rest with blanks and
// reprints the field.
void GridEditor::ReplaceText(std::string_view text) {
  const size_t width = static_cast<size_t>(Width(col_));
  std::string& field = Text(col_, row_);
  field = std::string(text.substr(0, width));
  field.append(width - field.size(), ' ');
  PrintField(col_, row_, editBg_);
}

// Edits the current field until a key that leaves it; false when that key was Esc.
bool GridEditor::EditField() {
  const int first = Start(col_);
  const int last = first + Width(col_) - 1;
  while (true) {
    std::string& text = Text(col_, row_);
    // Printing moves the cursor, so it is put back before each key; Ins and plain typing print
    // from this place.
    console_.Locate(RowOf(row_), cursor_);
    const std::string key = console_.ReadKey();
    if (key.empty()) {
      continue;
    }
    if (key[0] == '\0' && key.size() == 2) {
      const char code = key[1];
      if (code == KeyLeft) {
        if (IsNo(text)) {
          SwitchYesNo("Yes");
        } else if (cursor_ > first) {
          --cursor_;
        }
      } else if (code == KeyRight) {
        if (IsYes(text)) {
          SwitchYesNo("No");
        } else if (!IsNo(text) && cursor_ < last) {
          ++cursor_;
        }
      } else if (code == KeyHome) {
        if (!IsYesNo(text)) {
          cursor_ = first;
        }
      } else if (code == KeyEnd) {
        if (!IsYesNo(text)) {
          const size_t used = text.find_last_not_of(' ');
          // With "12.5  " in a 6-cell field starting at column 10, the last character used has
          // index 3, so the cursor goes to 14. In a full field it stays on the last cell.
          cursor_ = used == std::string::npos ? first
                                              : std::min(last, first + static_cast<int>(used) + 1);
        }
      } else if (code == KeyIns) {
        untouched_ = false;
        // Makes room only while the last cell is blank, so no character is pushed out of the
        // field: "12  " with the cursor on the 2 becomes "1 2 ".
        if (!IsYesNo(text) && !text.empty() && text.back() == ' ') {
          const size_t p = static_cast<size_t>(cursor_ - first);
          text.insert(p, 1, ' ');
          text.pop_back();
          console_.Print(std::string_view(text).substr(p, static_cast<size_t>(Width(col_)) - p));
        }
      } else if (code == KeyDel) {
        untouched_ = false;
        if (!IsYesNo(text)) {
          DeleteAtCursor();
        }
      } else if (code == KeyF1) {
        // untouched_ is left alone, so after reading the help the first character typed still
        // replaces the text.
        if (slots_.FieldHelp) {
          ShowFieldHelp(console_, slots_, slots_.FieldHelp(FieldTopic(slots_, col_, row_)));
        }
      } else if (code == KeyUp || code == KeyDown || code == KeyPgDn || code == KeyShiftTab) {
        // Keeps the code without its leading zero byte, the form that Navigate compares with.
        slots_.LastKey = std::string(1, code);
        return true;
      }
      continue;
    }
    const char c = key[0];
    if (c == KeyEnter || c == KeyTab) {
      slots_.LastKey = key.substr(0, 1);
      return true;
    }
    if (c == KeyBackspace) {
      // Counts as an edit even on the first cell, where nothing is deleted; the next character
      // then overwrites one cell instead of the whole text.
      untouched_ = false;
      if (cursor_ > first) {
        if (IsNo(text)) {
          SwitchYesNo("Yes");
        } else {
          --cursor_;
          if (!IsYesNo(text)) {
            DeleteAtCursor();
          }
        }
      }
      continue;
    }
    if (c == KeyEsc) {
      // Run returns straight away after Esc, so the cursor has to be hidden here.
      console_.ShowCursor(false);
      slots_.LastKey = EscKey;
      return false;
    }
    if (c == KeyCtrlU) {
      // Emptying a Yes/No field would turn it into a plain text field, so the key is ignored
      // there.
      if (!IsYesNo(text)) {
        untouched_ = false;
        ReplaceText("");
        cursor_ = first;
      }
      continue;
    }
    if (IsYes(text)) {
      if (c == 'n' || c == 'N') {
        SwitchYesNo("No");
      }
    } else if (IsNo(text)) {
      if (c == 'y' || c == 'Y') {
        SwitchYesNo("Yes");
      }
    } else {
      // Overwrite mode, except that the first character typed at the start of a field not yet
      // edited replaces its whole text. Nothing is filtered here: the range check judges the
      // value.
      if (untouched_ && cursor_ == first && IsPrintable(c)) {
        ReplaceText(std::string(1, c));
      } else {
        console_.Print(std::string(1, c));
        text[static_cast<size_t>(cursor_ - first)] = c;
      }
      untouched_ = false;
      // On the last cell the cursor stays, so further characters keep overwriting that cell.
      if (cursor_ < last) {
        ++cursor_;
      }
    }
  }
}

// Keeps the user in the current field while its value is out of bounds; false on Esc.
bool GridEditor::CheckRange() {
  const float lo = slots_.FieldMin[static_cast<size_t>(col_)][static_cast<size_t>(row_)];
  const float hi = slots_.FieldMax[static_cast<size_t>(col_)][static_cast<size_t>(row_)];
  if (lo == hi) {
    return true;
  }
  // The value is compared in single precision, as it is stored: "0.1" meets a bound of 0.1.
  // A text that is not one number as a whole (".08.07", "12abc") is refused like a value out
  // of range, rather than read as its leading number.
  auto inRange = [&]() {
    if (!IsNumberText(Text(col_, row_))) {
      return false;
    }
    const float v = static_cast<float>(common::TextToNumber(Text(col_, row_)));
    return lo <= v && v <= hi;
  };
  if (inRange()) {
    return true;
  }
  // Any leaving key ends EditField, but the loop goes on until the value fits, so the key pressed
  // after the correction decides where to go. untouched_ is not reset, so a text already edited is
  // corrected in place.
  while (!inRange()) {
    slots_.HelpTexts[HelpRangeMessage] =
        " Value must be between " + common::NumberText(lo) + " and " + common::NumberText(hi);
    ShowHelpLine(console_, slots_, HelpRangeMessage);
    editBg_ = 0;
    PrintField(col_, row_, editBg_);
    if (!EditField()) {
      return false;
    }
  }
  // The help line and background were changed for the message, so both are put back before moving
  // on.
  editBg_ = bg_;
  ShowHelp(console_, slots_, SetUpHelpIndex());
  PrintField(col_, row_, bg_);
  return true;
}

// Moves on by the key in LastKey. Enter runs across the columns and then down: with 2 columns and
// 3 rows, Enter in column 2 of row 3 gives row 4, which Run takes as the end of the form. The
// other keys are held inside the grid.
void GridEditor::Navigate() {
  const std::string& key = slots_.LastKey;
  if (key == EnterKey) {
    if (ncols_ == 1) {
      ++row_;
    } else if (++col_ > ncols_) {
      col_ = 1;
      ++row_;
    }
    // Past the last row there is no field whose text could be read for the cursor.
    if (row_ <= nrows_) {
      cursor_ = CursorHome(col_, row_);
    }
    // Returns before the clamp below, which would pull the row back and hide that the form is
    // finished.
    return;
  }
  if (key == std::string(1, KeyUp)) {
    --row_;
  } else if (key == std::string(1, KeyDown)) {
    ++row_;
  } else if (key == std::string(1, KeyTab)) {
    if (col_ < ncols_) {
      ++col_;
      cursor_ = CursorHome(col_, row_);
    }
  } else if (key == std::string(1, KeyShiftTab)) {
    if (col_ > 1) {
      --col_;
      cursor_ = CursorHome(col_, row_);
    }
  }
  row_ = std::clamp(row_, 1, nrows_);
  // Needed after a No in a field narrower than 5 cells, where the cursor stood 4 cells in and so
  // outside the field.
  cursor_ = std::clamp(cursor_, Start(col_), Start(col_) + Width(col_) - 1);
  if (IsYesNo(Text(col_, row_))) {
    cursor_ = CursorHome(col_, row_);
  }
}

void GridEditor::TrimAll() {
  for (int c = 1; c <= ncols_; ++c) {
    for (int r = 1; r <= nrows_; ++r) {
      Text(c, r) = common::Trim(Text(c, r));
    }
  }
}

void GridEditor::Run() {
  console_.ShowCursor(true);
  if (ncols_ == 0 || nrows_ == 0) {
    // Nothing to edit: accept at once.
    console_.ShowCursor(false);
    if (slots_.LastKey != DisplayOnlyKey) {
      slots_.LastKey = EnterKey;
    }
    return;
  }
  ShowHelp(console_, slots_, SetUpHelpIndex());
  if (SetUpHelpIndex() == HelpGrid) {
    console_.SetColour(15, bg_);
    for (int c = 1; c <= ncols_; ++c) {
      // The marks fall in the cell before each column: starts 10 and 17 put them at 9 and 16.
      console_.Locate(RowOf(1) - 1, Start(c) - 1);
      console_.Print(std::string(1, ColumnMarkChar));
    }
  }
  const bool displayOnly = slots_.LastKey == DisplayOnlyKey;
  if (!displayOnly) {
    // Trimming comes before padding, so that " Yes " is recognised as a Yes/No field.
    TrimAll();
  }
  console_.SetColour(fg_, bg_);
  for (int c = 1; c <= ncols_; ++c) {
    for (int r = 1; r <= nrows_; ++r) {
      std::string& text = Text(c, r);
      const size_t width = static_cast<size_t>(Width(c));
      // A padded "Yes   " would no longer equal the word, so Yes/No texts keep their length.
      // Padding lets the cursor stand on every cell of the others.
      if (!displayOnly && !IsYesNo(text) && text.size() < width) {
        text.append(width - text.size(), ' ');
      }
      PrintField(c, r, bg_);
    }
  }
  if (displayOnly) {
    console_.ShowCursor(false);
    return;
  }
  col_ = 1;
  row_ = 1;
  cursor_ = CursorHome(col_, row_);
  editBg_ = bg_;
  // A PgDn left over from an earlier screen would otherwise end the loop before any key is read.
  slots_.LastKey.clear();
  // Zero matches no field, so the first pass starts with untouched_ set. Later, a move that ends
  // on the same field, such as Up in row 1, leaves the flag as it was.
  int currentCol = 0;  // the field that was current at the last pass
  int currentRow = 0;
  while (true) {
    // Tested after CheckRange has run for the field just left, so PgDn does not get past a refused
    // value.
    if ((slots_.LastKey == EnterKey && row_ > nrows_) || slots_.LastKey == PgDnKey) {
      break;
    }
    const int markerColumn = Start(col_) - 2;
    if (bg_ == 0) {
      console_.Locate(RowOf(row_), markerColumn);
      console_.Print(std::string(1, MarkerChar));
    }
    if (col_ != currentCol || row_ != currentRow) {
      currentCol = col_;
      currentRow = row_;
      untouched_ = true;
    }
    if (!EditField()) {
      return;
    }
    if (slots_.Variant == ToolkitVariant::Vorlane && !CheckRange()) {
      return;
    }
    if (bg_ == 0) {
      // Printing the marker in the background's own colour wipes it from the screen.
      console_.SetColour(bg_, bg_);
      console_.Locate(RowOf(row_), markerColumn);
      console_.Print(std::string(1, MarkerChar) + " ");
    }
    console_.SetColour(fg_, bg_);
    Navigate();
  }
  TrimAll();
  console_.ShowCursor(false);
}

}  // namespace

// TextToNumber tells how many characters it used, and what follows them decides. ".08.07" leaves
// ".07" and fails, while "18 - 20" leaves "- 20", whose upper end is then read in turn.
bool IsNumberText(std::string_view text) {
  size_t used = 0;
  common::TextToNumber(text, &used);
  if (used == 0) {
    return true;  // no number at all: read as 0 and judged by the bounds
  }
  const std::string rest = common::Trim(text.substr(used));
  if (rest.empty() || rest == "\"") {
    return true;
  }
  // A load range: the lower end, a dash and, in the overview, the upper end.
  if (rest[0] != '-') {
    return false;
  }
  const std::string upper = common::Trim(std::string_view(rest).substr(1));
  common::TextToNumber(upper, &used);
  // The upper end must be used up whole: of "2x" one character in two is read, so "18 - 2x" fails.
  return used == upper.size();
}

void SetFieldWidths(ScreenSlots& slots, std::initializer_list<int> widths) {
  slots.WidthDigits.clear();
  for (int w : widths) {
    if (slots.WidthDigits.size() == static_cast<size_t>(GridColumns - 1)) {
      break;
    }
    // Width 12 is stored as code 60; ColumnWidths takes the 48 off again.
    slots.WidthDigits.push_back(static_cast<char>(w + 48));
  }
}

void EditGrid(Console& console, ScreenSlots& slots, float fg, float bg, float x0, float y0,
              float rowStep, float nrows) {
  // Read before Run, which overwrites LastKey when it edits.
  const bool displayOnly = slots.LastKey == DisplayOnlyKey;
  GridEditor(console, slots, fg, bg, x0, y0, rowStep, nrows).Run();
  // A drawing keeps the topics for the edit that follows it.
  if (!displayOnly) {
    // Topics serve one edit; left in place, they would show up as help for the fields of the next
    // grid.
    for (auto& column : slots.FieldTopics) {
      column.fill(std::string());
    }
  }
}

std::string FieldTopic(const ScreenSlots& slots, int column, int row) {
  if (column < 1 || column >= GridColumns || row < 1 || row >= GridRows) {
    return "";
  }
  std::string topic = slots.FieldTopics[static_cast<size_t>(column)][static_cast<size_t>(row)];
  // A prompt names a whole row, so it identifies a field only when the grid has one column.
  if (topic.empty() && ColumnWidths(slots.WidthDigits).size() == 1 &&
      static_cast<size_t>(row) < MenuSlots) {
    topic = slots.MenuTexts[static_cast<size_t>(row)];
  }
  topic = common::Trim(topic);
  if (!topic.empty() && topic.back() == ':') {
    topic.pop_back();
    // Trimmed a second time for a blank before the colon: "Depth :" becomes "Depth " and then
    // "Depth".
    topic = common::Trim(topic);
  }
  return topic;
}

void ShowFieldHelp(Console& console, const ScreenSlots& slots,
                   const std::vector<std::string>& lines) {
  if (lines.empty()) {
    return;
  }
  constexpr size_t Room = ScreenColumns - 6;
  const size_t shown = std::min(lines.size(), static_cast<size_t>(ScreenRows - 3));
  size_t longest = 0;
  for (size_t i = 0; i < shown; ++i) {
    longest = std::max(longest, std::min(lines[i].size(), Room));
  }
  // A frame and a blank on each side add 4 cells. A longest line of 30 gives width 34, left 24 and
  // right 57, with 23 cells free on either side.
  const int width = static_cast<int>(longest) + 4;
  const int height = static_cast<int>(shown) + 2;
  const int left = (ScreenColumns - width) / 2 + 1;
  const int top = std::max(1, (ScreenRows - 1 - height) / 2 + 1);
  // Both areas must be saved before anything is drawn, or the box and its help text would be put
  // back instead of the screen beneath.
  const CoveredCells box(console, top, top + height - 1, left, left + width - 1);
  const CoveredCells helpLine(console, ScreenRows, ScreenRows);
  const bool cursorShown = console.CursorVisible();
  console.ShowCursor(false);
  DrawBox(console, 15.0f, 1.0f, static_cast<float>(left), static_cast<float>(top),
          static_cast<float>(left + width - 1), static_cast<float>(top + height - 1));
  for (size_t i = 0; i < shown; ++i) {
    console.SetColour(i == 0 ? 14 : 15, 1);
    console.Locate(top + 1 + static_cast<int>(i), left + 2);
    console.Print(std::string_view(lines[i]).substr(0, Room));
  }
  ShowHelp(console, slots, HelpAnyKey);
  // The key just closes the box and is dropped, so it does not act on the field.
  console.ReadKey();
  helpLine.DrawAgain(console);
  box.DrawAgain(console);
  console.ShowCursor(cursorShown);
}

void ShowForm(Console& console, ScreenSlots& slots, float fg, float bg, float left, float top,
              float rowStep, float nrows, float headerLines) {
  // The first prompt alone sets this width for all rows, so a longer prompt further down would run
  // into the fields.
  const float promptWidth = static_cast<float>(slots.MenuTexts[1].size()) + 3.0f;
  float fieldsWidth = 0.0f;
  for (int w : ColumnWidths(slots.WidthDigits)) {
    fieldsWidth += static_cast<float>(w + 1);
  }
  const float right = left + promptWidth + fieldsWidth;
  // With top 3, five rows at step 1 and one header line, the header is on row 3 + 1 = 4, the
  // separator on 5, the fields on 6 to 10 and the bottom frame on 11.
  const float bottom = top + (nrows - 1.0f) * rowStep + 2.0f * headerLines + 2.0f;
  DrawBox(console, fg, bg, left, top, right, bottom);
  const float firstRow = top + 1.0f + 2.0f * headerLines;
  DrawMenuItems(console, slots, fg, bg, left + 3.0f, firstRow, rowStep, nrows);
  const int headers = CellOf(headerLines);
  if (headers > 0) {
    console.SetForeground(15);
    auto centre = [&](size_t slot, float row) {
      const std::string& text = slots.MenuTexts[slot];
      // Half the text's length is taken off the middle of the box: 10 characters between columns
      // 10 and 40 start at 25 - 5 = 20.
      console.Locate(CellOf(row),
                     CellOf((left + right) / 2.0f - static_cast<float>(text.size()) / 2.0f));
      console.Print(text);
    };
    centre(FirstFormHeaderSlot, top + 1.0f);
    if (headers == 2) {
      centre(SecondFormHeaderSlot, top + 2.0f);
      centre(ThirdFormHeaderSlot, top + 3.0f);
    }
    DrawSeparatorLine(console, left, top + 2.0f * headerLines, CellOf(right) - CellOf(left) - 1);
  }
  // Uses the same firstRow and rowStep as the prompts, which keeps each field level with its
  // prompt.
  EditGrid(console, slots, fg, bg, left + promptWidth, firstRow, rowStep, nrows);
}

}  // namespace toolkit
