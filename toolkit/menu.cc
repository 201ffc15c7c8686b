// Menus with hot letters: drawing items, the highlight loop and the boxed menu.
#include "toolkit/menu.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "toolkit/box.h"
#include "toolkit/help_line.h"

namespace toolkit {
namespace {

constexpr char MarkerChar = '\x10';
constexpr int HotLetterColour = 14;

// Prints a menu text with its hot letter in hotColour; returns the hot letter in upper
// case, or 0 when the text has none.
char PrintItemText(Console& console, int fg, int bg, int hotColour, int column, int row,
                   const std::string& text) {
  console.Locate(row, column);
  console.SetColour(fg, bg);
  const size_t backslash = text.find('\\');
  if (backslash == std::string::npos) {
    console.Print(text);
    return 0;
  }
  console.Print(std::string_view(text).substr(0, backslash));
  // A backslash at the very end names no hot letter: the text before it is already printed and the
  // backslash itself stays hidden.
  if (backslash + 1 >= text.size()) {
    return 0;
  }
  const char hot = text[backslash + 1];
  console.SetForeground(hotColour);
  console.Print(std::string(1, hot));
  console.SetForeground(fg);
  // Only the first backslash is a mark; later ones print as they are. The check above keeps
  // backslash + 2 within size(), so substr cannot throw. For "t\Ridem" the three prints are "t",
  // "R" and "idem".
  console.Print(std::string_view(text).substr(backslash + 2));
  return static_cast<char>(std::toupper(static_cast<unsigned char>(hot)));
}

// Finds the hot letter by the same rule as PrintItemText but prints nothing, so MenuSelect can
// match keys without touching the screen. Change the two together, or the letter shown and the
// letter accepted will differ.
char HotLetterOf(const std::string& text) {
  const size_t backslash = text.find('\\');
  if (backslash == std::string::npos || backslash + 1 >= text.size()) {
    return 0;
  }
  return static_cast<char>(std::toupper(static_cast<unsigned char>(text[backslash + 1])));
}

const std::string& MenuText(const ScreenSlots& slots, int index) {
  // An index outside the array is pulled to its nearest end, so a bad item number shows another
  // slot's text instead of reading out of bounds.
  return slots.MenuTexts[static_cast<size_t>(std::clamp(index, 0, MenuSlots - 1))];
}

}  // namespace

void PrintMenuItem(Console& console, ScreenSlots& slots, float fg, float bg, float hotColour,
                   float column, float row, int index) {
  const char hot = PrintItemText(console, CellOf(fg), CellOf(bg), CellOf(hotColour), CellOf(column),
                                 CellOf(row), MenuText(slots, index));
  if (hot != 0) {
    slots.MenuTexts[HotLetterSlot].push_back(hot);
  }
}

void DrawMenuItems(Console& console, ScreenSlots& slots, float fg, float bg, float column,
                   float firstRow, float rowStep, float count) {
  console.SetColour(CellOf(fg), CellOf(bg));
  slots.MenuTexts[HotLetterSlot].clear();
  const int n = std::min(CellOf(count), MenuSlots - 1);
  for (int i = 1; i <= n; ++i) {
    // The row is worked out in reals and rounded once per item, so rounding errors do not add up:
    // from row 5 with step 1.5 the items land on 5, 6 (6.5 to even) and 8.
    PrintMenuItem(console, slots, fg, bg, HotLetterColour, column,
                  firstRow + static_cast<float>(i - 1) * rowStep, i);
  }
}

void MenuSelect(Console& console, ScreenSlots& slots, float fg, float bg, float highlight,
                float column, float firstRow, float rowStep, float count, float& selection) {
  const int fgColour = CellOf(fg);
  const int bgColour = CellOf(bg);
  const int hiColour = CellOf(highlight);
  const int col = CellOf(column);
  // At least 1, because the std::clamp below needs a lower bound that is not above its upper one.
  const int n = std::clamp(CellOf(count), 1, MenuSlots - 1);
  // A selection left over from a longer menu would highlight a slot outside this one.
  int current = std::clamp(CellOf(selection), 1, n);
  selection = static_cast<float>(current);

  // Must match the row formula in DrawMenuItems, or the highlight would land beside the drawn
  // item.
  auto rowOf = [&](int item) { return CellOf(firstRow + static_cast<float>(item - 1) * rowStep); };
  // The highlight loop redraws items itself, so that the hot-letter list keeps exactly the
  // letters DrawMenuItems put there.
  auto highlightItem = [&]() {
    PrintItemText(console, hiColour, bgColour, hiColour, col, rowOf(current),
                  MenuText(slots, current));
    console.Locate(rowOf(current), col - 2);
    console.SetColour(hiColour, bgColour);
    console.Print(std::string(1, MarkerChar));
    console.NewLine();
  };
  // Repaints the item in `current` as unselected, so it has to run before `current` changes;
  // otherwise the old marker would stay on the screen.
  auto plainItem = [&]() {
    PrintItemText(console, fgColour, bgColour, hiColour, col, rowOf(current),
                  MenuText(slots, current));
    console.Locate(rowOf(current), col - 2);
    console.SetForeground(bgColour);
    console.Print(" ");
    console.NewLine();
  };

  highlightItem();
  // Tested before the loop clears LastKey. The value is left in place, so a later call also only
  // draws unless the caller resets it.
  if (slots.LastKey == DisplayOnlyKey) {
    return;
  }
  while (true) {
    slots.LastKey.clear();
    const std::string key = console.ReadKey();
    if (key == EnterKey || key == EscKey) {
      slots.LastKey = key;
      return;
    }
    if (key.size() == 2 && key[0] == '\0') {
      plainItem();
      if (key[1] == KeyDown) {
        current = current >= n ? 1 : current + 1;
      } else if (key[1] == KeyUp) {
        current = current <= 1 ? n : current - 1;
      }
      selection = static_cast<float>(current);
      highlightItem();
      continue;
    }
    if (key.size() != 1) {
      continue;
    }
    // The typed key is looked up among the items' hot letters in item order; the first
    // equal letter wins.
    const char typed = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
    for (int i = 1; i <= n; ++i) {
      // HotLetterOf gives 0 for an item without a hot letter, so without the test on `typed` a
      // zero byte would choose such an item.
      if (HotLetterOf(MenuText(slots, i)) == typed && typed != 0) {
        plainItem();
        current = i;
        selection = static_cast<float>(current);
        highlightItem();
        slots.LastKey = key;
        return;
      }
    }
  }
}

void ShowMenu(Console& console, ScreenSlots& slots, float fg, float bg, float highlight, float left,
              float top, float rowStep, float count, float& selection, float titleMode) {
  // Only item 1 is measured, its backslash included; a much longer item below it would run into
  // the right edge, so item 1 is the one to pad with blanks.
  const float width = static_cast<float>(slots.MenuTexts[1].size()) + 8.0f;
  const float right = left + width;
  // With top 6, titleMode 1, four items and step 2 this is 6 + 2 + 8 + 2 - 2 = 16, one row under
  // the last item on row 15.
  const float bottom = top + 2.0f * titleMode + count * rowStep + 2.0f - rowStep;
  DrawBox(console, fg, bg, left, top, right, bottom);
  const float firstRow = top + 2.0f * titleMode + 1.0f;
  DrawMenuItems(console, slots, fg, bg, left + 5.0f, firstRow, rowStep, count);
  const std::string& title = slots.MenuTexts[MenuTitleSlot];
  const int titleColumn = CellOf((left + right) / 2.0f - static_cast<float>(title.size()) / 2.0f);
  if (CellOf(titleMode) == 1) {
    console.SetForeground(15);
    console.Locate(CellOf(top) + 1, titleColumn);
    console.Print(title);
    console.NewLine();
    DrawSeparatorLine(console, left, top + 2.0f, CellOf(right) - CellOf(left) - 1);
  } else if (CellOf(titleMode) == 0 && !title.empty()) {
    console.SetColour(15, 1);
    console.Locate(CellOf(top), titleColumn);
    console.Print(title);
    console.NewLine();
  }
  ShowHelp(console, slots, HelpBoxedMenu);
  MenuSelect(console, slots, fg, bg, highlight, left + 5.0f, firstRow, rowStep, count, selection);
}

}  // namespace toolkit
