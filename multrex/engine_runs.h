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

// Runs at once that suit this machine: as many as it has cores, 1..MaxJobs.
int DefaultJobs();

// The hidden folder that holds this process's scratch folders, in the current folder:
// ".multrex-" and the process id.
std::string ScratchFolderName();

// Runs the engine once for each text of `inputs` (the engine input of each swept value, in
// sweep order) and hands each result to `take` in sweep order, with its index; when `take`
// returns false, runs still going are ended and no later result is handed over. `ended` is
// told the number of runs that have ended so far whenever one more has (in any order).
// A run that cannot be started, fails or writes no results file gives a result that is not
// Ok. The hidden folder is removed before the return, also when `take` stops the runs, and
// no child is left running. Returns false with `*error` only when the hidden folder cannot
// be made; nothing has run then.
bool RunEngines(const std::vector<std::string>& inputs, const EngineRunSettings& settings,
                const std::function<bool(size_t, EngineRunResult&)>& take,
                const std::function<void(int)>& ended, std::string* error);

// Makes a signal that ends the program first end the engine runs and remove the hidden
// folder, before the console puts the terminal back (toolkit::SetSignalCleanup). Call once
// at start-up.
void InstallSignalCleanup();

}  // namespace multrex
