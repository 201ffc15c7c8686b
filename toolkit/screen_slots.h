// The text slots that a program shares with its menus and forms: menu texts and prompts,
// field texts and bounds, column widths, the last key and the help texts. One record per
// program, built in main and passed to every screen.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace toolkit {

constexpr int MenuSlots = 22;   // 0 hot letters, 1..21 items or prompts, 19..21 form headers
constexpr int GridColumns = 9;  // field columns 0..8 (forms use 1..8)
constexpr int GridRows = 22;    // field rows 0..21 (forms use 1..21)
constexpr int HelpSlots = 15;

// The MenuTexts slots with a fixed use. Slots 1 up to the first one in use hold the items
// or prompts.
constexpr size_t HotLetterSlot = 0;          // the hot letters of the items last drawn
constexpr size_t MenuTitleSlot = 20;         // the title of a boxed menu
constexpr size_t FirstFormHeaderSlot = 21;   // the header lines of a form, top down
constexpr size_t SecondFormHeaderSlot = 20;  // (the same slot as the menu title)
constexpr size_t ThirdFormHeaderSlot = 19;

// How the toolkit behaves for the program it serves: vorlane's help texts and range
// checks, or the range program's texts, shown through ShowHelpText, without range checks.
enum class ToolkitVariant { Vorlane, Multrex };

struct ScreenSlots {
  std::array<std::string, MenuSlots> MenuTexts;
  // FieldValues[column][row], FieldMin/FieldMax likewise; equal bounds mean no range test.
  std::array<std::array<std::string, GridRows>, GridColumns> FieldValues;
  std::array<std::array<float, GridRows>, GridColumns> FieldMin{};
  std::array<std::array<float, GridRows>, GridColumns> FieldMax{};
  // One character per grid column; its code minus 48 is the column's field width. Set it
  // with SetFieldWidths (toolkit/form.h).
  std::string WidthDigits;
  // The key that ended the last menu or form: "\r", "\x1b", a hot letter as typed, or
  // "\x51" for PgDn. A single "\0" on entry asks for display only.
  std::string LastKey;
  std::array<std::string, HelpSlots> HelpTexts;
  ToolkitVariant Variant = ToolkitVariant::Vorlane;
  // What F1 explains in the grid being edited (EditGrid): FieldTopics[column][row] names the
  // field's entry in the program's help table (empty: the row's prompt, in a one-column
  // form); FieldHelp gives the lines of that entry's box, none when there is no entry. The
  // topics belong to one edit: EditGrid empties them when it returns.
  std::array<std::array<std::string, GridRows>, GridColumns> FieldTopics;
  std::function<std::vector<std::string>(std::string_view topic)> FieldHelp;
};

// LastKey values.
inline const std::string DisplayOnlyKey(1, '\0');
inline const std::string EnterKey = "\r";
inline const std::string EscKey = "\x1b";
inline const std::string PgDnKey = "\x51";

}  // namespace toolkit
