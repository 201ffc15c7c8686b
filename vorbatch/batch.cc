// The commands over files: names in, every design on the worker threads, results taken in
// input order for the messages, the CSV file and the progress bar.
#include "vorbatch/batch.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/file_io.h"
#include "vorbatch/csv.h"
#include "vorbatch/interrupt.h"
#include "vorbatch/jobs.h"
#include "vorbatch/output_files.h"
#include "vorbatch/progress.h"
#include "vorbatch/run.h"
#include "vorbatch/thickness.h"

namespace vorbatch {
namespace {

std::string CannotRead(const std::string& path, const common::FileError& error) {
  return error.NotFound ? path + ": file not found"
                        : path + ": the file cannot be read (" + error.Reason + ")";
}

std::string BaseName(const std::string& path) {
  return std::filesystem::path(path).filename().string();
}

int JobsOf(int jobs) { return jobs > 0 ? jobs : AvailableCpus(); }

// The file names of the operands, where "-" stands for the names on `in`, one a line (a
// carriage return before the line feed and empty lines are dropped).
std::vector<std::string> NamesOf(const std::vector<std::string>& operands, std::istream& in) {
  std::vector<std::string> names;
  for (const std::string& operand : operands) {
    if (operand != "-") {
      names.push_back(operand);
      continue;
    }
    std::string line;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') {
        line.pop_back();
      }
      if (!line.empty()) {
        names.push_back(line);
      }
    }
  }
  return names;
}

// What one design gave, kept until it is told in input order: its results file written but
// not yet in place, until the group of files it went to has replaced the old ones.
struct Outcome {
  bool Ok = false;
  std::string Error;
  std::string Csv;
  std::vector<std::string> Warnings;
  std::unique_ptr<common::ReplacingFile> File;
};

}  // namespace

