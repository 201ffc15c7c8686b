// The sweep and the Monte Carlo study of one design: the runs in blocks on the worker
// threads, their results taken in run order for the rows, the tallies and the progress bar.
#include "vorbatch/studies.h"

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "common/file_io.h"
#include "common/number_text.h"
#include "vorbatch/csv.h"
#include "vorbatch/interrupt.h"
#include "vorbatch/jobs.h"
#include "vorbatch/output_files.h"
#include "vorbatch/progress.h"
#include "vorbatch/run.h"
#include "vorbatch/tornado.h"

namespace vorbatch {
namespace {

// Runs are worked on in blocks of this many, so that what the runs give is held for one
// block at a time whatever their number.
constexpr size_t BlockRuns = 4096;

int JobsOf(int jobs) { return jobs > 0 ? jobs : AvailableCpus(); }

std::string ValueText(float value) { return common::Trim(common::NumberText(value)); }

bool LoadDesign(const std::string& path, models::EngineInput* design, std::string* error) {
  std::string text;
  common::FileError fileError;
  if (!common::ReadWholeFile(path, &text, &fileError)) {
    *error = fileError.NotFound ? path + ": file not found"
                                : path + ": the file cannot be read (" + fileError.Reason + ")";
    return false;
  }
  return ReadDesign(text, path, design, error);
}

// Why varying `input` cannot change what the study shows of `design`, or nothing when it can:
// the dowels of undoweled joints, the base of a one-layer slab, and for reliability (whose
// table is of slab case 1) an input of another slab case.
std::string NoEffectReason(const models::EngineInput& design, const models::InputRef& input,
                           bool caseOneOnly) {
  using models::DesignInput;
  if (input.Input == DesignInput::DowelDiameter && design.Doweled == 0) {
    return "the design's joints are undoweled";
  }
  if ((input.Input == DesignInput::BaseThickness || input.Input == DesignInput::BaseModulus) &&
      design.LayerSystem == 1) {
    return "the design is a one-layer system";
  }
  if (caseOneOnly && input.SlabCase > 1) {
    return "the table shows slab case 1 only";
  }
  return "";
}

// One line on `err` for each varied input that has no effect on the study of `path`.
template <typename Item>
void WarnOfNoEffect(const std::string& prefix, const std::string& path,
                    const models::EngineInput& design, const std::vector<Item>& items,
                    bool caseOneOnly, std::ostream& err) {
  for (const Item& item : items) {
    const std::string reason = NoEffectReason(design, item.Input, caseOneOnly);
    if (!reason.empty()) {
      err << prefix << models::InputName(item.Input) << " has no effect on " << path << ": "
          << reason << '\n';
    }
  }
}

// Every input named must be one of the design's slab cases.
template <typename Item>
bool CasesExist(const std::string& prefix, const std::string& path,
                const models::EngineInput& design, const std::vector<Item>& items,
                std::string* error) {
  for (const Item& item : items) {
    if (item.Input.SlabCase > design.SlabCaseCount) {
      *error = prefix + path + " has " + std::to_string(design.SlabCaseCount) + " slab case" +
               (design.SlabCaseCount == 1 ? "" : "s") + "; " + models::InputName(item.Input) +
               " names slab case " + std::to_string(item.Input.SlabCase);
      return false;
    }
  }
  return true;
}

bool OpenOutput(const std::string& prefix, const std::string& path,
                std::unique_ptr<common::ReplacingFile>* file, std::string* error) {
  if (path.empty()) {
    return true;
  }
  *file = std::make_unique<common::ReplacingFile>();
  common::FileError fileError;
  if (!(*file)->Open(path, &fileError)) {
    *error = prefix + CannotWrite(path, fileError);
    return false;
  }
  return true;
}

bool CommitOutput(const std::string& prefix, const std::string& path,
                  std::unique_ptr<common::ReplacingFile>& file, std::ostream& err) {
  common::FileError fileError;
  if (file && !file->Commit(&fileError)) {
    err << prefix << CannotWrite(path, fileError) << '\n';
    return false;
  }
  return true;
}

// The outputs given (empty names are not asked for) checked against the design file.
bool CheckStudyOutputs(const std::string& prefix, const std::string& design,
                       const std::vector<NamedFile>& outputs, std::string* error) {
  std::vector<NamedFile> given;
  for (const NamedFile& output : outputs) {
    if (!output.Path.empty()) {
      given.push_back(output);
    }
  }
  if (!CheckOutputs({{"the design file", design}}, given, error)) {
    *error = prefix + *error;
    return false;
  }
  return true;
}

// What one run gave, kept until it is taken in run order.
struct RunOutcome {
  bool Ok = false;
  std::string Error;
  std::vector<std::string> Warnings;
  ResultsRows Rows;
};

// One run: `design` with `values` set for `inputs`, analysed in `mode`, its rows read.
void AnalyseRun(const models::EngineInput& design, const std::string& path,
                const std::vector<models::InputRef>& inputs, const std::vector<float>& values,
                Mode mode, RunOutcome* outcome) {
  models::EngineInput run = design;
  for (size_t j = 0; j < inputs.size(); ++j) {
    models::SetInputValue(&run, inputs[j], values[j]);
  }
  std::string results;
  if (!AnalyseDesign(run, path, mode, &results, &outcome->Error)) {
    return;
  }
  // The rows reader's warnings name lines of a results file this run never writes, and most
  // are of columns no study reads (the damage, the ESALs): the study says what it uses below.
  std::vector<std::string> readerWarnings;
  if (!ReadResultsRows(results, ResultsFileName(path), &outcome->Rows, &readerWarnings,
                       &outcome->Error)) {
    return;
  }
  outcome->Ok = true;
}

// One line for a run whose values used by the study printed as asterisks (the reader leaves
// such a cell empty): which slab case, which distress, how many of its cells.
void WarnOfStarredCells(const ResultsRows& rows, int cases, bool everyYear, RunOutcome* outcome) {
  static const char* const Names[] = {"cracked slabs", "faulting", "spalling", "PSR"};
  const size_t distresses = everyYear ? 2 : std::size(Names);
  for (int c = 1; c <= cases; ++c) {
    std::vector<size_t> starred(distresses, 0);
    const YearRow* last = nullptr;
    for (const YearRow& row : rows.YearRows) {
      if (row.SlabCase != c) {
        continue;
      }
      last = &row;
      if (everyYear) {
        starred[0] += row.Cracked.empty() ? 1 : 0;
        starred[1] += row.Faulting.empty() ? 1 : 0;
      }
    }
    if (!everyYear && last != nullptr) {
      const std::string* cells[] = {&last->Cracked, &last->Faulting, &last->Spalling, &last->Psr};
      for (size_t d = 0; d < distresses; ++d) {
        starred[d] = cells[d]->empty() ? 1 : 0;
      }
    }
    std::string which;
    for (size_t d = 0; d < distresses; ++d) {
      if (starred[d] > 0) {
        which += (which.empty() ? "" : ", ") + std::string(Names[d]);
        if (everyYear) {
          which += " (" + std::to_string(starred[d]) + (starred[d] == 1 ? " year)" : " years)");
        }
      }
    }
    if (!which.empty()) {
      outcome->Warnings.push_back(
          "slab case " + std::to_string(c) + ": a value too wide to print (asterisks) in the " +
          (everyYear ? "" : "end-of-life ") + which + "; " +
          (everyYear ? "such a value ranks above every other" : "the cell is left empty"));
    }
  }
}

// The end of life of every slab case: the last year row of each.
std::vector<EndOfLife> EndsOf(const ResultsRows& rows, int cases) {
  std::vector<EndOfLife> ends(static_cast<size_t>(cases));
  for (const YearRow& row : rows.YearRows) {
    if (row.SlabCase >= 1 && row.SlabCase <= cases) {
      ends[static_cast<size_t>(row.SlabCase - 1)] = {row.Cracked, row.Faulting, row.Spalling,
                                                     row.Psr};
    }
  }
  return ends;
}

// "run 12 (SlabThickness=9, SlabLength=180)", runs counted from 1.
std::string RunLabel(size_t run, const std::vector<models::InputRef>& inputs,
                     const std::vector<float>& values) {
  std::string label = "run " + std::to_string(run + 1) + " (";
  for (size_t j = 0; j < inputs.size(); ++j) {
    label += (j == 0 ? "" : ", ") + models::InputName(inputs[j]) + "=" + ValueText(values[j]);
  }
  return label + ")";
}

// Runs `count` runs in blocks: `prepare(first, n)` on the calling thread before each block,
// `work(run, outcome)` on the workers, `take(run, outcome)` on the calling thread in run order.
// False when a signal stopped the runs (RunInOrder).
[[nodiscard]] bool RunBlocks(size_t count, int jobs,
                             const std::function<void(size_t, size_t)>& prepare,
                             const std::function<void(size_t, RunOutcome*)>& work,
                             const std::function<void(size_t, RunOutcome*)>& take) {
  std::vector<RunOutcome> outcomes;
  for (size_t first = 0; first < count; first += BlockRuns) {
    const size_t n = std::min(BlockRuns, count - first);
    prepare(first, n);
    outcomes.assign(n, RunOutcome{});
    if (!RunInOrder(
            n, jobs, [&](size_t k) { work(first + k, &outcomes[k]); },
            [&](size_t k) {
              take(first + k, &outcomes[k]);
              outcomes[k] = RunOutcome{};
            })) {
      return false;
    }
  }
  return true;
}

// Shows a run's warnings and failure on `err` in the words of `label`; true when it failed.
bool Report(const RunOutcome& outcome, const std::string& prefix, const std::string& label,
            ProgressBar& progress, std::ostream& err) {
  if (outcome.Ok && outcome.Warnings.empty()) {
    return false;
  }
  progress.Clear();
  for (const std::string& warning : outcome.Warnings) {
    err << prefix << label << ": " << warning << '\n';
  }
  if (!outcome.Ok) {
    err << prefix << label << ": " << outcome.Error << '\n';
  }
  return !outcome.Ok;
}

}  // namespace

int SweepDesign(const SweepOptions& options, Streams& streams) {
  const std::string prefix = "vorbatch sweep: ";
  models::EngineInput design;
  std::string error;
  if (!CheckStudyOutputs(prefix, options.Design,
                         {{"the CSV file", options.CsvFile},
                          {"the sensitivity file", options.SensitivityFile},
                          {"the tornado chart", options.TornadoFile}},
                         &error) ||
      !LoadDesign(options.Design, &design, &error) ||
      !CasesExist(prefix, options.Design, design, options.Variations, &error)) {
    streams.Err << error << '\n';
    return 2;
  }
  WarnOfNoEffect(prefix, options.Design, design, options.Variations, false, streams.Err);
  const std::vector<Variation>& variations = options.Variations;
  std::vector<models::InputRef> inputs;
  for (const Variation& v : variations) {
    inputs.push_back(v.Input);
  }
  // The runs: every combination of the grids, or the sample.
  std::vector<std::vector<float>> grid;
  std::vector<std::vector<float>> sample;
  size_t runs = 0;
  if (options.Sample) {
    sample = LatinHypercube(variations, options.SampleRuns, options.Seed);
    runs = options.SampleRuns;
  } else {
    for (const Variation& v : variations) {
      grid.push_back(GridValues(v));
    }
    const std::optional<uint64_t> count = GridRunCount(grid, MaxSweepRuns);
    if (!count) {
      streams.Err << prefix << "the grid holds more than " << MaxSweepRuns
                  << " runs; take larger steps or --sample\n";
      return 2;
    }
    runs = static_cast<size_t>(*count);
  }
  auto valuesOf = [&](size_t run) { return options.Sample ? sample[run] : GridRun(grid, run); };

  std::unique_ptr<common::ReplacingFile> csv, sensitivityFile, tornadoFile;
  if (!OpenOutput(prefix, options.CsvFile, &csv, &error) ||
      !OpenOutput(prefix, options.SensitivityFile, &sensitivityFile, &error) ||
      !OpenOutput(prefix, options.TornadoFile, &tornadoFile, &error)) {
    streams.Err << error << '\n';
    return 2;
  }
  auto write = [&](const std::string& text) {
    if (csv) {
      csv->Write(text);
    } else {
      streams.Out << text;
    }
  };
  const int cases = design.SlabCaseCount;
  const int jobs = JobsOf(options.Jobs);
  const size_t sensitivityRuns = 1 + 2 * variations.size();
  ProgressBar progress(streams.Err, runs + sensitivityRuns, streams.ErrIsTerminal);
  bool failed = false;

  write(SweepHeader(variations, cases) + "\n");
  // Stopped by a signal, the open outputs are removed with their objects, the old files kept.
  bool complete = RunBlocks(
      runs, jobs, [](size_t, size_t) {},
      [&](size_t run, RunOutcome* outcome) {
        AnalyseRun(design, options.Design, inputs, valuesOf(run), options.CrackMode, outcome);
      },
      [&](size_t run, RunOutcome* outcome) {
        const std::vector<float> values = valuesOf(run);
        if (outcome->Ok) {
          WarnOfStarredCells(outcome->Rows, cases, false, outcome);
        }
        failed |= Report(*outcome, prefix, RunLabel(run, inputs, values), progress, streams.Err);
        if (!csv && streams.OutIsTerminal) {
          progress.Clear();
        }
        write(SweepLine(
            values, outcome->Ok ? EndsOf(outcome->Rows, cases) : std::vector<EndOfLife>{}, cases));
        progress.Step();
      });

  // The sensitivity runs: the design itself, then each input low and high alone.
  std::vector<SensitivityPoints> points;
  for (size_t j = 0; j < variations.size(); ++j) {
    points.push_back(
        PointsOf(variations[j], models::InputValue(design, inputs[j]), options.Sample));
  }
  std::vector<std::vector<EndOfLife>> ends(sensitivityRuns);
  complete =
      complete &&
      RunBlocks(
          sensitivityRuns, jobs, [](size_t, size_t) {},
          [&](size_t run, RunOutcome* outcome) {
            if (run == 0) {
              AnalyseRun(design, options.Design, {}, {}, options.CrackMode, outcome);
              return;
            }
            const size_t j = (run - 1) / 2;
            const float value = run % 2 == 1 ? points[j].Low : points[j].High;
            AnalyseRun(design, options.Design, {inputs[j]}, {value}, options.CrackMode, outcome);
          },
          [&](size_t run, RunOutcome* outcome) {
            std::string label = "the design's own values";
            if (run > 0) {
              const size_t j = (run - 1) / 2;
              label = "the sensitivity run at " + models::InputName(inputs[j]) + "=" +
                      ValueText(run % 2 == 1 ? points[j].Low : points[j].High);
            }
            if (outcome->Ok) {
              WarnOfStarredCells(outcome->Rows, cases, false, outcome);
            }
            failed |= Report(*outcome, prefix, label, progress, streams.Err);
            ends[run] = outcome->Ok ? EndsOf(outcome->Rows, cases) : std::vector<EndOfLife>{};
            progress.Step();
          });
  if (!complete) {
    return StopInterrupted(&progress, streams.Err);
  }
  progress.Finish();

  std::vector<SensitivityRow> rows;
  for (size_t j = 0; j < variations.size(); ++j) {
    SensitivityRow row;
    row.Input = models::InputName(inputs[j]);
    row.Points = points[j];
    // An input of one slab case moves that case; one of the whole design is judged on case 1.
    const size_t c = static_cast<size_t>(inputs[j].SlabCase - 1);
    auto endOf = [&](size_t run) { return c < ends[run].size() ? ends[run][c] : EndOfLife{}; };
    row.BaseEnd = endOf(0);
    row.LowEnd = endOf(1 + 2 * j);
    row.HighEnd = endOf(2 + 2 * j);
    ComputeIndices(options.Limits, &row);
    rows.push_back(row);
  }
  streams.Out.flush();
  streams.Err << SensitivityText(rows, options.Limits, options.Sample);
  if (sensitivityFile) {
    sensitivityFile->Write(SensitivityCsv(rows, options.Limits));
  }
  bool written = true;
  if (tornadoFile) {
    std::string png;
    if (TornadoPng(rows, &png, &error)) {
      tornadoFile->Write(png);
    } else {
      // Nothing replaces the old file.
      streams.Err << prefix << options.TornadoFile << ": the chart cannot be drawn (" << error
                  << ")\n";
      tornadoFile.reset();
      written = false;
    }
  }
  written &= CommitOutput(prefix, options.CsvFile, csv, streams.Err);
  written &= CommitOutput(prefix, options.SensitivityFile, sensitivityFile, streams.Err);
  written &= CommitOutput(prefix, options.TornadoFile, tornadoFile, streams.Err);
  if (!csv && !streams.Out) {
    streams.Err << prefix << "standard output: write error\n";
    written = false;
  }
  return failed || !written ? 1 : 0;
}

int FindReliability(const ReliabilityOptions& options, Streams& streams) {
  const std::string prefix = "vorbatch reliability: ";
  models::EngineInput design;
  std::string error;
  if (!CheckStudyOutputs(prefix, options.Design, {{"the CSV file", options.CsvFile}}, &error) ||
      !LoadDesign(options.Design, &design, &error) ||
      !CasesExist(prefix, options.Design, design, options.Spreads, &error)) {
    streams.Err << error << '\n';
    return 2;
  }
  WarnOfNoEffect(prefix, options.Design, design, options.Spreads, true, streams.Err);
  std::vector<models::InputRef> inputs;
  std::vector<float> means;
  for (const Spread& spread : options.Spreads) {
    inputs.push_back(spread.Input);
    means.push_back(models::InputValue(design, spread.Input));
    const models::InputBounds bounds = models::AnalysisBounds(spread.Input.Input);
    if (spread.Value > 0.0 && (means.back() < bounds.Min || means.back() > bounds.Max)) {
      streams.Err << prefix << options.Design << ": " << models::InputName(spread.Input) << " is "
                  << ValueText(means.back()) << ", outside " << ValueText(bounds.Min) << " to "
                  << ValueText(bounds.Max) << ", the bounds the draws are kept within\n";
      return 2;
    }
  }
  std::unique_ptr<common::ReplacingFile> csv;
  if (!OpenOutput(prefix, options.CsvFile, &csv, &error)) {
    streams.Err << error << '\n';
    return 2;
  }
  ReliabilityLimits limits = options.Limits;
  ReliabilityTally tally(limits);
  // One generator stepped through the runs in order on this thread: run k takes draws
  // k x inputs onward, whichever thread analyses it.
  std::mt19937_64 generator(options.Seed);
  std::vector<std::vector<float>> draws;
  ProgressBar progress(streams.Err, options.Runs, streams.ErrIsTerminal && options.Runs > 1);
  bool failed = false;
  const bool complete = RunBlocks(
      options.Runs, JobsOf(options.Jobs),
      [&](size_t, size_t n) {
        draws.resize(n);
        for (std::vector<float>& run : draws) {
          run = DrawRun(options.Spreads, means, generator);
        }
      },
      [&](size_t run, RunOutcome* outcome) {
        AnalyseRun(design, options.Design, inputs, draws[run % BlockRuns], options.CrackMode,
                   outcome);
      },
      [&](size_t run, RunOutcome* outcome) {
        if (outcome->Ok) {
          WarnOfStarredCells(outcome->Rows, 1, true, outcome);
        }
        failed |= Report(*outcome, prefix, RunLabel(run, inputs, draws[run % BlockRuns]), progress,
                         streams.Err);
        if (outcome->Ok) {
          RunYears years;
          for (const YearRow& row : outcome->Rows.YearRows) {
            if (row.SlabCase == 1) {
              years.Year.push_back(row.Year);
              years.Cracked.push_back(row.Cracked);
              years.Faulting.push_back(row.Faulting);
            }
          }
          tally.Add(years);
        }
        progress.Step();
      });
  if (!complete) {
    return StopInterrupted(&progress, streams.Err);
  }
  progress.Finish();
  if (failed) {
    streams.Err << prefix << "no table: the percentiles need every run\n";
    return 1;
  }
  const ReliabilityTable table = tally.Table();
  streams.Out << ReliabilityText(table, limits);
  streams.Out.flush();
  bool written = true;
  if (csv) {
    csv->Write(ReliabilityCsv(table, limits));
    written = CommitOutput(prefix, options.CsvFile, csv, streams.Err);
  }
  if (!streams.Out) {
    streams.Err << prefix << "standard output: write error\n";
    written = false;
  }
  return written ? 0 : 1;
}

int SweepEntry(const std::vector<std::string>& arguments, Streams& streams) {
  SweepOptions options;
  bool help = false;
  std::string error;
  const std::string helpText = SweepHelpText();
  if (!ParseSweepOptions(arguments, &options, &help, &error)) {
    return UsageError("sweep", helpText, error, streams);
  }
  return help ? ShowHelp(helpText, streams) : SweepDesign(options, streams);
}

int ReliabilityEntry(const std::vector<std::string>& arguments, Streams& streams) {
  ReliabilityOptions options;
  bool help = false;
  std::string error;
  const std::string helpText = ReliabilityHelpText();
  if (!ParseReliabilityOptions(arguments, &options, &help, &error)) {
    return UsageError("reliability", helpText, error, streams);
  }
  return help ? ShowHelp(helpText, streams) : FindReliability(options, streams);
}

}  // namespace vorbatch
