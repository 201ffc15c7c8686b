// What each input field of the screens means: one entry per field, in the screens' own
// words, shown in a box when the user presses F1 on the field. Pure text; no screen here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace models {

struct FieldHelpEntry {
  // The field's prompt as the screens show it, without the colon; a field that two screens
  // prompt differently lists each prompt, parted by '|'. The first one titles the box.
  const char* Topics;
  const char* Meaning;
  const char* Unit;  // "" when the field has none
  // The values the screens take; for a design input of the bounds table (design_inputs.h)
  // the box shows its screen bounds first and this text after them.
  const char* Allowed;
  const char* StartsAt;
  const char* Effect;  // what raising or lowering it does to the results
  const char* UsedBy;  // the analyses that use it
};

// Every entry, in the order of the screens.
const std::vector<FieldHelpEntry>& FieldHelpTable();

// The entry of the field whose prompt (or topic) is `topic`; blanks around it, a closing
// colon, runs of blanks and letter case do not matter. Null when there is none.
const FieldHelpEntry* FindFieldHelp(std::string_view topic);

// The lines of the help box for `topic`: the title, then "Meaning", "Unit", "Allowed",
// "Starts at", "Effect" and "Used by", each broken at blanks into lines of at most
// FieldHelpWidth characters under its label. Empty when the topic has no entry.
constexpr size_t FieldHelpWidth = 72;
std::vector<std::string> FieldHelpLines(std::string_view topic);

}  // namespace models
