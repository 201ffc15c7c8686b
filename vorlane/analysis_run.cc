// The analysis run and report printing screens. The engine input is written whole before
// a child starts, and the results are offered for saving only when this run wrote them.
#include "vorlane/analysis_run.h"

#include <cmath>
#include <string>

#include "common/file_io.h"
#include "models/design_files.h"
#include "models/joint_faulting.h"
#include "models/results_rows.h"
#include "toolkit/box.h"
#include "toolkit/help_line.h"
#include "toolkit/menu.h"
#include "toolkit/run_command.h"
#include "vorlane/analysis_steps.h"
#include "vorlane/file_errors.h"
#include "vorlane/report_printer.h"
#include "vorlane/screen_steps.h"
#include "vorlane/traffic_screens.h"

namespace vorlane {
namespace {

// The row of the faulting caution after a design analysis.
constexpr int CautionRow = 23;

// The output choice menu is white on blue.
constexpr float OutputMenuText = 15.0f;
constexpr float OutputMenuBackground = 1.0f;

// The equivalency factor of this run into state.EquivalencyFactor; false when the user
// cancelled the factor screen.
bool TakeEquivalencyFactor(toolkit::Console& console, VorlaneState& state,
                           const AnalysisActions& actions) {
  switch (models::EquivalencyFactorSource(state.Design.Values)) {
    case models::FactorSource::One:
      state.EquivalencyFactor = 1.0f;
      return true;
    case models::FactorSource::Screen: {
      const float factor =
          actions.EquivalencyFactor ? actions.EquivalencyFactor(console, state) : 0.0f;
      if (factor == 0.0f) {
        return false;
      }
      state.EquivalencyFactor = factor;
      return true;
    }
    case models::FactorSource::Previous:
    default:
      return true;
  }
}

// Replaces "ZOLT$" with the input of this run; false, after a message, when it cannot.
bool WriteEngineInput(toolkit::Console& console, VorlaneState& state, int crackingMode) {
  const std::string text =
      models::AnalysisInputText(state.Design.Values, state.EquivalencyFactor, crackingMode);
  common::RemoveStaleTemporaries(EngineInputFileName, common::ProgramStartTime());
  common::FileError error;
  if (!common::ReplaceFile(EngineInputFileName, text, &error)) {
    toolkit::ShowMessage(
        console, state.Slots,
        std::string("Cannot write ") + EngineInputFileName + " (" + error.Reason + ")");
    return false;
  }
  return true;
}

// The output choice of a transverse run: 1 fixed data set, 2 range; 0 after Esc.
int ChooseOutput(toolkit::Console& console, VorlaneState& state) {
  // The menu texts live in the shared slots, so this call overwrites those of the cracking-mode
  // menu.
  SetMenuTexts(state.Slots, "", {"\\Fixed data set     ", "\\One data over range"});
  float choice = state.AnalysisOutputSelection;
  // Cleared first, because an Esc left from an earlier screen would otherwise read as a cancel of
  // this menu.
  state.Slots.LastKey.clear();
  toolkit::ShowMenu(console, state.Slots, OutputMenuText, OutputMenuBackground, Highlight, 14.0f,
                    17.0f, 2.0f, 2.0f, choice, 0.0f);
  if (state.Slots.LastKey == toolkit::EscKey) {
    ClearArea(console, 14.0f, 17.0f, 65.0f, 24.0f);
    return 0;
  }
  // The menu works on a local copy, so Esc leaves the stored selection as it was.
  state.AnalysisOutputSelection = choice;
  // The choice is a float and is rounded before the comparison: 1.6 gives 2 and 1.4 gives 1.
  // Whatever does not round to 2 counts as the fixed data set.
  return static_cast<int>(std::nearbyint(choice)) == 2 ? 2 : 1;
}

// Says that the run left no results, where the user is looking: below the engine's lines
// on the plain screen, or as a message over the screen that multrex gave back.
void ShowNoResults(toolkit::Console& console, VorlaneState& state, const std::string& program,
                   int status, bool plainScreen) {
  std::string line = "No results were written: ";
  // A status other than 0 is reported first, even if the program also wrote a results file. The
  // second wording is for a program that ended with 0 but left the file unchanged.
  if (status != 0) {
    line += program + " ended with status " + std::to_string(status);
  } else {
    line += program + " left " + EngineResultsFileName + " as it was";
  }
  if (!plainScreen) {
    toolkit::ShowMessage(console, state.Slots, line);
    return;
  }
  // The same colours that the screen was cleared in before the program started.
  console.SetColour(7, 0);
  // The program may have ended in the middle of a line; the message then starts on a line of its
  // own instead of running on from that text.
  if (console.CursorColumn() != 1) {
    console.NewLine();
  }
  console.Print(line);
  console.NewLine();
  toolkit::ShowHelp(console, state.Slots, toolkit::HelpAnyKey);
  console.ReadKey();
}

// After a transverse analysis whose traffic passes the faulting model's reliable range, its
// caution on row 23 until a key; the row is as before afterwards. `results` is read from its
// start and left there.
void CautionBeyondReliableTraffic(toolkit::Console& console, VorlaneState& state,
                                  common::InputFile& results) {
  std::string text;
  common::FileError error;
  const bool read = results.ReadAll(&text, common::MaxWholeFileBytes, &error);
  common::FileError rewindError;
  results.Rewind(&rewindError);
  if (!read || models::LargestCumulativeEsal(text) <= models::FaultingReliableEsal) {
    return;
  }
  const toolkit::CoveredCells covered(console, CautionRow, toolkit::ScreenRows);
  console.Locate(CautionRow, 1);
  console.SetColour(14, 0);
  std::string line = models::FaultingCautionLine;
  line.resize(toolkit::ScreenColumns - 1, ' ');
  console.Print(line);
  toolkit::ShowHelp(console, state.Slots, toolkit::HelpAnyKey);
  console.ReadKey();
  covered.DrawAgain(console);
}

// "Save Output? " and "File Name : ", then the copy of `results`, the results file this run
// wrote (opened when the run was found to have replaced it, so that no other file of that
// name is ever saved in its place). A name that cannot be written is asked again; when the
// results cannot be read the item ends.
void OfferResultsCopy(toolkit::Console& console, VorlaneState& state, common::InputFile& results,
                      bool opened, const common::FileError& openError) {
  if (!AskYes(console, state.Slots, 20.0f, 22.0f, 11, "Save Output? ", true)) {
    return;
  }
  while (AskFileName(console, state.Slots, 20.0f, 22.0f, 12,
                     "File Name : ", state.Design.OutputFileName)) {
    if (!opened) {
      toolkit::ShowMessage(console, state.Slots,
                           openError.NotFound
                               ? std::string("File not found - ") + EngineResultsFileName
                               : std::string("Cannot read ") + EngineResultsFileName + " (" +
                                     openError.Reason + ")");
      return;
    }
    // The copy is done here, with the name passed whole (it may hold blanks).
    if (CopyIntoFile(console, state, results, EngineResultsFileName, state.Design.OutputFileName)) {
      return;
    }
    const bool readFailed = state.FileErrorCode == FileError::ReadFailure;
    state.FileErrorCode = FileError::None;
    if (readFailed) {
      return;
    }
  }
}

}  // namespace

AnalysisActions VorlaneAnalysisActions() {
  AnalysisActions actions;
  actions.EquivalencyFactor = [](toolkit::Console& console, VorlaneState& state) {
    return AxleLoadEquivalencyFactor(console, state);
  };
  actions.RunCommand = [](toolkit::Console& console, toolkit::ScreenSlots& slots,
                          const std::string& command) {
    return toolkit::RunCommand(console, slots, command);
  };
  return actions;
}

bool ShowPerformAnalysis(toolkit::Console& console, VorlaneState& state) {
  return ShowPerformAnalysis(console, state, VorlaneAnalysisActions());
}

bool ShowPerformAnalysis(toolkit::Console& console, VorlaneState& state,
                         const AnalysisActions& actions) {
  while (true) {
    SetMenuTexts(state.Slots, "", {"\\Longitudinal Cracking", "\\Transverse Cracking"});
    // What the cracking-mode menu covers, for the part of it that the factor screen's clear
    // does not reach.
    const toolkit::CoveredCells underMenu(
        console, 14, 18, 13, 13 + static_cast<int>(state.Slots.MenuTexts[1].size()) + 8);
    if (!ChooseFromMenu(console, state.Slots, ChoiceMenuBackground, 13.0f, 14.0f, 2.0f, 2,
                        state.CrackingMode)) {
      ClearArea(console, 13.0f, 14.0f, 60.0f, 24.0f);
      return false;
    }
    const int crackingMode =
        static_cast<int>(std::nearbyint(state.CrackingMode)) == LongitudinalCracking
            ? LongitudinalCracking
            : TransverseCracking;
    if (!TakeEquivalencyFactor(console, state, actions)) {
      underMenu.DrawAgainOutside(console, 20, 14, 60, 24);
      return false;
    }
    if (!WriteEngineInput(console, state, crackingMode)) {
      return false;
    }
    int output = 1;
    if (crackingMode == TransverseCracking) {
      output = ChooseOutput(console, state);
      if (output == 0) {
        continue;
      }
    }
    const std::string program = output == 2 ? "multrex" : "zolt";
    const bool plainScreen = output != 2;
    if (plainScreen) {
      console.SetColour(7, 0);
      console.Clear();
    }
    const common::FileStamp before = common::StampOf(EngineResultsFileName);
    const int status = actions.RunCommand ? actions.RunCommand(console, state.Slots, program)
                                          : toolkit::NotFoundStatus;
    // An older ZOLT.OUT must never pass for this run's results.
    if (status != 0 || !common::WasReplaced(before, common::StampOf(EngineResultsFileName))) {
      ShowNoResults(console, state, program, status, plainScreen);
      return true;
    }
    // The exact name the engine writes: an old "zolt.out" beside it is some other file.
    common::InputFile results;
    common::FileError openError;
    const bool opened = results.Open(EngineResultsFileName, &openError);
    if (opened && crackingMode == TransverseCracking && output == 1) {
      CautionBeyondReliableTraffic(console, state, results);
    }
    OfferResultsCopy(console, state, results, opened, openError);
    return true;
  }
}

void ShowPrintReport(toolkit::Console& console, VorlaneState& state) {
  while (true) {
    std::string name;
    if (!AskFileName(console, state.Slots, 40.0f, 13.0f, 11, "Input File Name : ", name)) {
      ClearArea(console, 40.0f, 13.0f, 80.0f, 15.0f);
      return;
    }
    std::string path;
    if (!FindFileToRead(console, state, name, &path)) {
      state.FileErrorCode = FileError::None;
      ClearArea(console, 20.0f, 20.0f, 80.0f, 20.0f);
      continue;
    }
    ReportPrinter printer;
    std::string error;
    if (!printer.Open(name, &error)) {
      toolkit::ShowMessage(console, state.Slots, error);
      return;
    }
    common::FileError readError;
    const bool read = common::ReadFileLines(
        path,
        [&](std::string_view line) {
          for (const std::string& item : ReportLineItems(line)) {
            if (!printer.PrintLine(item)) {
              return false;
            }
          }
          return true;
        },
        &readError);
    if (!read) {
      // The printer drops what it was given.
      toolkit::ShowMessage(console, state.Slots,
                           "Cannot read " + name + " (" + readError.Reason + ")");
      return;
    }
    if (!printer.Finish(&error)) {
      toolkit::ShowMessage(console, state.Slots, error);
      return;
    }
    toolkit::ShowMessage(console, state.Slots,
                         printer.ToFile() ? std::string("No printer: added to ") + PrinterFileName +
                                                " in this folder"
                                          : "Printed " + name + " on " + printer.Destination());
    return;
  }
}

}  // namespace vorlane
