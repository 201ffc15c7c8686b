// Menu, form and clearing steps of the menu screens.
#include "vorlane/screen_steps.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

#include "common/number_text.h"
#include "models/field_help.h"
#include "toolkit/box.h"
#include "toolkit/form.h"
#include "toolkit/menu.h"

namespace vorlane {
namespace {

// Items and prompts go into slots 1..19, below the menu title.
void SetMenuItems(toolkit::ScreenSlots& slots, const std::vector<std::string>& items) {
  // Stopping short of the title slot means a long list loses its last items instead of overwriting
  // the title.
  for (size_t i = 0; i < items.size() && i + 1 < toolkit::MenuTitleSlot; ++i) {
    slots.MenuTexts[i + 1] = items[i];
  }
}

// Puts the prompts, texts and bounds of `fields` into the form slots, at most 20 rows, and
// returns the number of rows.
size_t SetFormRows(toolkit::ScreenSlots& slots, int width, const std::vector<FormField>& fields,
                   std::string_view header) {
  const size_t rows = std::min(fields.size(), static_cast<size_t>(toolkit::GridRows - 2));
  for (size_t r = 1; r <= rows; ++r) {
    const FormField& field = fields[r - 1];
    slots.MenuTexts[r] = field.Prompt;
    // The prompt doubles as the help topic of its field; RunForm may put another topic over it
    // afterwards.
    slots.FieldTopics[1][r] = field.Prompt;
    slots.FieldValues[1][r] = field.Text;
    slots.FieldMin[1][r] = field.Min;
    slots.FieldMax[1][r] = field.Max;
  }
  // The slot is written for an empty header too, so that no header of an earlier form stays in it.
  slots.MenuTexts[toolkit::FirstFormHeaderSlot] = std::string(header);
  toolkit::SetFieldWidths(slots, {width});
  return rows;
}

// LastKey has to be set before the call: cleared it lets the user edit, with DisplayOnlyKey the
// form is only drawn.
void ShowFormRows(toolkit::Console& console, toolkit::ScreenSlots& slots, float bg, float left,
                  float top, float rowStep, size_t rows, std::string_view header) {
  toolkit::ShowForm(console, slots, MenuText, bg, left, top, rowStep, static_cast<float>(rows),
                    header.empty() ? 0.0f : 1.0f);
}

}  // namespace

// Slots beyond the given items keep their earlier texts, so the count passed to the menu must not
// exceed the number of items.
void SetMenuTexts(toolkit::ScreenSlots& slots, std::string_view title,
                  const std::vector<std::string>& items) {
  slots.MenuTexts[toolkit::MenuTitleSlot] = std::string(title);
  SetMenuItems(slots, items);
}

// The menu moves a copy of the selection. A choice copies it back; Esc does so only with
// OnEsc::KeepBar, and otherwise the caller's value stays as it was. The title is drawn when its
// slot holds text, so SetMenuTexts comes first.
bool ChooseFromMenu(toolkit::Console& console, toolkit::ScreenSlots& slots, float bg, float left,
                    float top, float rowStep, int count, float& selection, OnEsc onEsc) {
  float choice = selection;
  const float titleMode = slots.MenuTexts[toolkit::MenuTitleSlot].empty() ? 0.0f : 1.0f;
  // The result is read from LastKey, so an Esc from the previous screen must not linger in it.
  slots.LastKey.clear();
  toolkit::ShowMenu(console, slots, MenuText, bg, Highlight, left, top, rowStep,
                    static_cast<float>(count), choice, titleMode);
  const bool chosen = slots.LastKey != toolkit::EscKey;
  if (chosen || onEsc == OnEsc::KeepBar) {
    selection = choice;
  }
  return chosen;
}

// Esc returns before the assignment, so the caller's number is untouched then.
bool ChooseFromMenu(toolkit::Console& console, toolkit::ScreenSlots& slots, float bg, float left,
                    float top, float rowStep, int count, int32_t& selection) {
  float choice = static_cast<float>(selection);
  if (!ChooseFromMenu(console, slots, bg, left, top, rowStep, count, choice)) {
    return false;
  }
  // Rounding rather than cutting off keeps a float just under a whole number on its item: 2.9999
  // gives 3, not 2.
  selection = static_cast<int32_t>(std::nearbyint(choice));
  return true;
}

FormField NumberField(std::string prompt, float value, float min, float max) {
  return {std::move(prompt), common::NumberText(value), min, max};
}

// The value and the bounds go into the field unconverted, so `shownValue` must be in the unit that
// ShownBounds uses.
FormField InputField(std::string prompt, float shownValue, models::DesignInput input) {
  const models::InputBounds bounds = models::ShownBounds(input);
  return NumberField(std::move(prompt), shownValue, bounds.Min, bounds.Max);
}

// The texts come back into `fields` even after Esc, so a caller must look at the result before
// using them. Rows beyond those that SetFormRows accepts are neither shown nor changed.
bool RunForm(toolkit::Console& console, toolkit::ScreenSlots& slots, float left, float top,
             float rowStep, int width, std::vector<FormField>& fields, std::string_view header,
             float bg, const std::vector<std::string>& topics) {
  const size_t rows = SetFormRows(slots, width, fields, header);
  // This has to follow SetFormRows, which sets each topic to the prompt. A missing or empty entry
  // in `topics` leaves the prompt in place.
  for (size_t r = 1; r <= rows && r <= topics.size(); ++r) {
    if (!topics[r - 1].empty()) {
      slots.FieldTopics[1][r] = topics[r - 1];
    }
  }
  slots.LastKey.clear();
  ShowFormRows(console, slots, bg, left, top, rowStep, rows, header);
  for (size_t r = 1; r <= rows; ++r) {
    fields[r - 1].Text = slots.FieldValues[1][r];
  }
  return slots.LastKey != toolkit::EscKey;
}

// Months count from 1 in `monthly` and its element 0 is not touched; the fields count from 0, so
// March is fields[2] and monthly[3]. Esc leaves the whole array as it was.
bool AskMonthlyValues(toolkit::Console& console, toolkit::ScreenSlots& slots, float left, float top,
                      int width, std::string_view header, float min, float max,
                      std::array<float, models::Months + 1>& monthly) {
  std::vector<FormField> fields;
  for (int m = 1; m <= models::Months; ++m) {
    fields.push_back(NumberField(MonthPrompt(m), monthly[static_cast<size_t>(m)], min, max));
  }
  // The month prompts are bare numbers and would make poor help topics, so every row gets the
  // header as its topic.
  if (!RunForm(console, slots, left, top, 1.0f, width, fields, header, FormBackground,
               std::vector<std::string>(fields.size(), std::string(header)))) {
    return false;
  }
  for (int m = 1; m <= models::Months; ++m) {
    monthly[static_cast<size_t>(m)] = FieldNumber(fields[static_cast<size_t>(m - 1)].Text);
  }
  return true;
}

void ShowFormOnce(toolkit::Console& console, toolkit::ScreenSlots& slots, float left, float top,
                  float rowStep, int width, const std::vector<FormField>& fields,
                  std::string_view header) {
  const size_t rows = SetFormRows(slots, width, fields, header);
  // This mark makes ShowForm draw the form and return without reading keys, so nothing is copied
  // back.
  slots.LastKey = toolkit::DisplayOnlyKey;
  ShowFormRows(console, slots, FormBackground, left, top, rowStep, rows, header);
}

// Each column must bring at least as many Texts as there are labels. The edited texts are copied
// back even after Esc, so the result decides whether they count.
bool RunGridForm(toolkit::Console& console, toolkit::ScreenSlots& slots, float left, float top,
                 int width, const std::vector<std::string>& labels,
                 const std::vector<std::string>& headers, std::vector<GridColumn>& columns,
                 const std::vector<GridNote>& notes) {
  // Two header lines are not possible, because the form knows only none, one or three.
  assert(headers.size() == 0 || headers.size() == 1 || headers.size() == 3);
  const size_t rows = labels.size();
  for (size_t r = 1; r <= rows; ++r) {
    slots.MenuTexts[r] = labels[r - 1];
  }
  // Three header lines share their slots with the prompts of rows 19 and 20.
  assert(headers.size() < 3 || rows < toolkit::ThirdFormHeaderSlot);
  if (!headers.empty()) {
    slots.MenuTexts[toolkit::FirstFormHeaderSlot] = headers[0];
  }
  if (headers.size() == 3) {
    slots.MenuTexts[toolkit::SecondFormHeaderSlot] = headers[1];
    slots.MenuTexts[toolkit::ThirdFormHeaderSlot] = headers[2];
  }
  // This is a mode, not a count: 2 stands for three header lines.
  const float headerLines = headers.empty() ? 0.0f : (headers.size() == 1 ? 1.0f : 2.0f);
  for (size_t c = 1; c <= columns.size(); ++c) {
    const GridColumn& column = columns[c - 1];
    for (size_t r = 1; r <= rows; ++r) {
      slots.FieldValues[c][r] = column.Texts[r - 1];
      slots.FieldTopics[c][r] = column.Topic;
      slots.FieldMin[c][r] = column.Min;
      slots.FieldMax[c][r] = column.Max;
    }
  }
  // One width digit per column: its code minus 48 is the width.
  slots.WidthDigits = std::string(columns.size(), static_cast<char>('0' + width));
  const float nrows = static_cast<float>(rows);
  if (notes.empty()) {
    slots.LastKey.clear();
    toolkit::ShowForm(console, slots, MenuText, FormBackground, left, top, 1.0f, nrows,
                      headerLines);
  } else {
    // Draw the form, then the notes over it, then edit its fields where ShowForm puts them.
    slots.LastKey = toolkit::DisplayOnlyKey;
    toolkit::ShowForm(console, slots, MenuText, FormBackground, left, top, 1.0f, nrows,
                      headerLines);
    console.SetColour(15, static_cast<int>(FormBackground));
    for (const GridNote& note : notes) {
      console.Locate(note.Row, note.Column);
      console.Print(note.Text);
    }
    // The display-only mark has served its purpose, and the result below needs the key that ends
    // the editing.
    slots.LastKey.clear();
    // Both positions must agree with ShowForm's layout. With left 10 and labels of 20 characters
    // the fields start at column 33; the first label stands for all, so they need equal lengths.
    // The first field row is top + 1 without a header, top + 3 with one line and top + 5 with
    // three.
    const float fieldsLeft =
        left + static_cast<float>(labels.empty() ? 0 : labels[0].size()) + 3.0f;
    toolkit::EditGrid(console, slots, MenuText, FormBackground, fieldsLeft,
                      top + 1.0f + 2.0f * headerLines, 1.0f, nrows);
  }
  for (size_t c = 1; c <= columns.size(); ++c) {
    for (size_t r = 1; r <= rows; ++r) {
      columns[c - 1].Texts[r - 1] = slots.FieldValues[c][r];
    }
  }
  return slots.LastKey != toolkit::EscKey;
}

// Esc and No both give false, so a caller cannot tell them apart.
bool AskYes(toolkit::Console& console, toolkit::ScreenSlots& slots, float left, float top,
            int width, std::string_view prompt, bool offerYes, float bg) {
  std::vector<FormField> fields = {{std::string(prompt), offerYes ? "Yes" : "No"}};
  // A Yes/No field holds exactly "Yes" or "No" when the form ends.
  return RunForm(console, slots, left, top, 1.0f, width, fields, {}, bg) && fields[0].Text == "Yes";
}

// A blank entry asks again with the old name filled in, since `name` changes only once something
// is typed. Esc is the way out without a name.
bool AskFileName(toolkit::Console& console, toolkit::ScreenSlots& slots, float left, float top,
                 int width, std::string_view prompt, std::string& name, float bg) {
  while (true) {
    std::vector<FormField> fields = {{std::string(prompt), name}};
    if (!RunForm(console, slots, left, top, 1.0f, width, fields, {}, bg)) {
      return false;
    }
    std::string typed = common::Trim(fields[0].Text);
    if (!typed.empty()) {
      name = std::move(typed);
      return true;
    }
  }
}

// The box is drawn first because the lines and fields go on top of it. The prompts of `fields`
// serve only as help topics; what the user reads comes from `lines`. The lines are one row apart
// while the fields step by FieldRowStep, so a step of 2 puts the second field beside the third
// line.
bool RunBoxedForm(toolkit::Console& console, toolkit::ScreenSlots& slots, const BoxedForm& form,
                  const std::vector<std::string>& lines, std::vector<FormField>& fields) {
  toolkit::DrawBox(console, MenuText, FormBackground, form.Left, form.Top, form.Right, form.Bottom);
  SetMenuItems(slots, lines);
  toolkit::DrawMenuItems(console, slots, MenuText, FormBackground, form.PromptColumn,
                         form.PromptRow, 1.0f, static_cast<float>(lines.size()));
  for (size_t r = 1; r <= fields.size(); ++r) {
    slots.FieldValues[1][r] = fields[r - 1].Text;
    slots.FieldTopics[1][r] = fields[r - 1].Prompt;
    slots.FieldMin[1][r] = fields[r - 1].Min;
    slots.FieldMax[1][r] = fields[r - 1].Max;
  }
  toolkit::SetFieldWidths(slots, {form.Width});
  slots.LastKey.clear();
  toolkit::EditGrid(console, slots, MenuText, FormBackground, form.ValueColumn, form.PromptRow,
                    form.FieldRowStep, static_cast<float>(fields.size()));
  for (size_t r = 1; r <= fields.size(); ++r) {
    fields[r - 1].Text = slots.FieldValues[1][r];
  }
  return slots.LastKey != toolkit::EscKey;
}

void UseFieldHelp(toolkit::ScreenSlots& slots) {
  slots.FieldHelp = [](std::string_view topic) { return models::FieldHelpLines(topic); };
}

void ClearArea(toolkit::Console& console, float left, float top, float right, float bottom) {
  // With the same colour for text and background the border cannot be seen, and the box becomes a
  // plain filled area.
  toolkit::DrawBox(console, ClearColour, ClearColour, left, top, right, bottom);
}

float FieldNumber(std::string_view text) { return static_cast<float>(common::TextToNumber(text)); }

std::string WithHotFirstLetter(std::string_view name) {
  std::string text(1, '\\');
  text.append(name);
  return text;
}

std::string MonthPrompt(int month) {
  std::string number = std::to_string(month);
  // The number is set right in 3 columns and followed by 7 blanks, so months 5 and 12 both give 10
  // characters and the fields line up. The min keeps the unsigned subtraction from wrapping around
  // for longer numbers.
  return std::string(3 - std::min<size_t>(number.size(), 3), ' ') + number + std::string(7, ' ');
}

std::string WithoutHotMarker(std::string_view item) {
  std::string text(item);
  // Every backslash goes, not just a leading one, since the hot letter may stand anywhere in an
  // item.
  text.erase(std::remove(text.begin(), text.end(), '\\'), text.end());
  return text;
}

}  // namespace vorlane
