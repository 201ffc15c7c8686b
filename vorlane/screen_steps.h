// Small steps that every menu screen repeats: the colours, filling the menu slots, running
// a menu on a copy of its selection, running a form over a list of fields or columns, the
// Yes/No question and the file name form, and clearing a screen area to the cyan background.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "models/design_inputs.h"
#include "models/engine_input.h"
#include "toolkit/console.h"
#include "toolkit/screen_slots.h"

namespace vorlane {

// Colours of the menu screens (PC colour numbers).
constexpr float MenuText = 11.0f;
constexpr float Highlight = 14.0f;
constexpr float ClearColour = 11.0f;            // the cyan of a cleared area
constexpr float AnalysisMenuBackground = 2.0f;  // the stress, joint and design menus
constexpr float ChoiceMenuBackground = 5.0f;    // the menus that pick one value
constexpr float SubMenuBackground = 6.0f;       // the design menu's "Data on" menu
constexpr float FormBackground = 4.0f;
constexpr float ListingText = 15.0f;  // a full-screen listing, white on blue
constexpr float ListingBackground = 1.0f;
constexpr float WarningText = 31.0f;  // blinking white on black
constexpr float WarningBackground = 0.0f;

// Lets F1 on a form field show the field's entry of the help table.
void UseFieldHelp(toolkit::ScreenSlots& slots);

// Puts `title` into the menu title slot and `items` into slots 1..n (at most 19) of
// slots.MenuTexts.
void SetMenuTexts(toolkit::ScreenSlots& slots, std::string_view title,
                  const std::vector<std::string>& items);

// What a menu's selection holds after Esc: the item it held before the menu, or the item
// the bar was last moved to (so that the menu reopens there).
enum class OnEsc { KeepSelection, KeepBar };

// Shows the boxed menu of the items already in the slots (ShowMenu, text 11 on `bg`,
// highlight 14, title on its own line when the title slot is not empty) at (left, top) with
// `count` items `rowStep` rows apart, starting on `selection`. When the menu ends with Enter
// or a hot letter, `selection` takes the chosen item and true is returned; on Esc false is
// returned and `selection` is as `onEsc` says. slots.LastKey is reset first, so a
// display-only key left by another screen never skips the menu.
bool ChooseFromMenu(toolkit::Console& console, toolkit::ScreenSlots& slots, float bg, float left,
                    float top, float rowStep, int count, float& selection,
                    OnEsc onEsc = OnEsc::KeepSelection);
// The same for a selection held as an integer member of the design data set, untouched on
// Esc.
bool ChooseFromMenu(toolkit::Console& console, toolkit::ScreenSlots& slots, float bg, float left,
                    float top, float rowStep, int count, int32_t& selection);

// One row of a one-column form: its prompt, its text (edited in place), its bounds (equal
// bounds: no range test). F1 on it shows the help entry its prompt names.
struct FormField {
  std::string Prompt;
  std::string Text;
  float Min = 0.0f;
  float Max = 0.0f;
};

// A field that starts with the standard number text of `value`.
FormField NumberField(std::string prompt, float value, float min, float max);

// A field for `input` that starts with the standard number text of `shownValue` and has the
// input's bounds as the screens show them (models::ShownBounds).
FormField InputField(std::string prompt, float shownValue, models::DesignInput input);

// Shows `fields` as a one-column form (ShowForm, 11 on `bg`) at (left, top), `rowStep` rows
// apart, value width `width` (1..13 cells), with `header` as its one header line when not
// empty (at most 20 fields). Returns true when the user accepted (Enter on the last field or
// PgDn); the accepted, trimmed texts are then in fields[i].Text. On Esc returns false and the
// texts are as edited. slots.LastKey is reset first. The form stays on the screen. F1 on
// field i shows the help entry topics[i] names, or that of the field's prompt where `topics`
// holds no text for it.
bool RunForm(toolkit::Console& console, toolkit::ScreenSlots& slots, float left, float top,
             float rowStep, int width, std::vector<FormField>& fields, std::string_view header = {},
             float bg = FormBackground, const std::vector<std::string>& topics = {});

// Runs RunForm (rows 1 apart) on the twelve months of `monthly` (elements 1..12), each
// prompted with MonthPrompt and bounded by min..max, under `header`. On acceptance stores
// the twelve values and returns true; on Esc returns false with `monthly` untouched. The
// form stays on the screen.
// F1 on a month shows the help entry the header's words name (" Month      k (psi/in)").
bool AskMonthlyValues(toolkit::Console& console, toolkit::ScreenSlots& slots, float left, float top,
                      int width, std::string_view header, float min, float max,
                      std::array<float, models::Months + 1>& monthly);

// Draws the same form as RunForm (11 on 4) with the texts as they are, for display only:
// reads no key and leaves slots.LastKey as the display-only key.
void ShowFormOnce(toolkit::Console& console, toolkit::ScreenSlots& slots, float left, float top,
                  float rowStep, int width, const std::vector<FormField>& fields,
                  std::string_view header = {});

// Asks `prompt` on a one-field form (RunForm, 11 on `bg`) at (left, top), value width `width`,
// whose Yes/No field starts on "Yes" when `offerYes`, else on "No". Returns true only when
// the form was accepted on "Yes"; false on "No" or Esc. The form stays on the screen.
bool AskYes(toolkit::Console& console, toolkit::ScreenSlots& slots, float left, float top,
            int width, std::string_view prompt, bool offerYes, float bg = FormBackground);

// Asks for a file name on the one-field form `prompt` (RunForm, 11 on `bg`) at (left, top),
// value width `width`, starting with `name`; an empty answer asks again. Returns true when a
// name was accepted; it is then in `name` without surrounding blanks. On Esc returns false
// with `name` untouched. The form stays on the screen.
bool AskFileName(toolkit::Console& console, toolkit::ScreenSlots& slots, float left, float top,
                 int width, std::string_view prompt, std::string& name, float bg = FormBackground);

// One value column of a grid form: its texts, rows top down, and the bounds of every cell.
struct GridColumn {
  std::vector<std::string> Texts;
  float Min = 0.0f;
  float Max = 0.0f;
  std::string Topic;  // the entry F1 shows for the column's fields
};

// A text drawn over a grid form after its box, before the editing starts.
struct GridNote {
  int Row;
  int Column;
  std::string Text;
};

// The form of several value columns (ShowForm, 11 on 4) at (left, top), one row per label
// (at most 20, 18 with three header lines), `width` (1..13) cells per column, with no, one
// or three header lines; every column holds one text per label. The notes are drawn in
// 15 on 4 once the box stands. Returns true when accepted; the texts of `columns` are then
// trimmed; on Esc they are as edited. slots.LastKey is reset first; the form stays on the
// screen.
bool RunGridForm(toolkit::Console& console, toolkit::ScreenSlots& slots, float left, float top,
                 int width, const std::vector<std::string>& labels,
                 const std::vector<std::string>& headers, std::vector<GridColumn>& columns,
                 const std::vector<GridNote>& notes = {});

// A form whose fields lie `FieldRowStep` rows apart in a box of its own, with more prompt
// lines than fields: the box from (Left, Top) to (Right, Bottom) in 11 on 4, the lines one
// per row from (PromptColumn, PromptRow), the fields (value width `Width`) from
// (ValueColumn, PromptRow).
struct BoxedForm {
  float Left, Top, Right, Bottom;
  float PromptColumn, PromptRow, ValueColumn;
  int Width;
  float FieldRowStep = 2.0f;
};

// Draws `form` with `lines` (at most 19) and edits `fields` in it. Returns true when
// accepted; the trimmed texts are then in fields[i].Text. On Esc returns false, the texts as
// edited. slots.LastKey is reset first; the box stays on the screen.
bool RunBoxedForm(toolkit::Console& console, toolkit::ScreenSlots& slots, const BoxedForm& form,
                  const std::vector<std::string>& lines, std::vector<FormField>& fields);

// Paints columns left..right of rows top..bottom blank cyan (DrawBox 11 on 11).
void ClearArea(toolkit::Console& console, float left, float top, float right, float bottom);

// The value of an accepted field text (its leading number, 0 when none), as a real.
float FieldNumber(std::string_view text);

// The item text with its hot-letter marker put in front ("Tied Shoulder" -> "\Tied
// Shoulder").
std::string WithHotFirstLetter(std::string_view name);

// The prompt of month 1..12 in the monthly forms: the number right-aligned in three
// characters, then seven blanks ("  1       ").
std::string MonthPrompt(int month);

// The item text without its hot-letter marker ("Dual \Tandem Axle" -> "Dual Tandem Axle").
std::string WithoutHotMarker(std::string_view item);

}  // namespace vorlane