int RunDesigns(const RunOptions& options, Streams& streams) {
  const std::vector<std::string> designs = NamesOf(options.Designs, streams.In);
  if (designs.empty()) {
    streams.Err << "vorbatch run: no design file names on standard input\n";
    return 2;
  }
  // Two designs must never write the same results file: refused before any run.
  std::vector<std::string> outputs;
  outputs.reserve(designs.size());
  std::map<std::string, size_t> seen;
  for (size_t i = 0; i < designs.size(); ++i) {
    outputs.push_back(ResultsFileName(designs[i]));
    const auto [at, added] = seen.emplace(outputs.back(), i);
    if (!added) {
      streams.Err << "vorbatch run: " << designs[at->second] << " and " << designs[i]
                  << " would both be written as " << outputs.back() << "; nothing was run\n";
      return 2;
    }
  }
  // No output may be written over a design or over another output.
  const std::filesystem::path folder(options.OutFolder);
  std::vector<NamedFile> inputs, targets;
  for (size_t i = 0; i < designs.size(); ++i) {
    inputs.push_back({"the design file", designs[i]});
    targets.push_back({"the results file", (folder / outputs[i]).string()});
  }
  if (!options.CsvFile.empty()) {
    targets.push_back({"the CSV file", options.CsvFile});
  }
  std::string clash;
  if (!CheckOutputs(inputs, targets, &clash)) {
    streams.Err << "vorbatch run: " << clash << '\n';
    return 2;
  }
  std::error_code code;
  std::filesystem::create_directories(options.OutFolder, code);
  if (!std::filesystem::is_directory(options.OutFolder, code)) {
    streams.Err << "vorbatch run: " << options.OutFolder << ": the folder cannot be made\n";
    return 2;
  }
  // The CSV file is opened before any work, so a target that may not be replaced stops the
  // batch at once; it replaces its old file only once complete.
  std::unique_ptr<common::ReplacingFile> csv;
  common::FileError fileError;
  if (!options.CsvFile.empty()) {
    csv = std::make_unique<common::ReplacingFile>();
    if (!csv->Open(options.CsvFile, &fileError)) {
      streams.Err << "vorbatch run: " << CannotWrite(options.CsvFile, fileError) << '\n';
      return 2;
    }
    csv->Write(std::string(YearRowsHeader) + "\n");
  }

  std::vector<Outcome> outcomes(designs.size());
  auto work = [&](size_t i) {
    Outcome& outcome = outcomes[i];
    std::string text;
    common::FileError error;
    if (!common::ReadWholeFile(designs[i], &text, &error)) {
      outcome.Error = CannotRead(designs[i], error);
      return;
    }
    std::string results;
    if (!AnalyseDesignText(text, designs[i], options.CrackMode, &results, &outcome.Error)) {
      return;
    }
    const std::string path = (folder / outputs[i]).string();
    auto file = std::make_unique<common::ReplacingFile>();
    bool written = file->Open(path, &error);
    if (written) {
      file->Write(results);  // a failed write is told by Close
      written = file->Close(&error);
    }
    if (!written) {
      outcome.Error = CannotWrite(path, error);
      return;
    }
    outcome.File = std::move(file);
    if (csv) {
      ResultsRows rows;
      if (!ReadResultsRows(results, path, &rows, &outcome.Warnings, &outcome.Error)) {
        return;
      }
      outcome.Csv = CsvLines(outputs[i], rows);
    }
    outcome.Ok = true;
  };
  ProgressBar progress(streams.Err, designs.size(), streams.ErrIsTerminal && designs.size() > 1);
  bool failed = false;
  auto tell = [&](size_t i) {
    Outcome& outcome = outcomes[i];
    if (!outcome.Warnings.empty() || !outcome.Ok) {
      progress.Clear();
      for (const std::string& warning : outcome.Warnings) {
        streams.Err << warning << '\n';
      }
      if (!outcome.Ok) {
        streams.Err << outcome.Error << '\n';
        failed = true;
      }
    }
    if (csv && outcome.Ok) {
      csv->Write(outcome.Csv);
    }
    outcome = Outcome{};
    progress.Step();
  };
  // The results files are synced and renamed into place a few hundred at a time; a design is
  // told (messages, CSV rows, progress) once its file is in place or has failed, in input order.
  std::vector<char> settled(designs.size(), 0);
  size_t told = 0;
  auto tellSettled = [&] {
    for (; told < designs.size() && settled[told] != 0; ++told) {
      tell(told);
    }
  };
  common::ReplacingGroup group([&](size_t i, const common::FileError* error) {
    if (error != nullptr) {
      Outcome& outcome = outcomes[i];
      outcome.Ok = false;
      outcome.Error = CannotWrite((folder / outputs[i]).string(), *error);
      outcome.Warnings.clear();
      outcome.Csv.clear();
    }
    settled[i] = 1;
  });
  auto take = [&](size_t i) {
    if (outcomes[i].File != nullptr) {
      group.Add(std::move(outcomes[i].File), i);
    } else {
      settled[i] = 1;
    }
    tellSettled();
  };
  if (!RunInOrder(designs.size(), JobsOf(options.Jobs), work, take)) {
    // The results files not yet in place and the CSV file are removed, their old files kept.
    return StopInterrupted(&progress, streams.Err);
  }
  group.Commit();
  tellSettled();
  progress.Finish();
  if (csv && !csv->Commit(&fileError)) {
    streams.Err << "vorbatch run: " << CannotWrite(options.CsvFile, fileError) << '\n';
    return 1;
  }
  return failed ? 1 : 0;
}

