// The sweep: inputs for every value, the runs, the search in each run's results, the files
// left behind, and the lock that keeps other runs in the folder out meanwhile.
#include "multrex/range_sweep.h"

#include <unistd.h>

#include <optional>

#include "common/file_io.h"
#include "common/number_text.h"
#include "multrex/target_esal.h"
#include "multrex/text_files.h"

namespace multrex {
namespace {

// A file as it was before the sweep, and the stamp of the file the sweep left at its name,
// so that a sweep that fails or is cancelled puts back only a file that is still its own.
struct SavedFile {
  bool Exists = false;
  bool Readable = false;
  std::string Text;
  common::FileStamp Left;
};

SavedFile SaveFile(const std::string& path) {
  SavedFile saved;
  // Stamped first: a file replaced while it is read is then not the one stamped, and is
  // never put back over.
  saved.Left = common::StampOf(path);
  std::string error;
  bool notFound = false;
  saved.Readable = ReadTextFile(path, &saved.Text, &error, &notFound);
  saved.Exists = saved.Readable || !notFound;
  return saved;
}

void RestoreFile(const std::string& path, const SavedFile& saved) {
  if (!(common::StampOf(path) == saved.Left)) {
    return;  // another run has written it since
  }
  const SavedFile now = SaveFile(path);
  if (now.Exists == saved.Exists && now.Text == saved.Text) {
    return;
  }
  std::string error;
  if (!saved.Exists) {
    unlink(path.c_str());
  } else if (saved.Readable) {
    ReplaceTextFile(path, saved.Text, &error);
  }
}

std::string ValueName(int parameter, float value) {
  // NumberText brings the blank after the equals sign: 8 gives "Slab Thickness = 8".
  return std::string(SweptParameters[parameter - 1].ReportName) + " =" + common::NumberText(value);
}

// The lock of the file ZOLT$ names, held from the start of a sweep until its report is in
// place, and passed on to each ZOLT$ the sweep renames in.
class InputLock {
 public:
  // Waits for and takes the lock of the ZOLT$ there is; none is needed when there is none.
  // False with `*error` when it cannot be locked, or with `*gaveUp` when `cancelled` ended
  // the wait.
  bool Take(const std::function<void()>& waiting, const std::function<bool()>& cancelled,
            bool* gaveUp, std::string* error) {
    common::FileError fileError;
    if (!first_.Open(InputFileName, &fileError)) {
      if (fileError.NotFound) {
        return true;
      }
      *error = std::string(InputFileName) + ": " + fileError.Reason;
      return false;
    }
    std::function<bool()> cancel;
    if (cancelled) {
      cancel = [&] { return *gaveUp = cancelled(); };
    }
    if (!first_.Lock(&fileError, waiting, cancel)) {
      *error = std::string(InputFileName) + ": " + fileError.Reason;
      return false;
    }
    return true;
  }

  // Replaces ZOLT$ with `text`, the new file locked before it gets the name.
  bool Replace(const std::string& text, std::string* error) {
    common::ReplacingFile file;
    common::FileError fileError;
    bool written = file.Open(InputFileName, &fileError);
    if (written) {
      file.Write(text);  // a failed write is reported by Commit
      written = file.Commit(&fileError, &replaced_);
    }
    if (!written) {
      *error = "Cannot write " + std::string(InputFileName) + ": " + fileError.Reason;
      return false;
    }
    return true;
  }

 private:
  common::InputFile first_;
  common::FileLock replaced_;
};

// The engine input of each value of a sweep, made when it is asked for.
class ValueInputs {
 public:
  ValueInputs(const SweepRequest& request, const models::EngineInput& input,
              const std::vector<float>& values)
      : request_(request), each_(input), values_(values) {}
  std::string TextOf(size_t index) {
    StoreSweptValue(request_.Parameter, values_[index], &each_);
    return models::EngineInputText(each_);
  }

