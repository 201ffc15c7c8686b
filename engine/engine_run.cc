// The engine program: input file in, results files out, nothing half-written.
#include "engine/engine_run.h"

#include <ctime>
#include <filesystem>
#include <optional>
#include <streambuf>
#include <string_view>

#include "common/file_io.h"
#include "models/engine_analysis.h"
#include "models/engine_input.h"

namespace engine {
namespace {

std::string PathIn(const std::string& folder, const char* name) {
  return (std::filesystem::path(folder) / name).string();
}

std::string CannotRead(const common::FileError& error) {
  if (error.NotFound) {
    return std::string(InputFileName) + ": file not found";
  }
  return std::string(InputFileName) + ": the file cannot be read (" + error.Reason + ")";
}

std::string CannotWrite(const char* name, const common::FileError& error) {
  return std::string(name) + ": the file cannot be written (" + error.Reason + ")";
}

// The trace lines go through a stream straight into the trace's temporary file, so a trace
// of tens of megabytes is never held. Once a write has failed the stream goes bad and the
// failure is reported when the file is finished.
class ReplacingFileBuffer : public std::streambuf {
 public:
  explicit ReplacingFileBuffer(common::ReplacingFile& file) : file_(file) {}

 protected:
  std::streamsize xsputn(const char* text, std::streamsize count) override {
    return file_.Write(std::string_view(text, static_cast<size_t>(count))) ? count : 0;
  }
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) {
      return traits_type::not_eof(c);
    }
    const char one = traits_type::to_char_type(c);
    return file_.Write(std::string_view(&one, 1)) ? c : traits_type::eof();
  }

 private:
  common::ReplacingFile& file_;
};

}  // namespace

int RunEngine(const std::string& folder, Echo& echo, std::ostream& errors) {
  // A second run in the same folder waits here until the first has ended, so that two runs
  // never mix their files; the lock goes with the input file when the run ends.
  common::InputFile inputFile;
  common::FileError fileError;
  std::string text;
  // The wait is shown, as the run may seem to hang otherwise (zolto shows no lines).
  const auto waiting = [&echo] {
    echo.ShowLine(" Waiting for another run in this folder");
    echo.Flush();
  };
  if (!inputFile.Open(PathIn(folder, InputFileName), &fileError) ||
      !inputFile.Lock(&fileError, waiting) ||
      !inputFile.ReadAll(&text, common::MaxWholeFileBytes, &fileError)) {
    errors << CannotRead(fileError) << '\n';
    return 1;
  }
  std::string error;
  models::EngineInput input;
  if (!ReadCheckedInput(text, InputFileName, &input, &error)) {
    errors << error << '\n';
    return 1;
  }

  // Holding the lock, this run may clear what a killed run left behind.
  const std::string resultsPath = PathIn(folder, ResultsFileName);
  const std::string tracePath = PathIn(folder, TraceFileName);
  common::RemoveStaleTemporaries(resultsPath, common::ProgramStartTime());
  common::RemoveStaleTemporaries(tracePath, common::ProgramStartTime());

  // Both outputs are opened before the analysis, so a target that may not be replaced stops
  // the run before its work, and both are finished before either is renamed: a failure at
  // any point leaves the old "ZOLT.OUT" and "ZOLT.TST" as they were.
  common::ReplacingFile resultsFile;
  if (!resultsFile.Open(resultsPath, &fileError)) {
    errors << CannotWrite(ResultsFileName, fileError) << '\n';
    return 1;
  }
  common::ReplacingFile traceFile;
  std::optional<ReplacingFileBuffer> traceBuffer;
  std::optional<std::ostream> traceStream;
  if (input.TraceFlag == 1) {
    if (!traceFile.Open(tracePath, &fileError)) {
      errors << CannotWrite(TraceFileName, fileError) << '\n';
      return 1;
    }
    traceBuffer.emplace(traceFile);
    traceStream.emplace(&*traceBuffer);
  }

  std::string results;
  RunAnalysis(input, &results, traceStream ? &*traceStream : nullptr, echo);
  resultsFile.Write(results);

  if (!echo.Flush()) {
    errors << "standard output: write error\n";
    return 1;
  }
  if (traceStream && !traceFile.Finish(&fileError)) {
    errors << CannotWrite(TraceFileName, fileError) << '\n';
    return 1;
  }
  if (!resultsFile.Finish(&fileError)) {
    errors << CannotWrite(ResultsFileName, fileError) << '\n';
    return 1;
  }
  if (traceStream && !traceFile.Commit(&fileError)) {
    errors << CannotWrite(TraceFileName, fileError) << '\n';
    return 1;
  }
  if (!resultsFile.Commit(&fileError)) {
    errors << CannotWrite(ResultsFileName, fileError) << '\n';
    return 1;
  }
  return 0;
}

}  // namespace engine