int ExportRows(const CsvOptions& options, Streams& streams) {
  const std::vector<std::string> files = NamesOf(options.Files, streams.In);
  if (files.empty() && !options.Files.empty()) {
    streams.Err << "vorbatch csv: no results file names on standard input\n";
    return 2;
  }
  bool failed = false;
  bool kindKnown = false;
  bool range = false;
  bool firstObject = true;
  if (options.Json) {
    streams.Out << "[";
  }
  ProgressBar progress(streams.Err, files.size(), streams.ErrIsTerminal && files.size() > 1);
  for (const std::string& path : files) {
    if (InterruptSignal() != 0) {
      return StopInterrupted(&progress, streams.Err);
    }
    std::string text;
    common::FileError fileError;
    std::string error;
    std::vector<std::string> warnings;
    ResultsRows rows;
    if (!common::ReadWholeFile(path, &text, &fileError)) {
      error = CannotRead(path, fileError);
    } else if (ReadResultsRows(text, path, &rows, &warnings, &error)) {
      if (!kindKnown) {
        kindKnown = true;
        range = rows.IsRange;
        if (!options.Json) {
          streams.Out << (range ? RangeRowsHeader : YearRowsHeader) << '\n';
        }
      } else if (rows.IsRange != range) {
        error = path +
                (rows.IsRange ? ": a range report among engine results files"
                              : ": engine results among range reports") +
                "; give each kind in a run of its own";
      }
    }
    if (!warnings.empty() || !error.empty()) {
      progress.Clear();
      for (const std::string& warning : warnings) {
        streams.Err << warning << '\n';
      }
    }
    if (!error.empty()) {
      streams.Err << error << '\n';
      failed = true;
    } else if (options.Json) {
      const std::string objects = JsonObjects(BaseName(path), rows);
      if (!objects.empty()) {
        streams.Out << (firstObject ? "\n" : ",\n") << objects;
        firstObject = false;
      }
    } else {
      streams.Out << CsvLines(BaseName(path), rows);
    }
    progress.Step();
  }
  progress.Finish();
  if (options.Json) {
    streams.Out << (firstObject ? "]\n" : "\n]\n");
  }
  streams.Out.flush();
  if (!streams.Out) {
    streams.Err << "vorbatch csv: standard output: write error\n";
    return 1;
  }
  return failed ? 1 : 0;
}

int FindRequiredThickness(const ThicknessOptions& options, Streams& streams) {
  std::string text;
  common::FileError fileError;
  if (!common::ReadWholeFile(options.Design, &text, &fileError)) {
    streams.Err << CannotRead(options.Design, fileError) << '\n';
    return 1;
  }
  models::EngineInput design;
  std::string error;
  if (!ReadDesign(text, options.Design, &design, &error)) {
    streams.Err << error << '\n';
    return 1;
  }
  if (design.SlabCaseCount != 1) {
    streams.Err << options.Design << ": the design has " << design.SlabCaseCount
                << " slab cases; the thickness search takes a design of one\n";
    return 1;
  }
  const std::vector<float> grid = GridThicknesses(options.From, options.To, options.Step);
  ThicknessLimits limits;
  limits.MaxCracking = options.MaxCracking;
  limits.MaxFaulting = options.MaxFaulting;

  // One trial: slab case 1 at `thickness`, the end of life read from the last year row.
  auto trial = [&](float thickness, TrialValues* values, std::string* message) {
    models::EngineInput run = design;
    run.SlabThickness[1] = thickness;
    std::string results;
    if (!AnalyseDesign(run, options.Design, options.CrackMode, &results, message)) {
      return false;
    }
    ResultsRows rows;
    std::vector<std::string> warnings;
    if (!ReadResultsRows(results, ResultsFileName(options.Design), &rows, &warnings, message)) {
      return false;
    }
    if (rows.YearRows.empty()) {
      *message = options.Design + ": the analysis gave no year rows";
      return false;
    }
    const YearRow& last = rows.YearRows.back();
    *values = TrialValues{last.Cracked, last.Faulting, last.Spalling, last.Psr};
    return true;
  };
  auto runAll = [&](const std::vector<size_t>& indices, std::vector<TrialValues>* values,
                    std::vector<std::string>* errors) {
    // Stopped by a signal, the search goes on over trials not run, and its end is not shown.
    (void)RunInOrder(
        indices.size(), JobsOf(options.Jobs),
        [&](size_t k) { trial(grid[indices[k]], &(*values)[k], &(*errors)[k]); }, [](size_t) {});
  };
  const ThicknessSearch search = FindThickness(grid, limits, trial, runAll);
  if (InterruptSignal() != 0) {
    return StopInterrupted(nullptr, streams.Err);
  }
  streams.Out << ThicknessReport(search, limits);
  streams.Out.flush();
  if (!streams.Out) {
    streams.Err << "vorbatch thickness: standard output: write error\n";
    return 1;
  }
  return search.Required >= 0 ? 0 : 1;
}

}  // namespace vorbatch
