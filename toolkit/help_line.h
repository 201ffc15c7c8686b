// The help line on row 25, the table of help texts and the blinking message that waits for
// a key.
#pragma once

#include <string_view>

#include "toolkit/console.h"
#include "toolkit/screen_slots.h"

namespace toolkit {

// Help text indices in use.
constexpr int HelpOneField = 0;       // one-field forms
constexpr int HelpBoxedMenu = 1;      // boxed menus
constexpr int HelpOneColumn = 2;      // one-column forms
constexpr int HelpGrid = 7;           // forms of several columns
constexpr int HelpAnyKey = 8;         // key waits
constexpr int HelpMainMenu = 9;       // the main menu
constexpr int HelpRangeMessage = 14;  // the out-of-range message of the field editor

// Fills slots.HelpTexts with vorlane's texts (indices 0, 1, 2, 7, 8, 9; the others are left
// empty). Called once at start-up before any menu is shown. Also sets slots.Variant to
// Vorlane.
void InitHelpTexts(ScreenSlots& slots);

// The same for the range program: its texts have no blank before the commas. Sets
// slots.Variant to Multrex.
void InitMultrexHelpTexts(ScreenSlots& slots);

// Shows entry `index` (0..14) of slots.HelpTexts centred on row 25 in 15 on 0. For indices
// above 9 (status texts) a blinking " !" follows the text. Otherwise the character after
// the first "\" is shown in yellow 14 and the "\" is hidden. All 80 cells of row 25 are
// written; the row never scrolls. The colour is left as last set.
void ShowHelpLine(Console& console, const ScreenSlots& slots, int index);

// The range program's help line: shows `text` centred on row 25 in 15 on 0, a "\" marking
// a yellow hot letter as above. A text ending in "!" is a status text: the part before the
// "!" is centred and the "!" blinks (31 on 0). Row 25 never scrolls.
void ShowHelpText(Console& console, std::string_view text);

// Shows the help line a menu or form wants for slots.Variant: ShowHelpLine(index) for
// vorlane, ShowHelpText(slots.HelpTexts[index]) for the range program (whose index 14 text
// then ends in "!", so it shows as a status text).
void ShowHelp(Console& console, const ScreenSlots& slots, int index);

// Shows `text` blinking (31 on 0) at row 20, column 64, the help line "Enter any key to
// continue", waits for one key (discarded), and clears columns 64..79 of row 20 to the
// cyan screen. A text longer than 16 cells (a file name and line, say) is shown instead in
// a framed box (15 on 4) on rows 21..23 across the screen, the text on row 22 cut to 76
// cells; that box is cleared to cyan after the key. The help line stays as it is.
void ShowMessage(Console& console, const ScreenSlots& slots, std::string_view text);

}  // namespace toolkit
