// The shared menu and form steps on the in-memory console with scripted keys.
#include "vorlane/screen_steps.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/help_line.h"
#include "toolkit/recording_console.h"

namespace vorlane {
namespace {

using toolkit::ExtendedKey;
using toolkit::KeyDown;
using toolkit::RecordingConsole;

// Queues keys on a recording console, runs one menu or form step against it, then checks the
// return value, the selection and how many keys are left. The key count matters as much as the
// result, since it shows whether a step really waited for input. Each run builds its own console
// and slots, so no key or slot text carries over from one case to the next.
const std::string Esc(1, toolkit::KeyEsc);

TEST(ChooseFromMenu, SelectionAfterEachWayOut) {
  struct Case {
    const char* name;
    std::vector<std::string> keys;
    OnEsc onEsc;
    std::string lastKeyBefore;
    bool chosen;
    float selection;  // from item 1
  };
  const Case cases[] = {
      {"Esc keeps the item held before",
       {ExtendedKey(KeyDown), Esc},
       OnEsc::KeepSelection,
       "",
       false,
       1.0f},
      {"Esc keeps the bar where it was left",
       {ExtendedKey(KeyDown), Esc},
       OnEsc::KeepBar,
       "",
       false,
       2.0f},
      {"Enter takes the bar's item",
       {ExtendedKey(KeyDown), "\r"},
       OnEsc::KeepSelection,
       "",
       true,
       2.0f},
      {"a hot letter takes its item", {"c"}, OnEsc::KeepSelection, "", true, 3.0f},
      {"a display-only key left over does not skip the menu",
       {ExtendedKey(KeyDown), "\r"},
       OnEsc::KeepSelection,
       toolkit::DisplayOnlyKey,
       true,
       2.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingConsole console;
    toolkit::ScreenSlots slots;
    toolkit::InitHelpTexts(slots);
    for (const std::string& key : c.keys) {
      console.Press(key);
    }
    // The last case puts the display-only key here; unless ChooseFromMenu resets LastKey, the menu
    // would end without reading the two queued keys.
    slots.LastKey = c.lastKeyBefore;
    SetMenuTexts(slots, "Trees", {"\\Alder", "\\Birch", "\\Cedar"});
    // Starting on item 1 lets one Down key tell the ways out apart: 1 means the old selection was
    // kept, 2 that the bar's position was taken.
    float selection = 1.0f;
    EXPECT_EQ(c.chosen, ChooseFromMenu(console, slots, ChoiceMenuBackground, 20.0f, 5.0f, 2.0f, 3,
                                       selection, c.onEsc));
    EXPECT_EQ(c.selection, selection);
    EXPECT_EQ(0u, console.KeysLeft());
  }
}

TEST(ChooseFromMenu, IntegerSelectionIsUntouchedOnEsc) {
  // Both runs first move the bar to item 2, so a mode still at 1 after Esc shows that the bar's
  // movement is not written back.
  for (const bool escape : {true, false}) {
    SCOPED_TRACE(escape ? "Esc" : "Enter");
    RecordingConsole console;
    toolkit::ScreenSlots slots;
    toolkit::InitHelpTexts(slots);
    console.PressExtended(KeyDown);
    console.Press(escape ? Esc : "\r");
    SetMenuTexts(slots, "", {"\\Yearly ", "\\Monthly"});
    int32_t mode = 1;
    EXPECT_EQ(!escape,
              ChooseFromMenu(console, slots, ChoiceMenuBackground, 32.0f, 7.0f, 2.0f, 2, mode));
    EXPECT_EQ(escape ? 1 : 2, mode);
  }
}

TEST(ShowFormOnce, DrawsTheFormWithoutReadingAKey) {
  RecordingConsole console;
  toolkit::ScreenSlots slots;
  toolkit::InitHelpTexts(slots);
  // This key is bait: it must still be queued after the form is drawn.
  console.Type("x");
  ShowFormOnce(console, slots, 21.0f, 6.0f, 1.0f, 9, {{"Load : ", "  12.5"}, {"", ""}}, "Summary");
  EXPECT_EQ(1u, console.KeysLeft());
  EXPECT_EQ(toolkit::DisplayOnlyKey, slots.LastKey);
  // A box from column 21 to 41: the header centred on row 7 (31 - 3.5 rounds to 28), the
  // prompts from column 24 and the fields from 31.
  EXPECT_EQ("Summary", console.RowText(7).substr(27, 7));
  // The seven-character prompt fills columns 24 to 30 and the value follows from 31; substr counts
  // from 0, hence 23.
  EXPECT_EQ("Load :   12.5", console.RowText(9).substr(23, 13));
  EXPECT_EQ(4, console.CellAt(9, 33).bg);
}

TEST(MonthPrompt, RightAlignsTheMonthBeforeSevenBlanks) {
  EXPECT_EQ("  1       ", MonthPrompt(1));
  EXPECT_EQ(" 12       ", MonthPrompt(12));
}

}  // namespace
}  // namespace vorlane
