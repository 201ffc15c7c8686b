// One sweep of a range analysis: the engine input of every value, the engine runs, the
// ESALs of each value and the files the sweep leaves in the current folder. No screen here:
// the caller shows the progress and the outcome.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "models/engine_input.h"
#include "multrex/engine_runs.h"
#include "multrex/range_report.h"
#include "multrex/sweep.h"

namespace multrex {

struct SweepRequest {
  int Parameter = 1;     // 1..7
  ParameterRange Range;  // as accepted on the range form
  float Target = 20.0f;  // percent of slabs cracked
};

struct SweepOutcome {
  enum class Kind {
    Report,        // ZOLT.OUT holds the results report, ZOLT$ the last value's input
    NoResult,      // no value gave ESALs: ZOLT.OUT holds "No result is obtained"
    NoEsalColumn,  // the results have no ESAL column: the sweep stopped at its first value
    Failed,        // a run failed or its results broke off, or a file could not be written
    Refused,       // an input that cannot be swept: nothing was run or changed
    Cancelled,     // the user ended the sweep: ZOLT$ and ZOLT.OUT are as before it
  };
  Kind Outcome = Kind::Report;
  std::string Message;         // for Failed and Refused: one line for the user
  std::vector<SweepRow> Rows;  // the results table, in sweep order
};

// Sweeps `request.Parameter` over `request.Range` (SweepValues) with a design life of 40
// years, running the engine for every value as `settings` says and finding the ESALs at the
// target cracking in each run's results. `*input` is the engine input copy: it keeps the
// design life of 40 and the last value run. `progress(ended, total)` is called as runs end,
// and with 0 once a wait for another run (below) is over.
//
// With the runs in scratch folders (settings.Jobs > 0), the sweep holds the lock of the file
// that ZOLT$ names from its start until its report is in place, as the engine's own runs do,
// and locks the ZOLT$ it writes before renaming it in; when another run holds the lock,
// `waiting` (may be empty) is called once and the sweep waits for it. `cancelled` (may be
// empty) is asked about every tenth of a second while the sweep waits or the runs go; true
// ends the wait or the runs.
//
// Leaves in the current folder what a sweep one value at a time leaves, whatever `settings`:
// - Report / NoResult: ZOLT$ with the last value (as it was when no value is run), the
//   report in ZOLT.OUT and, when the runs write one, the last run's trace in ZOLT.TST;
// - NoEsalColumn: the first value's ZOLT$ and its results in ZOLT.OUT;
// - Failed: ZOLT$ with the value that failed, ZOLT.OUT as before the sweep; the message
//   names the swept value and why;
// - Refused: both files untouched. The input is refused for CrackingMode 1 (whose rows the
//   search cannot read) and when the ZOLT$ of some value would be larger than the engine
//   reads ("ZOLT$: written for each value it would pass 4 MB; shorten the project name");
// - Cancelled: ZOLT$ and ZOLT.OUT as before the sweep, `*input` too.
// ZOLT.OUT (and ZOLT$ when cancelled) is put back only while it is still the file this
// sweep left (common::StampOf): results that another run wrote meanwhile stay.
SweepOutcome RunSweep(const SweepRequest& request, const EngineRunSettings& settings,
                      models::EngineInput* input,
                      const std::function<void(int ended, int total)>& progress,
                      const std::function<void()>& waiting = {},
                      const std::function<bool()>& cancelled = {});

}  // namespace multrex
