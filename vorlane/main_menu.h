// vorlane from start to exit: the start-up steps, the credits screen, the main menu and the
// dispatch of its seven items.
#pragma once

#include <functional>
#include <string>

#include "toolkit/console.h"
#include "toolkit/screen_slots.h"
#include "vorlane/vorlane_state.h"

namespace vorlane {

// Main-menu item numbers.
constexpr int StressAnalysisItem = 1;
constexpr int JointAnalysisItem = 2;
constexpr int DesignItem = 3;
constexpr int ViewDirectoryItem = 4;
constexpr int PrintReportItem = 5;
constexpr int GraphPrinterItem = 6;
constexpr int ExitItem = 7;
constexpr int MainMenuItemCount = 7;

// What the main menu runs for its items: the three analysis menus, report printing and
// the command interpreter (for "dm" and "prs"). An empty action does nothing and the menu
// comes back.
struct MainMenuActions {
  std::function<void(toolkit::Console&, VorlaneState&)> StressAnalysis;
  std::function<void(toolkit::Console&, VorlaneState&)> JointAnalysis;
  std::function<void(toolkit::Console&, VorlaneState&)> Design;
  std::function<void(toolkit::Console&, VorlaneState&)> PrintReport;
  // Runs a program by its command text and returns its exit status (0 when it ended well).
  std::function<int(toolkit::Console&, toolkit::ScreenSlots&, const std::string&)> RunCommand;
};

// The actions of the real program: ShowStressMenu, ShowJointMenu, ShowDesignMenu,
// ShowPrintReport and toolkit::RunCommand.
MainMenuActions VorlaneMenuActions();

// Start-up before anything is shown: the degree unit, the design data set's initial values
// (default file names included) and their file text as the kept one, a clear file-error
// code and flag, and the help texts.
// Touches no screen.
void PrepareVorlane(VorlaneState& state);

// The credits screen: clears the screen in 15 on 3, a box 11 on 4 from column 10 to 70 and
// row 2 to 23, the twenty credit lines from column 15 on rows 4 to 23 (through the menu
// slots 1 to 20), the help line "Enter any key to continue", then waits for one key.
void ShowCredits(toolkit::Console& console, VorlaneState& state);

// Draws the main menu (blue box from column 1 to 35 and row 2 to 18, title "VORLANE Main
// Menu" on row 3, items on rows 5 to 17 from column 6, help line 9) on a screen cleared in
// 11 on 3, and waits for a selection, Esc being no way out. Returns the chosen item 1..7,
// which is also left in state.MainSelection (the menu reopens on it). Fills menu slots 1
// to 7 and 20.
int SelectMainMenuItem(toolkit::Console& console, VorlaneState& state);

// The main loop: shows the main menu and runs the chosen item until "Exit", which clears
// the screen in 7 on 0 and returns. When the design's file text differs from
// state.KeptDesignText (unsaved work), "Exit" first asks "Exit without saving? " in a
// one-field Yes/No form at column 38, row 16 ("No" first); only "Yes" exits, "No" or Esc
// shows the menu again. The three analysis items set state.Mode to theirs
// before their menu runs. "View Directory" runs "dm"; "Select Graph Printer" runs "prs" and
// sets state.GraphPrinterFlag when prs ended with status 0 (else the flag stays as it was).
void RunMainMenu(toolkit::Console& console, VorlaneState& state, const MainMenuActions& actions);

// The whole run: PrepareVorlane, cursor hidden, the credits, then RunMainMenu with
// `actions`. Returns when the user exits.
void RunVorlane(toolkit::Console& console, VorlaneState& state, const MainMenuActions& actions);

}  // namespace vorlane
