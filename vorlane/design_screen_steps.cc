// Menu, form and clearing steps of the design screens.
#include "vorlane/design_screen_steps.h"

#include <algorithm>
#include <cmath>

#include "common/number_text.h"
#include "toolkit/box.h"
#include "toolkit/form.h"
#include "toolkit/menu.h"

namespace vorlane {

// Slot 20 belongs to the title, so items fill slots 1 to 19 and further ones are dropped. Slots
// behind the last item keep their earlier texts, so the caller's item count must not reach past
// the list.
void SetMenuTexts(toolkit::ScreenSlots& slots, std::string_view title,
                  const std::vector<std::string>& items) {
  slots.MenuTexts[20] = std::string(title);
  for (size_t i = 0; i < items.size() && i + 1 < 20; ++i) {
    slots.MenuTexts[i + 1] = items[i];
  }
}

bool ChooseFromMenu(toolkit::Console& console, toolkit::ScreenSlots& slots, float bg, float left,
                    float top, float rowStep, int count, float& selection) {
  float choice = selection;
  const float titleMode = slots.MenuTexts[20].empty() ? 0.0f : 1.0f;
  slots.LastKey.clear();
  toolkit::ShowMenu(console, slots, MenuText, bg, Highlight, left, top, rowStep,
                    static_cast<float>(count), choice, titleMode);
  if (slots.LastKey == toolkit::EscKey) {
    return false;
  }
  selection = choice;
  return true;
}

// Runs the float version on a converted copy, so the integer is written only after the user has
// accepted.
bool ChooseFromMenu(toolkit::Console& console, toolkit::ScreenSlots& slots, float bg, float left,
                    float top, float rowStep, int count, int32_t& selection) {
  float choice = static_cast<float>(selection);
  if (!ChooseFromMenu(console, slots, bg, left, top, rowStep, count, choice)) {
    return false;
  }
  // Rounds to the nearest integer instead of cutting off, so a choice of 2.9999 would give 3.
  selection = static_cast<int32_t>(std::nearbyint(choice));
  return true;
}

bool RunForm(toolkit::Console& console, toolkit::ScreenSlots& slots, float left, float top,
             float rowStep, int width, std::vector<FormField>& fields, std::string_view header) {
  // Fields beyond GridRows - 2 are neither shown nor copied back; their texts stay as passed in.
  const size_t rows = std::min(fields.size(), static_cast<size_t>(toolkit::GridRows - 2));
  for (size_t r = 1; r <= rows; ++r) {
    const FormField& field = fields[r - 1];
    slots.MenuTexts[r] = field.Prompt;
    slots.FieldValues[1][r] = field.Text;
    slots.FieldMin[1][r] = field.Min;
    slots.FieldMax[1][r] = field.Max;
  }
  slots.MenuTexts[21] = std::string(header);
  slots.WidthDigits = WidthDigit(width);
  slots.LastKey.clear();
  toolkit::ShowForm(console, slots, MenuText, FormBackground, left, top, rowStep,
                    static_cast<float>(rows), header.empty() ? 0.0f : 1.0f);
  // Copied back before the key is looked at, so after Esc the fields hold the edited texts too.
  for (size_t r = 1; r <= rows; ++r) {
    fields[r - 1].Text = slots.FieldValues[1][r];
  }
  return slots.LastKey != toolkit::EscKey;
}

void ClearArea(toolkit::Console& console, float left, float top, float right, float bottom) {
  toolkit::DrawBox(console, 11.0f, 11.0f, left, top, right, bottom);
}

// One character has to carry widths above 9, so they run on behind '9' in the character set: 10 is
// ':', 11 is ';', 12 is '<'.
std::string WidthDigit(int width) { return std::string(1, static_cast<char>('0' + width)); }

float FieldNumber(std::string_view text) { return static_cast<float>(common::TextToNumber(text)); }

// An empty name gives the marker alone.
std::string WithHotFirstLetter(std::string_view name) {
  std::string text(1, '\\');
  text.append(name);
  return text;
}

}  // namespace vorlane
