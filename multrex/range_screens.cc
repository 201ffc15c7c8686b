// The parameter menu, the range form, the sweep screen and the start of the range program.
#include "multrex/range_screens.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "common/number_text.h"
#include "models/field_help.h"
#include "multrex/text_files.h"
#include "toolkit/box.h"
#include "toolkit/form.h"
#include "toolkit/help_line.h"
#include "toolkit/menu.h"
#include "toolkit/text_pages.h"

namespace multrex {
namespace {

// Row 23 takes short status texts at column 35 and longer messages at column 20; clearing from
// column 20 on therefore removes both kinds.
constexpr int MessageRow = 23;
constexpr int MessageColumn = 20;
constexpr int StatusColumn = 35;
constexpr int ProgressRow = 22;
constexpr const char* ReportPagesHelp =
    "\x18\x19 PgUp PgDn Home End move , <Enter> or <Esc> returns to the parameters";

// The order is fixed: field 1 is read back as the target, fields 2 to 4 as lower limit, upper
// limit and increment.
constexpr const char* RangePrompts[] = {
    "Slab Cracking(%) : ", "Range Min. Value : ", "Range Max. Value : ", "Increment        : "};
constexpr int RangeFields = 4;
constexpr int RangeFieldWidth = 8;

void PrintAt(toolkit::Console& console, int row, int column, int fg, int bg,
             const std::string& text) {
  console.Locate(row, column);
  console.SetColour(fg, bg);
  console.Print(text);
}

// Clears the message row from the message column on.
void ClearMessageRow(toolkit::Console& console) {
  toolkit::DrawBox(console, 11, 11, MessageColumn, MessageRow, 79, MessageRow);
}

// The number of field `row`; one beyond the 32-bit reals is the largest real of its sign, so
// that no sweep, form or message holds an infinity.
float FieldNumber(const toolkit::ScreenSlots& slots, int row) {
  // The clamp has to come before the cast, because a double such as 1E+39 has no float in range;
  // it becomes about 3.4E+38.
  constexpr double Largest = static_cast<double>(std::numeric_limits<float>::max());
  const double value = common::TextToNumber(slots.FieldValues[1][static_cast<size_t>(row)]);
  return static_cast<float>(std::clamp(value, -Largest, Largest));
}

}  // namespace

bool StartRangeProgram(toolkit::Console& console, MultrexState& state,
                       const std::string& inputPath) {
  toolkit::InitMultrexHelpTexts(state.Slots);
  state.Slots.FieldHelp = [](std::string_view topic) { return models::FieldHelpLines(topic); };
  toolkit::DrawBox(console, 11, 11, 1, 1, 80, 24);
  toolkit::ShowHelpText(console, "");
  std::string text;
  std::string error;
  // The text is parsed only when the file could be read. Both steps report through the same
  // `error`, so the one message below serves either failure.
  if (!ReadTextFile(inputPath, &text, &error) ||
      !models::ReadEngineInputText(text, inputPath, models::InputFlavour::Multrex, &state.Input,
                                   nullptr, &error)) {
    toolkit::ShowMessage(console, state.Slots, common::PrintableText(error));
    return false;
  }
  return true;
}

void RunParameterMenu(toolkit::Console& console, MultrexState& state) {
  toolkit::ScreenSlots& slots = state.Slots;
  const int count = OfferedParameterCount(state.Input.LayerSystem);
  for (;;) {
    // Filled again on each pass, because the range form writes its prompts into slots 1 to 4 of
    // the same MenuTexts.
    for (int p = 1; p <= count; ++p) {
      slots.MenuTexts[static_cast<size_t>(p)] =
          SweptParameters[static_cast<size_t>(p - 1)].MenuItem;
    }
    slots.MenuTexts[toolkit::MenuTitleSlot] = "";
    // A range form left with Esc leaves that key here; uncleared, it could be taken for Esc at the
    // menu.
    slots.LastKey = "";
    toolkit::ShowMenu(console, slots, MenuFg, MenuBg, Highlight, 45, 2, 1,
                      static_cast<float>(count), state.Selection, 0);
    if (slots.LastKey == toolkit::EscKey) {
      toolkit::DrawBox(console, 11, 11, 45, 2, 80, 23);
      return;
    }
    const int parameter = static_cast<int>(state.Selection);
    SweepRequest request;
    if (ShowRangeForm(console, state, parameter, &request)) {
      ShowSweep(console, state, request);
    }
  }
}

bool ShowRangeForm(toolkit::Console& console, MultrexState& state, int parameter,
                   SweepRequest* request) {
  toolkit::ScreenSlots& slots = state.Slots;
  // A reference to the stored range, so the assignment at acceptance is what saves it. Until then
  // the form's start values and the refusal limits come from the last accepted range: once 8 to 12
  // by 1 is taken, a lower limit of 6 is refused with "between 8 and 12".
  ParameterRange& current = state.Ranges[static_cast<size_t>(parameter)];
  // What the refusal's row held before a refusal covered it, put back when the form is left.
  std::optional<toolkit::CoveredCells> underRefusal;
  for (;;) {
    toolkit::DrawBox(console, FormFg, FormBg, 48, 15, 78, 20);
    for (int i = 0; i < RangeFields; ++i) {
      slots.MenuTexts[static_cast<size_t>(i + 1)] = RangePrompts[i];
    }
    toolkit::DrawMenuItems(console, slots, FormFg, FormBg, 50, 16, 1, RangeFields);
    // After a refusal the form starts over from these values: what was typed is dropped and the
    // target is 20 again.
    const float initial[RangeFields] = {20.0f, current.Lower, current.Upper, current.Increment};
    for (int i = 0; i < RangeFields; ++i) {
      slots.FieldValues[1][static_cast<size_t>(i + 1)] = common::NumberText(initial[i]);
      // With both limits 0 the grid still lets 8 or 12 through; the range is judged after the
      // form, where all its numbers are known together.
      slots.FieldMin[1][static_cast<size_t>(i + 1)] = 0.0f;
      slots.FieldMax[1][static_cast<size_t>(i + 1)] = 0.0f;
    }
    toolkit::SetFieldWidths(slots, {RangeFieldWidth});
    slots.LastKey = "";
    toolkit::EditGrid(console, slots, FormFg, FormBg, 70, 16, 1, RangeFields);
    if (slots.LastKey == toolkit::EscKey) {
      toolkit::DrawBox(console, 11, 11, 48, 15, 78, 20);
      // Without a refusal row 23 was not touched, and a sweep's last message may stay there.
      if (underRefusal) {
        underRefusal->DrawAgain(console);
      }
      return false;
    }
    const ParameterRange entered = {FieldNumber(slots, 2), FieldNumber(slots, 3),
                                    FieldNumber(slots, 4)};
    std::string refusal = RangeRefusal(current, entered);
    // A field that is not one number as a whole (".08.07", "12abc") is refused with the
    // range message rather than read as its leading number.
    for (int row = 1; row <= RangeFields; ++row) {
      // This runs after RangeRefusal and replaces its message, since "12abc" would be read as 12
      // and could pass that test. The target in row 1 is checked as well.
      if (!toolkit::IsNumberText(slots.FieldValues[1][static_cast<size_t>(row)])) {
        refusal = "Value must be between" + common::NumberText(current.Lower) + " and" +
                  common::NumberText(current.Upper);
      }
    }
    if (!refusal.empty()) {
      // Saved once, and before the row is cleared: saving again at a second refusal would keep the
      // first refusal's text and bring it back on Esc.
      if (!underRefusal) {
        underRefusal.emplace(console, MessageRow, MessageRow, MessageColumn, 79);
      }
      ClearMessageRow(console);
      // Colour 31 is bright white 15 plus 16 for blinking.
      PrintAt(console, MessageRow, MessageColumn, 31, 4, refusal);
      continue;
    }
    // An accepted form clears the row instead of restoring it, as the sweep writes its own status
    // there next.
    ClearMessageRow(console);
    current = entered;
    request->Parameter = parameter;
    request->Range = entered;
    request->Target = FieldNumber(slots, 1);
    return true;
  }
}

SweepOutcome ShowSweep(toolkit::Console& console, MultrexState& state,
                       const SweepRequest& request) {
  PrintAt(console, MessageRow, StatusColumn, 31, 0, "Program Running !");
  toolkit::ShowHelpText(console, "Program Running !");
  auto showProgress = [&](int ended, int total) {
    // Over a longer text shown before, the wait's among them.
    toolkit::DrawBox(console, 11, 11, StatusColumn, ProgressRow, 79, ProgressRow);
    PrintAt(console, ProgressRow, StatusColumn, 14, 0,
            std::to_string(ended) + " of " + std::to_string(total) + " values done");
    // Nothing waits for a key while the engine runs, so the screen has to be flushed here for the
    // progress to be seen.
    console.Locate(21, 1);
    console.Flush();
  };
  // Counted ahead with the same range the sweep gets: 8 to 12 by 1 gives 5, while 12 to 8 by 1
  // gives 0 and ends as a sweep without results.
  const int total = static_cast<int>(SweepValues(request.Range).size());
  showProgress(0, total);
  // Another run in this folder holds the input's lock: the sweep waits for it to end.
  auto showWaiting = [&] {
    // Needs no clearing first: its 38 characters cover any "0 of 5 values done".
    PrintAt(console, ProgressRow, StatusColumn, 14, 0, "Waiting for another run in this folder");
    console.Locate(21, 1);
    console.Flush();
  };
  auto escTyped = [&] { return console.PollKey() == toolkit::EscKey; };
  // The sweep changes state.Input: 12 to 8 by -1 leaves a slab thickness of 8 in it. The report
  // below takes its fixed design values from there, so it must be built after this call.
  const SweepOutcome outcome =
      RunSweep(request, state.Runs, &state.Input, showProgress, showWaiting, escTyped);

  toolkit::DrawBox(console, 11, 11, 1, 22, 30, 23);
  toolkit::DrawBox(console, 11, 11, StatusColumn, ProgressRow, 79, ProgressRow);
  // "Sweep cancelled" is two characters shorter than "Program Running !" and would otherwise leave
  // the old " !" standing behind it.
  ClearMessageRow(console);
  switch (outcome.Outcome) {
    case SweepOutcome::Kind::Report:
      PrintAt(console, MessageRow, StatusColumn, 14, 0, "Calculation completed !");
      // After its key, the report itself, to be read before the parameter menu returns.
      console.ReadKey();
      toolkit::ShowTextPages(
          console,
          RangeReportScreenLines(request.Parameter, state.Input, request.Target, outcome.Rows),
          ReportPagesHelp);
      break;
    case SweepOutcome::Kind::Cancelled:
      PrintAt(console, MessageRow, StatusColumn, 14, 0, "Sweep cancelled");
      break;
    case SweepOutcome::Kind::NoResult:
      PrintAt(console, MessageRow, MessageColumn, 14, 0, NoResultMessage(request.Target));
      break;
    case SweepOutcome::Kind::NoEsalColumn:
      PrintAt(console, MessageRow, MessageColumn, 14, 0,
              "No esal is computed, Please check input data !");
      break;
    // Both kinds bring their own text in Message. ShowMessage waits for a key, unlike the
    // cancelled and no-result cases, whose line simply stays on row 23 while the menu returns.
    case SweepOutcome::Kind::Failed:
    case SweepOutcome::Kind::Refused:
      toolkit::ShowMessage(console, state.Slots, common::PrintableText(outcome.Message));
      break;
  }
  console.Flush();
  return outcome;
}

bool RunRangeProgram(toolkit::Console& console, MultrexState& state) {
  // An unreadable input ends the program here, before any scratch folder is removed; otherwise the
  // removal comes before the menu can start a sweep.
  if (!StartRangeProgram(console, state)) {
    return false;
  }
  // What a sweep of a program that was killed left behind goes now.
  RemoveDeadScratchFolders();
  RunParameterMenu(console, state);
  return true;
}

}  // namespace multrex
