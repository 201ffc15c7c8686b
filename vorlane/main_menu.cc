// Start-up, credits, the main menu and its dispatch.
#include "vorlane/main_menu.h"

#include <cmath>

#include "models/design_files.h"
#include "toolkit/box.h"
#include "toolkit/help_line.h"
#include "toolkit/menu.h"
#include "toolkit/run_command.h"
#include "vorlane/analysis_run.h"
#include "vorlane/credits.h"
#include "vorlane/design_data.h"
#include "vorlane/design_screens.h"
#include "vorlane/joint_screens.h"
#include "vorlane/screen_steps.h"
#include "vorlane/stress_screens.h"

namespace vorlane {
namespace {

// The colour scheme of the whole program (PC colour numbers).
constexpr float ScreenForeground = 11;
constexpr float ScreenBackground = 3;
// Used for the title on the main menu's box and, with the screen background, for clearing the
// credits screen.
constexpr float TitleColour = 15;
constexpr float MainMenuBackground = 1;
constexpr float CreditsBackground = 4;

// A backslash in an item stands before the letter that chooses it and is not shown itself.
constexpr const char* MainMenuTitle = "VORLANE Main Menu";
// Item 1 is padded: the first item's length sets a menu's width.
constexpr const char* MainMenuItems[MainMenuItemCount] = {"\\Stress Analysis              ",
                                                          "\\Joint Analysis",
                                                          "Slab \\Thickness & Joint Design",
                                                          "\\View Directory",
                                                          "\\Print out report",
                                                          "\\Select Graph Printer",
                                                          "\\Exit"};

// Unsaved work is lost only after a "Yes": true when the design is as last read or saved,
// or when the user says so.
bool MayExit(toolkit::Console& console, VorlaneState& state) {
  // Compares the text a design file would hold, so a value changed and then changed back counts as
  // unchanged. Settings kept outside Design.Values, such as the joint report's file name, do not
  // lead to the question.
  if (models::DesignFileText(state.Design.Values) == state.KeptDesignText) {
    return true;
  }
  return AskYes(console, state.Slots, 38.0f, 16.0f, 11, "Exit without saving? ", false);
}

}  // namespace

// Binds the menu to the real screens. RunMainMenu takes the actions as a parameter and copes with
// empty ones, so a caller can supply others or leave some out.
MainMenuActions VorlaneMenuActions() {
  MainMenuActions actions;
  actions.StressAnalysis = ShowStressMenu;
  actions.JointAnalysis = ShowJointMenu;
  actions.Design = ShowDesignMenu;
  actions.PrintReport = ShowPrintReport;
  actions.RunCommand = [](toolkit::Console& console, toolkit::ScreenSlots& slots,
                          const std::string& command) {
    // The status has to be passed on: the graph printer item acts on it.
    return toolkit::RunCommand(console, slots, command);
  };
  return actions;
}

void PrepareVorlane(VorlaneState& state) {
  // Code F8 is the degree sign in the PC character set. The F is added separately because inside
  // one literal it would be read as a further hex digit of the escape.
  state.DegreeUnit = std::string(1, '\xF8') + "F";
  state.FileErrorCode = FileError::None;
  state.GraphPrinterFlag = false;
  InitDesignData(state.Design);
  // Must follow InitDesignData: the starting values become the kept text, so leaving without a
  // change asks no question.
  state.KeptDesignText = models::DesignFileText(state.Design.Values);
  toolkit::InitHelpTexts(state.Slots);
  UseFieldHelp(state.Slots);
}

void ShowCredits(toolkit::Console& console, VorlaneState& state) {
  console.SetColour(static_cast<int>(TitleColour), static_cast<int>(ScreenBackground));
  console.Clear();
  toolkit::DrawBox(console, MenuText, CreditsBackground, 10, 2, 70, 23);
  std::array<std::string, CreditLineCount> lines = CreditLines();
  for (int i = 0; i < CreditLineCount; ++i) {
    // Credit lines borrow the menu text slots, counted from 1 as menu items are, so that
    // DrawMenuItems can print them. This overwrites any menu texts there; SelectMainMenuItem fills
    // in its own before drawing.
    state.Slots.MenuTexts[static_cast<size_t>(i + 1)] = lines[static_cast<size_t>(i)];
  }
  toolkit::DrawMenuItems(console, state.Slots, MenuText, CreditsBackground, CreditFirstColumn, 4, 1,
                         CreditLineCount);
  toolkit::ShowHelpLine(console, state.Slots, toolkit::HelpAnyKey);
  console.ReadKey();
}

// Clears and redraws the whole screen on each call, since the screens run in between have drawn
// over it. The bar position lives in state.MainSelection, so the menu comes back with the bar on
// the item last used.
int SelectMainMenuItem(toolkit::Console& console, VorlaneState& state) {
  toolkit::ScreenSlots& slots = state.Slots;
  console.SetColour(static_cast<int>(ScreenForeground), static_cast<int>(ScreenBackground));
  console.Clear();
  slots.MenuTexts[toolkit::MenuTitleSlot] = MainMenuTitle;
  for (int i = 0; i < MainMenuItemCount; ++i) {
    slots.MenuTexts[static_cast<size_t>(i + 1)] = MainMenuItems[i];
  }
  toolkit::DrawBox(console, MenuText, MainMenuBackground, 1, 2, 35, 18);
  console.SetColour(static_cast<int>(TitleColour), static_cast<int>(MainMenuBackground));
  console.Locate(3, 8);
  console.Print(slots.MenuTexts[toolkit::MenuTitleSlot]);
  toolkit::DrawSeparatorLine(console, 1, 4, 33);
  // Items start on row 5, two rows apart, so the seventh is on row 5 + 6 * 2 = 17, just inside the
  // box that ends on row 18. An eighth would need a taller box.
  toolkit::DrawMenuItems(console, slots, MenuText, MainMenuBackground, 6, 5, 2, MainMenuItemCount);
  toolkit::ShowHelpLine(console, slots, toolkit::HelpMainMenu);
  // Esc is no way out of the main menu: the selection loop simply starts again.
  do {
    toolkit::MenuSelect(console, slots, MenuText, MainMenuBackground, Highlight, 6, 5, 2,
                        MainMenuItemCount, state.MainSelection);
  } while (slots.LastKey == toolkit::EscKey);
  // The selection is a float and is rounded to an item number. One outside the menu, such as 0,
  // becomes item 1, and the stored selection is corrected too so that the next call starts from a
  // valid item.
  int item = static_cast<int>(std::nearbyint(state.MainSelection));
  if (item < 1 || item > MainMenuItemCount) {
    item = 1;
    state.MainSelection = 1.0f;
  }
  return item;
}

// The three analysis items set state.Mode before their action runs, because the shared layer
// screens read it to choose their position and rows. The other items leave the mode as it was.
void RunMainMenu(toolkit::Console& console, VorlaneState& state, const MainMenuActions& actions) {
  auto run = [&](const std::function<void(toolkit::Console&, VorlaneState&)>& action) {
    if (action) {
      action(console, state);
    }
  };
  auto runCommand = [&](const std::string& command) {
    // With no command runner supplied, the result is the same status as for a command that was not
    // found.
    return actions.RunCommand ? actions.RunCommand(console, state.Slots, command)
                              : toolkit::NotFoundStatus;
  };
  for (;;) {
    switch (SelectMainMenuItem(console, state)) {
      case StressAnalysisItem:
        state.Mode = MainMode::StressAnalysis;
        run(actions.StressAnalysis);
        break;
      case JointAnalysisItem:
        state.Mode = MainMode::JointAnalysis;
        run(actions.JointAnalysis);
        break;
      case DesignItem:
        state.Mode = MainMode::Design;
        run(actions.Design);
        break;
      case ViewDirectoryItem:
        // The status is ignored; the menu is shown again whatever the command returned.
        runCommand("dm");
        break;
      case PrintReportItem:
        run(actions.PrintReport);
        break;
      case GraphPrinterItem:
        // Only a prs that ended well (its choice kept, or left as it was) makes the graphs
        // offer P; a failed one leaves the flag as it was.
        if (runCommand("prs") == 0) {
          state.GraphPrinterFlag = true;
        }
        break;
      // Exit has no case of its own and is handled here.
      default:
        if (!MayExit(console, state)) {
          // Leaves only the switch, so the loop shows the main menu again.
          break;
        }
        // Leaves a plain grey on black screen behind. The flush sends it out now, as no key is
        // read after it.
        console.SetColour(7, 0);
        console.Clear();
        console.Flush();
        return;
    }
  }
}

void RunVorlane(toolkit::Console& console, VorlaneState& state, const MainMenuActions& actions) {
  // Has to come first: the credits screen already uses the help texts set up here.
  PrepareVorlane(state);
  console.ShowCursor(false);
  ShowCredits(console, state);
  RunMainMenu(console, state, actions);
}

}  // namespace vorlane
