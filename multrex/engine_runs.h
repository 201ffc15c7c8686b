// The runs of the range-mode engine for the values of one sweep: one at a time in the
// current folder, or several at once, each in a scratch folder of its own inside one
// hidden folder of the current folder. The engine starts without a shell, with no
// arguments, its input empty and its screen output dropped.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace multrex {

constexpr const char* InputFileName = "ZOLT$";
constexpr const char* ResultsFileName = "ZOLT.OUT";
constexpr const char* TraceFileName = "ZOLT.TST";
constexpr const char* EngineProgramName = "zolto";
constexpr int MaxJobs = 64;  // engine runs at once, at most

// What one run of the engine gave.
struct EngineRunResult {
  bool Ok = false;      // it ended with status 0 and wrote a new results file
  std::string Results;  // the results text, when Ok
  std::string Failure;  // otherwise one line saying why ("zolto: ZOLT$, line 9: ...")
};

struct EngineRunSettings {
  std::string EnginePath;  // the engine program to run (ProgramPath of "zolto")
  // Runs at once, 1..MaxJobs, each in its own scratch folder; 0 runs one value at a time in
  // the current folder, where each run's ZOLT$ and ZOLT.OUT are written and stay.
  int Jobs = 0;
};

// Runs at once that suit this machine: as many as the processors this program may run on
// (its CPU affinity), 1..MaxJobs.
int DefaultJobs();

// The hidden scratch folders of the runs in the current folder are named ".multrex-" and six
// characters (mkdtemp). Each holds the file ScratchLockName, locked for as long as the
// sweep that made it runs: a folder whose lock can be taken has no owner any more.
constexpr const char* ScratchFolderPrefix = ".multrex-";
constexpr const char* ScratchLockName = "live.lock";

// Removes the scratch folders of the current folder whose owner is gone: folders named as
// above (not links), owned by this user, that hold the lock file as a regular file whose
// lock this process can take. Anything else of such a name, a user's folder among them, is
// left. Returns how many were removed.
int RemoveDeadScratchFolders();

// What RunEngines calls back.
struct EngineRunCalls {
  // The engine input text of value `index`, asked for as its run starts, so that no more
  // than the inputs of the runs going are held.
  std::function<std::string(size_t index)> InputOf;
  // Takes the result of value `index`, in sweep order; false ends the runs still going and
  // no later result is handed over.
  std::function<bool(size_t index, EngineRunResult& result)> Take;
  // Told the number of runs that have ended so far whenever one more has (in any order).
  std::function<void(int ended)> Ended;
  // Asked about every tenth of a second while runs go (may be empty): true ends every run
  // at once, waits for them and hands over no further result.
  std::function<bool()> Cancelled;
};

enum class RunsEnd {
  Done,       // every result was handed over, or Take stopped the runs
  Cancelled,  // Cancelled said so
  NoScratch,  // the scratch folder could not be made; nothing has run
};

// Runs the engine once for each of the `count` values of a sweep, as `settings` says. Each
// run is tied to this process: it is killed when this process ends, also by SIGKILL. A run
// that cannot be started, fails or writes no results file gives a result that is not Ok.
// With runs in scratch folders (Jobs > 0), the dead scratch folders of others are removed
// first (RemoveDeadScratchFolders), this run's own folder is made anew and removed before
// the return, whatever the end; and, unless cancelled, the trace file (ZOLT.TST) that the
// last run handed to Take wrote, when it wrote one, replaces ZOLT.TST of the current folder,
// as a run there would have left it. No child is left running. NoScratch comes with `*error`.
RunsEnd RunEngines(size_t count, const EngineRunSettings& settings, const EngineRunCalls& calls,
                   std::string* error);

// Makes a signal that ends the program first end the engine runs and remove the hidden
// folder, before the console puts the terminal back (toolkit::SetSignalCleanup). Call once
// at start-up.
void InstallSignalCleanup();

}  // namespace multrex
