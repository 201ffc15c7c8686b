// Vertical menus with a highlight bar and hot letters. Item texts come from
// slots.MenuTexts[1..count]; the character after the first "\" of an item is its hot
// letter, shown in another colour, the "\" never shown. slots.MenuTexts[HotLetterSlot] is the list
// of hot letters (upper case, item order) that DrawMenuItems rebuilds. All positions and colours
// are reals rounded to the nearest integer (halves to even).
#pragma once

#include "toolkit/console.h"
#include "toolkit/screen_slots.h"

namespace toolkit {

// Prints slots.MenuTexts[index] at (row, column) in fg on bg, its hot letter in hotColour,
// and appends that letter in upper case to slots.MenuTexts[HotLetterSlot]. Ends no line; the colour
// is left fg on bg.
void PrintMenuItem(Console& console, ScreenSlots& slots, float fg, float bg, float hotColour,
                   float column, float row, int index);

// Empties the hot-letter list and prints items 1..count at `column`, item i on row
// firstRow + (i - 1) * rowStep, hot letters in yellow 14.
void DrawMenuItems(Console& console, ScreenSlots& slots, float fg, float bg, float column,
                   float firstRow, float rowStep, float count);

// The selection loop over items already drawn with DrawMenuItems. `selection` (item 1..count,
// below 1 taken as 1) is highlighted in `highlight` with the marker character 16 at
// column - 2. Up and Down move it, wrapping around; Left, Right and other extended keys
// change nothing. Returns on Enter or Esc (selection unchanged) or on a hot letter, which
// selects its item; slots.LastKey then holds the key as typed ("\r", "\x1b" or the
// letter). Letters that are no hot letter are ignored. With slots.LastKey == DisplayOnlyKey
// on entry it draws the highlight and returns without reading a key.
void MenuSelect(Console& console, ScreenSlots& slots, float fg, float bg, float highlight,
                float column, float firstRow, float rowStep, float count, float& selection);

// A boxed menu in one call: the box from `left` to left + length(item 1) + 8, items from
// column left + 5, the title (MenuTitleSlot), the help line (index 1) and MenuSelect. titleMode 1
// puts the title on row top + 1 with a separator on top + 2 and items from top + 3;
// titleMode 0 puts a non-empty title into the top edge (15 on 1) and items from top + 1.
// The box spans rows top .. top + 2 * titleMode + count * rowStep + 2 - rowStep. The menu
// stays on the screen; callers clear it when they leave.
void ShowMenu(Console& console, ScreenSlots& slots, float fg, float bg, float highlight, float left,
              float top, float rowStep, float count, float& selection, float titleMode);

}  // namespace toolkit
