// The screens of the range analysis program: the parameter menu, the range form with its
// range test, the sweep with its progress and outcome, and the start that reads the engine
// input. All run on a Console with the range program's toolkit texts.
#pragma once

#include <array>
#include <string>

#include "models/engine_input.h"
#include "multrex/engine_runs.h"
#include "multrex/range_sweep.h"
#include "multrex/sweep.h"
#include "toolkit/console.h"
#include "toolkit/screen_slots.h"

namespace multrex {

// The one record of a run of the range program.
struct MultrexState {
  models::EngineInput Input;  // the engine input copy, as read and then as swept
  std::array<ParameterRange, ParameterCount + 1> Ranges = InitialRanges();  // by parameter
  float Selection = 1.0f;  // the parameter chosen last, 1..7
  toolkit::ScreenSlots Slots;
  EngineRunSettings Runs;  // how the engine runs
};

// Colours of the range program's screens.
constexpr int MenuFg = 11;
constexpr int MenuBg = 5;
constexpr int Highlight = 14;
constexpr int FormFg = 11;
constexpr int FormBg = 4;

// Fills the help texts (toolkit::InitMultrexHelpTexts), paints the screen cyan and reads the
// engine input file `inputPath` into state.Input with the range program's reader. When it is
// missing or cannot be read, shows the message naming the file (and the line) and waits for
// a key; returns false then, and the program ends.
bool StartRangeProgram(toolkit::Console& console, MultrexState& state,
                       const std::string& inputPath = InputFileName);

// The parameter menu at column 45, row 2 (five items for one layer, seven for two), reopened
// on the parameter chosen last, until Esc, which clears columns 45..80 of rows 2..23. Each
// choice runs the range form and, when it is accepted, the sweep.
void RunParameterMenu(toolkit::Console& console, MultrexState& state);

// The range form of `parameter` in its box (columns 48..78, rows 15..20): target cracking
// 20, then the lower limit, upper limit and increment of state.Ranges[parameter]. An accepted
// form is tested (RangeRefusal); a refusal shows its message blinking (31 on 4) at row 23,
// column 20, stores nothing and shows the form again. When it passes, the range is stored,
// `*request` is filled and true returned. Esc clears the box and returns false.
bool ShowRangeForm(toolkit::Console& console, MultrexState& state, int parameter,
                   SweepRequest* request);

// Runs the sweep of `request` (RunSweep with state.Runs) with "Program Running !" blinking
// at row 23, column 35 and "3 of 5 values done" at row 22, column 35 ("Waiting for another
// run in this folder" there while another run holds the input's lock); Esc typed during the
// runs or that wait cancels the sweep. Then shows the outcome: "Calculation completed !" or
// "Sweep cancelled" (14 on 0, row 23, column 35), after a completed sweep and a key the
// report on the whole screen to be read (RangeReportScreenLines, ShowTextPages) until Esc or
// Enter; the no-result message or "No esal is computed, Please check input data !" (row 23,
// column 20), or a failure's message with a key wait. Returns the outcome.
SweepOutcome ShowSweep(toolkit::Console& console, MultrexState& state, const SweepRequest& request);

// The whole program after the console has started: StartRangeProgram, the removal of the
// scratch folders that killed sweeps left (RemoveDeadScratchFolders), then the parameter
// menu. False when the engine input could not be read.
bool RunRangeProgram(toolkit::Console& console, MultrexState& state);

}  // namespace multrex
