// Small steps that the design, pavement and design-file screens repeat: filling the menu
// slots, running a menu on a copy of its selection, running a one-column form over a list of
// fields, and clearing a screen area to the cyan background.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/console.h"
#include "toolkit/screen_slots.h"

namespace vorlane {

// Colours of the design screens.
constexpr float MenuText = 11.0f;
constexpr float Highlight = 14.0f;
constexpr float DesignMenuBackground = 2.0f;
constexpr float ChoiceMenuBackground = 5.0f;
constexpr float SubMenuBackground = 6.0f;
constexpr float FormBackground = 4.0f;

// Puts `title` into slot 20 and `items` into slots 1..n of slots.MenuTexts.
void SetMenuTexts(toolkit::ScreenSlots& slots, std::string_view title,
                  const std::vector<std::string>& items);

// Shows the boxed menu of the items already in the slots (ShowMenu, text 11 on `bg`,
// highlight 14, title on its own line when the title slot is not empty) at (left, top) with
// `count` items `rowStep` rows apart, starting on `selection`. The menu works on a copy:
// `selection` takes the chosen item only when the menu ends with Enter or a hot letter, and
// true is returned; on Esc it is untouched and false is returned. slots.LastKey is reset
// first, so a display-only key left by another screen never skips the menu.
bool ChooseFromMenu(toolkit::Console& console, toolkit::ScreenSlots& slots, float bg, float left,
                    float top, float rowStep, int count, float& selection);
// The same for a selection held as an integer member of the design data set.
bool ChooseFromMenu(toolkit::Console& console, toolkit::ScreenSlots& slots, float bg, float left,
                    float top, float rowStep, int count, int32_t& selection);

// One row of a one-column form: its prompt, its text (edited in place), its bounds (equal
// bounds: no range test).
struct FormField {
  std::string Prompt;
  std::string Text;
  float Min = 0.0f;
  float Max = 0.0f;
};

// Shows `fields` as a one-column form (ShowForm, 11 on 4) at (left, top), `rowStep` rows
// apart, value width `width` (1..13 cells), with `header` as its one header line when not
// empty. Returns true when the user accepted (Enter on the last field or PgDn); the
// accepted, trimmed texts are then in fields[i].Text. On Esc returns false and the texts are
// as edited. slots.LastKey is reset first.
bool RunForm(toolkit::Console& console, toolkit::ScreenSlots& slots, float left, float top,
             float rowStep, int width, std::vector<FormField>& fields,
             std::string_view header = {});

// Paints columns left..right of rows top..bottom blank cyan (DrawBox 11 on 11).
void ClearArea(toolkit::Console& console, float left, float top, float right, float bottom);

// The WidthDigits character of a field `width` cells wide (9 -> "9", 13 -> "=").
std::string WidthDigit(int width);

// The value of an accepted field text (its leading number, 0 when none), as a real.
float FieldNumber(std::string_view text);

// The item text with its hot-letter marker put in front ("Tied Shoulder" -> "\Tied
// Shoulder").
std::string WithHotFirstLetter(std::string_view name);

}  // namespace vorlane
