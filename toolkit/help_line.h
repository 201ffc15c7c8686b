// The help line on row 25, the table of help texts and the blinking message that waits for
// a key.
#pragma once

#include <string>
#include <string_view>
#include <vector>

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
// above 9 (status texts) a blinking " !" follows the text, and the blanks after it are in
// that blinking colour too. Otherwise the character after
// the first "\" is shown in yellow 14 and the "\" is hidden. All 80 cells of row 25 are
// written; the row never scrolls. The colour is left as last set.
void ShowHelpLine(Console& console, const ScreenSlots& slots, int index);

// The range program's help line: shows `text` centred on row 25 in 15 on 0, a "\" marking
// a yellow hot letter as above. A text ending in "!" is a status text: the part before the
// "!" is centred, and the "!" and the blanks after it up to column 79 blink (31 on 0);
// column 80 keeps what it held. Row 25 never scrolls.
void ShowHelpText(Console& console, std::string_view text);

// Shows the help line a menu or form wants for slots.Variant: ShowHelpLine(index) for
// vorlane, ShowHelpText(slots.HelpTexts[index]) for the range program (whose index 14 text
// then ends in "!", so it shows as a status text).
void ShowHelp(Console& console, const ScreenSlots& slots, int index);

// The framed message box: text from column 3, at most 76 cells a line, ending on row 23.
constexpr size_t MessageBoxRoom = 76;
constexpr int MessageBoxBottom = 23;
constexpr size_t MessageBoxMaxLines = 21;  // rows 2..22 inside a frame from row 1

// Shows `text` blinking (31 on 0) at row 20, column 64, the help line "Enter any key to
// continue", waits for one key (discarded), and clears columns 64..79 of row 20 to the
// cyan screen. A text longer than 16 cells (a file name and line, say) is shown instead in
// a framed box (15 on 4) across the screen, its lines (MessageBoxLines) in 31 on 4 from
// column 3, the box ending on row 23 and reaching up as far as the lines need (rows 21..23
// for one line). After the key every cell the box covered is drawn again as it was, and
// the cursor and colour are put back. The help line stays as it is.
void ShowMessage(Console& console, const ScreenSlots& slots, std::string_view text);

// The lines of the framed message box for `text`: broken at blanks so that no word or
// number is cut, each at most MessageBoxRoom cells; a word longer than a whole line is
// split over lines. At most MessageBoxMaxLines lines (what lies beyond is not shown); an
// empty text gives one empty line.
std::vector<std::string> MessageBoxLines(std::string_view text);

}  // namespace toolkit
