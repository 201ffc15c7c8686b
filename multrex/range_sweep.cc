// The sweep: inputs for every value, the runs, the search in each run's results, the files
// left behind.
#include "multrex/range_sweep.h"

#include <unistd.h>

#include <optional>

#include "common/number_text.h"
#include "multrex/target_esal.h"
#include "multrex/text_files.h"

namespace multrex {
namespace {

// The results file as it was before the sweep, so that a failed sweep leaves it so.
struct SavedFile {
  bool Exists = false;
  bool Readable = false;
  std::string Text;
};

SavedFile SaveFile(const std::string& path) {
  SavedFile saved;
  std::string error;
  bool notFound = false;
  saved.Readable = ReadTextFile(path, &saved.Text, &error, &notFound);
  saved.Exists = saved.Readable || !notFound;
  return saved;
}

void RestoreFile(const std::string& path, const SavedFile& saved) {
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
  return std::string(SweptParameters[parameter - 1].ReportName) + " =" + common::NumberText(value);
}

}  // namespace

SweepOutcome RunSweep(const SweepRequest& request, const EngineRunSettings& settings,
                      models::EngineInput* input,
                      const std::function<void(int ended, int total)>& progress) {
  SweepOutcome outcome;
  if (input->CrackingMode == 1) {
    outcome.Outcome = SweepOutcome::Kind::Refused;
    // Its rows hold four numbers, which the search for the target cracking cannot read.
    outcome.Message = std::string(InputFileName) +
                      ", line 1: CrackingMode 1 (longitudinal); a range analysis needs 2";
    return outcome;
  }
  input->DesignLife = SweepDesignLife;
  const std::vector<float> values = SweepValues(request.Range);
  std::vector<std::string> texts;
  texts.reserve(values.size());
  models::EngineInput each = *input;
  for (float v : values) {
    StoreSweptValue(request.Parameter, v, &each);
    texts.push_back(models::EngineInputText(each));
  }

  const SavedFile oldResults = SaveFile(ResultsFileName);
  std::optional<size_t> lastRun;
  std::string stopResults;  // the results of a run without an ESAL column
  bool anyResult = false;
  auto take = [&](size_t index, EngineRunResult& run) {
    const float v = values[index];
    StoreSweptValue(request.Parameter, v, input);
    lastRun = index;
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
  const int total = static_cast<int>(values.size());
  std::string error;
  if (!RunEngines(
          texts, settings, take, [&](int ended) { progress(ended, total); }, &error)) {
    outcome.Outcome = SweepOutcome::Kind::Failed;
    outcome.Message = error;
    return outcome;
  }

  // The input of the last value run stays, as a run in the current folder leaves it.
  if (lastRun.has_value() && !ReplaceTextFile(InputFileName, texts[*lastRun], &error)) {
    RestoreFile(ResultsFileName, oldResults);
    outcome.Outcome = SweepOutcome::Kind::Failed;
    outcome.Message = error;
    return outcome;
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
