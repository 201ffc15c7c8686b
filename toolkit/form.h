// The field editor of every input screen: a grid of fixed-width text fields with range
// checks, and the boxed form around it. The grid uses columns 1..ncols and rows 1..nrows of
// slots.FieldValues / FieldMin / FieldMax; ncols is the length of slots.WidthDigits, whose
// characters give the column widths (code - 48: "6" is 6 cells, ":" 10; SetFieldWidths
// writes them). A field holding exactly "Yes" or "No" is a Yes/No field, switched with y/n
// and Left/Right.
#pragma once

#include <initializer_list>
#include <string_view>

#include "toolkit/console.h"
#include "toolkit/screen_slots.h"

namespace toolkit {

// False when `text` starts with a number that the conversion stops short of: after the
// number only blanks may follow, or the marks the screens show with a number: the inch mark
// of a spacing (88") or the rest of a load range ("18 -", "18 - 20"). "12", " -1.5E+03 "
// pass; ".08.07", "12abc", "1.2.3", "1e", "18 - 2x" do not. A text with no number at the start
// ("~~~", "") passes: it reads as 0 and the bounds judge it.
bool IsNumberText(std::string_view text);

// Sets the field widths of the grid's columns for the next form or grid: widths[0] cells
// for column 1 and so on, at most 8 columns (more are left out), each width 1..207 cells
// (not checked). Kept in slots.WidthDigits.
void SetFieldWidths(ScreenSlots& slots, std::initializer_list<int> widths);

// Draws a form and edits it: a box from (left, top), 3 + length(MenuTexts[1]) + the column
// widths (each plus one) wide, the prompts MenuTexts[1..nrows] from column left + 3,
// headerLines (0..2) header lines centred in white 15 (MenuTexts[FirstFormHeaderSlot], and
// with 2 also the second and third header slots) above a separator line, then EditGrid on the
// fields, which start 3 cells after the first prompt. Everything EditGrid says about keys and
// results holds.
void ShowForm(Console& console, ScreenSlots& slots, float fg, float bg, float left, float top,
              float rowStep, float nrows, float headerLines);

// Edits the grid whose first field (column 1, row 1) is at screen column x0, row y0; grid
// row r lies on y0 + (r - 1) * rowStep, one blank cell separates neighbouring columns.
// Shows help line 0 (one row), 2 (one column) or 7 (several columns, with character 209
// marks on row y0 - 1 just left of each column). Field texts are trimmed, padded to their
// width and shown in fg on bg; typing overwrites, except that the first printable character
// typed at the start of a field that no key has edited since it became current replaces the
// whole text (Ins, Del, Backspace and typing count as edits). Ins/Del/Backspace shift,
// Left/Right move, Home/End go to the field start and to just after its last non-blank
// character, Ctrl-U empties the field; Enter and Tab/Shift-Tab go across, Up/Down go between
// rows. F1 shows the field's help (ShowFieldHelp with the lines slots.FieldHelp gives for the
// field's topic) until a key, which does nothing else; the field and cursor stay as they were. A
// field that was edited and holds a value outside [FieldMin, FieldMax], or a text that is not one
// number as a whole (IsNumberText; equal bounds: no check), keeps the cursor with the message "
// Value must be between  lo and  hi" until corrected (vorlane only; the range program checks
// nothing). On return slots.LastKey is "\r" (Enter on the last field), PgDnKey (PgDn) or "\x1b"
// (Esc: at once, no check, texts as edited, callers store nothing); on acceptance all texts are
// trimmed. With LastKey == DisplayOnlyKey on entry it draws the texts untouched and returns. The
// cursor is hidden on return.
void EditGrid(Console& console, ScreenSlots& slots, float fg, float bg, float x0, float y0,
              float rowStep, float nrows);

// The topic of field (column, row) of the grid being edited: FieldTopics[column][row], or,
// when that is empty and the grid has one column, the row's prompt MenuTexts[row]; both
// without surrounding blanks and a closing colon.
std::string FieldTopic(const ScreenSlots& slots, int column, int row);

// A framed box of `lines` (white on blue, the first line yellow) in the middle of the screen
// with help text 8 on row 25 until a key; then every cell it covered, the cursor and the
// colour are as before. Nothing is shown for no lines. Lines longer than 74 cells are cut.
void ShowFieldHelp(Console& console, const ScreenSlots& slots,
                   const std::vector<std::string>& lines);

}  // namespace toolkit
