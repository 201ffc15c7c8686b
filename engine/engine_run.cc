// The engine program: input file in, results files out, nothing half-written.
#include "engine/engine_run.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/driver.h"
#include "engine/engine_input.h"
#include "engine/input_check.h"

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

// Writes `contents` to `name` in `folder` through a temporary file renamed over the old one;
// on failure removes the temporary file and leaves the old one as it was.
bool WriteOutput(const std::string& folder, const char* name, const std::string& contents,
                 std::string* error) {
  const std::string path = PathIn(folder, name);
  const std::string temporary = path + ".new";
  bool written = false;
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (out) {
      out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
      out.close();
      written = !out.fail();
    }
  }
  std::error_code code;
  if (written) {
    std::filesystem::rename(temporary, path, code);
    written = !code;
  }
  if (!written) {
    std::filesystem::remove(temporary, code);
    *error = std::string(name) + ": the file cannot be written";
  }
  return written;
}

}  // namespace

int RunEngine(const std::string& folder, Echo& echo, std::ostream& errors) {
  std::string text;
  std::string error;
  EngineInput input;
  InputLines lines;
  if (!ReadInputText(PathIn(folder, InputFileName), &text, &error) ||
      !ReadEngineInputText(text, InputFileName, &input, &lines, &error) ||
      !CheckEngineInput(input, lines, InputFileName, &error)) {
    errors << error << '\n';
    return 1;
  }
  std::string results;
  std::string trace;
  if (input.CrackingMode == 1) {
    RunLongitudinalAnalysis(input, &results, &trace, echo);
  } else {
    RunTransverseAnalysis(input, &results, echo);
  }
  if (!WriteOutput(folder, ResultsFileName, results, &error) ||
      (input.TraceFlag == 1 && !WriteOutput(folder, TraceFileName, trace, &error))) {
    errors << error << '\n';
    return 1;
  }
  return 0;
}

}  // namespace engine