 private:
  const SweepRequest& request_;
  models::EngineInput each_;
  const std::vector<float>& values_;
};

}  // namespace

SweepOutcome RunSweep(const SweepRequest& request, const EngineRunSettings& settings,
                      models::EngineInput* input,
                      const std::function<void(int ended, int total)>& progress,
                      const std::function<void()>& waiting,
                      const std::function<bool()>& cancelled) {
  SweepOutcome outcome;
  if (input->CrackingMode == 1) {
    outcome.Outcome = SweepOutcome::Kind::Refused;
    // Its rows hold four numbers, which the search for the target cracking cannot read.
    outcome.Message = std::string(InputFileName) +
                      ", line 1: CrackingMode 1 (longitudinal); a range analysis needs 2";
    return outcome;
  }
  const models::EngineInput before = *input;
  models::EngineInput swept = *input;
  swept.DesignLife = SweepDesignLife;
  const std::vector<float> values = SweepValues(request.Range);
  // The engine reads no larger input: a value whose ZOLT$ would pass it stops the sweep
  // before anything is written (print zones can make the text longer than the one read).
  {
    ValueInputs sizes(request, swept, values);
    for (size_t i = 0; i < values.size(); ++i) {
      if (static_cast<int64_t>(sizes.TextOf(i).size()) > common::MaxWholeFileBytes) {
        outcome.Outcome = SweepOutcome::Kind::Refused;
        outcome.Message = std::string(InputFileName) +
                          ": written for each value it would pass 4 MB; shorten the project name";
        return outcome;
      }
    }
  }
  *input = swept;

  const bool inPlace = settings.Jobs <= 0;
  InputLock lock;
  std::string error;
  // One value at a time in the current folder each run takes the lock itself.
  bool gaveUp = false;
  bool waited = false;
  auto waitingFor = [&] {
    waited = true;
    if (waiting) {
      waiting();
    }
  };
  if (!inPlace && !lock.Take(waitingFor, cancelled, &gaveUp, &error)) {
    if (gaveUp) {
      *input = before;
      outcome.Outcome = SweepOutcome::Kind::Cancelled;
      return outcome;
    }
    outcome.Outcome = SweepOutcome::Kind::Failed;
    outcome.Message = error;
    return outcome;
  }
  const int total = static_cast<int>(values.size());
  if (waited) {
    progress(0, total);  // the wait is over
  }
  SavedFile oldResults = SaveFile(ResultsFileName);
  SavedFile oldInput = SaveFile(InputFileName);
  ValueInputs inputs(request, swept, values);
  std::optional<size_t> lastRun;
  std::string stopResults;  // the results of a run without an ESAL column
  bool anyResult = false;
  auto take = [&](size_t index, EngineRunResult& run) {
    const float v = values[index];
    StoreSweptValue(request.Parameter, v, input);
    lastRun = index;
    if (inPlace && run.Ok) {
      oldResults.Left = common::StampOf(ResultsFileName);  // this run's results
    }
    if (!run.Ok) {
      outcome.Outcome = SweepOutcome::Kind::Failed;
      outcome.Message = ValueName(request.Parameter, v) + ": " + run.Failure;
      return false;
    }
    const TargetEsalResult found = TargetEsal(run.Results, request.Target);
    switch (found.Outcome) {
      case TargetEsalResult::Kind::Found:
        outcome.Rows.push_back({v, found.Esal});
        anyResult = true;
        return true;
      case TargetEsalResult::Kind::NotReached:
        outcome.Rows.push_back({v, NoEsalMarker, found.PastInYearOne, found.LargestEsal});
        return true;
      case TargetEsalResult::Kind::NoEsalColumn:
        outcome.Outcome = SweepOutcome::Kind::NoEsalColumn;
        stopResults = std::move(run.Results);
        return false;
      case TargetEsalResult::Kind::Unreadable:
        break;
    }
    outcome.Outcome = SweepOutcome::Kind::Failed;
    outcome.Message = ValueName(request.Parameter, v) + ": " + found.Error;
    return false;
  };
  EngineRunCalls calls;
  calls.InputOf = [&inputs](size_t index) { return inputs.TextOf(index); };
  calls.Take = take;
  calls.Ended = [&](int ended) { progress(ended, total); };
  calls.Cancelled = cancelled;
  const RunsEnd end = RunEngines(values.size(), settings, calls, &error);
  if (inPlace) {
    oldInput.Left = common::StampOf(InputFileName);  // the last value's, written by the sweep
  }
  if (end == RunsEnd::NoScratch) {
    outcome.Outcome = SweepOutcome::Kind::Failed;
    outcome.Message = error;
    return outcome;
  }
  if (end == RunsEnd::Cancelled) {
    RestoreFile(InputFileName, oldInput);
    RestoreFile(ResultsFileName, oldResults);
    *input = before;
    outcome = SweepOutcome();
    outcome.Outcome = SweepOutcome::Kind::Cancelled;
    return outcome;
  }

  // The input of the last value run stays, as a run in the current folder leaves it.
  if (lastRun.has_value()) {
    const std::string text = inputs.TextOf(*lastRun);
    const bool written =
        inPlace ? ReplaceTextFile(InputFileName, text, &error) : lock.Replace(text, &error);
    if (!written) {
      RestoreFile(ResultsFileName, oldResults);
      outcome.Outcome = SweepOutcome::Kind::Failed;
      outcome.Message = error;
      return outcome;
    }
  }
  std::string report;
  switch (outcome.Outcome) {
    case SweepOutcome::Kind::Failed:
      RestoreFile(ResultsFileName, oldResults);
      return outcome;
    case SweepOutcome::Kind::NoEsalColumn:
      report = stopResults;
      break;
    default:
      if (anyResult) {
        report = RangeReportText(request.Parameter, *input, request.Target, outcome.Rows);
      } else {
        outcome.Outcome = SweepOutcome::Kind::NoResult;
        report = NoResultReportText();
      }
      break;
  }
  if (!ReplaceTextFile(ResultsFileName, report, &error)) {
    RestoreFile(ResultsFileName, oldResults);
    outcome.Outcome = SweepOutcome::Kind::Failed;
    outcome.Message = error;
  }
  return outcome;
}

}  // namespace multrex
