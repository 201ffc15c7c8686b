// The engine program: input file in, results files out, nothing half-written.
#include "engine/engine_run.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <system_error>

#include "engine/driver.h"
#include "engine/input_check.h"
#include "models/engine_input.h"

namespace engine {
namespace {

std::string PathIn(const std::string& folder, const char* name) {
  return (std::filesystem::path(folder) / name).string();
}

bool ReadInputText(const std::string& path, std::string* text, std::string* error) {
  std::error_code code;
  if (!std::filesystem::exists(path, code)) {
    *error = std::string(InputFileName) + ": file not found";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  std::ostringstream contents;
  if (in) {
    contents << in.rdbuf();
  }
  if (!in || std::filesystem::is_directory(path, code)) {
    *error = std::string(InputFileName) + ": the file cannot be read";
    return false;
  }
  *text = contents.str();
  return true;
}

// An output file written under a temporary name in its folder and renamed over the old
// file only by Commit; if it is not committed the temporary file is removed.
class PendingOutput {
 public:
  PendingOutput(const std::string& folder, const char* name)
      : name_(name),
        path_(PathIn(folder, name)),
        temporary_(path_ + ".new"),
        out_(temporary_, std::ios::binary | std::ios::trunc) {}
  ~PendingOutput() {
    if (!committed_) {
      out_.close();
      std::error_code code;
      std::filesystem::remove(temporary_, code);
    }
  }
  PendingOutput(const PendingOutput&) = delete;
  PendingOutput& operator=(const PendingOutput&) = delete;

  bool IsOpen() const { return out_.is_open(); }
  std::ostream& Stream() { return out_; }

  // Closes the file and renames it over the old one; false with `*error` when that fails.
  bool Commit(std::string* error) {
    out_.close();
    std::error_code code;
    if (!out_.fail()) {
      std::filesystem::rename(temporary_, path_, code);
    }
    committed_ = !out_.fail() && !code;
    if (!committed_) {
      *error = CannotWrite();
    }
    return committed_;
  }

  std::string CannotWrite() const { return name_ + ": the file cannot be written"; }

 private:
  const std::string name_;
  const std::string path_;
  const std::string temporary_;
  std::ofstream out_;
  bool committed_ = false;
};

}  // namespace

int RunEngine(const std::string& folder, Echo& echo, std::ostream& errors) {
  std::string text;
  std::string error;
  models::EngineInput input;
  models::InputLines lines;
  if (!ReadInputText(PathIn(folder, InputFileName), &text, &error) ||
      !models::ReadEngineInputText(text, InputFileName, &input, &lines, &error) ||
      !CheckEngineInput(input, lines, InputFileName, &error)) {
    errors << error << '\n';
    return 1;
  }
  // The trace file can grow large, so its lines go straight to its temporary file.
  std::unique_ptr<PendingOutput> trace;
  if (input.TraceFlag == 1) {
    trace = std::make_unique<PendingOutput>(folder, TraceFileName);
    if (!trace->IsOpen()) {
      errors << trace->CannotWrite() << '\n';
      return 1;
    }
  }
  std::string results;
  if (input.CrackingMode == 1) {
    RunLongitudinalAnalysis(input, &results, trace ? &trace->Stream() : nullptr, echo);
  } else {
    RunTransverseAnalysis(input, &results, echo);
  }
  PendingOutput resultsFile(folder, ResultsFileName);
  resultsFile.Stream() << results;
  if (!resultsFile.Commit(&error) || (trace && !trace->Commit(&error))) {
    errors << error << '\n';
    return 1;
  }
  return 0;
}

}  // namespace engine
