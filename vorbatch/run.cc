// A design through the engine in memory, exactly as the screens' analysis run prepares it.
#include "vorbatch/run.h"

#include <filesystem>

#include "common/number_text.h"
#include "models/design_files.h"
#include "models/engine_analysis.h"

namespace vorbatch {
namespace {

constexpr const char* EngineInputName = "ZOLT$";

// The engine names the line of its input; a design file lacks the first line of group 1, so
// the same value is one line earlier there. "ZOLT$, line 15: ..." becomes "NAME, line 14:".
std::string DesignMessage(const std::string& engineMessage, const std::string& fileName) {
  const std::string prefix = std::string(EngineInputName) + ", line ";
  if (engineMessage.rfind(prefix, 0) != 0) {
    return fileName + ": " + engineMessage;
  }
  size_t used = 0;
  const double line = common::TextToNumber(engineMessage.substr(prefix.size()), &used);
  const std::string rest = engineMessage.substr(prefix.size() + used);
  if (used == 0 || line < 2.0) {
    return fileName + ": " + engineMessage;
  }
  return fileName + ", line " + std::to_string(static_cast<long long>(line) - 1) + rest;
}

}  // namespace

int CrackingModeOf(Mode mode) {
  return mode == Mode::Longitudinal ? models::LongitudinalCracking : models::TransverseCracking;
}

bool ReadDesign(std::string_view text, const std::string& fileName, models::EngineInput* design,
                std::string* error) {
  models::EngineInput read = models::StartUpInput();
  if (!models::ReadDesignFile(text, fileName, &read, error)) {
    return false;
  }
  *design = read;
  return true;
}

bool AnalyseDesign(const models::EngineInput& design, const std::string& fileName, Mode mode,
                   std::string* results, std::string* error) {
  // Through the text of "ZOLT$" and the engine's own reader, so that the run gets what the
  // engine program would (the project name cut to its width, the standard axle, ...).
  const std::string input = models::AnalysisInputText(
      design, models::StartUpEquivalencyFactor(design), CrackingModeOf(mode));
  models::EngineInput run;
  std::string engineError;
  if (!engine::ReadCheckedInput(input, EngineInputName, &run, &engineError)) {
    *error = DesignMessage(engineError, fileName);
    return false;
  }
  engine::SilentEcho echo;
  std::string text;
  engine::RunAnalysis(run, &text, nullptr, echo);
  *results = std::move(text);
  return true;
}

bool AnalyseDesignText(std::string_view text, const std::string& fileName, Mode mode,
                       std::string* results, std::string* error) {
  models::EngineInput design;
  return ReadDesign(text, fileName, &design, error) &&
         AnalyseDesign(design, fileName, mode, results, error);
}

std::string ResultsFileName(const std::string& path) {
  std::string name = std::filesystem::path(path).filename().string();
  const size_t point = name.rfind('.');
  if (point != std::string::npos && point > 0) {
    name.resize(point);
  }
  for (char& c : name) {
    if (c >= 'a' && c <= 'z') {
      c = static_cast<char>(c - 'a' + 'A');
    }
  }
  return name + ".OUT";
}

}  // namespace vorbatch
