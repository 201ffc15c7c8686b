// What the two analyses share for each slab case: its values, heading, rows and end.
#include "models/driver.h"

#include "models/results_file.h"
#include "models/stress_model.h"

namespace engine {
namespace {

// Takes `line` without a line end and adds the one the results text uses.
void AppendLine(std::string* text, const std::string& line) {
  *text += line;
  *text += ResultsLineEnd;
}

}  // namespace

SlabCase SlabCaseOf(const models::EngineInput& input, int32_t c) {
  SlabCase slabCase;
  slabCase.Number = c;
  // The arrays number slab cases from 1 and leave index 0 unused, so c is used unshifted; a c
  // outside 1..5 would pick the unused element or run past the end.
  slabCase.h = input.SlabThickness[static_cast<size_t>(c)];
  slabCase.L = input.SlabLength[static_cast<size_t>(c)];
  // A length of 180 inches gives 15 feet.
  slabCase.JointSpacingFeet = slabCase.L / 12.0f;
  slabCase.Radius = StiffnessRadius(input, slabCase.h, input.SubgradeModulus);
  return slabCase;
}

void WriteCaseHeader(const models::EngineInput& input, const SlabCase& slabCase,
                     std::string* results, Echo& echo) {
  // The heading is built once for each destination, because the marker is part of the lines
  // themselves.
  for (const std::string& line : CaseHeaderLines(ScreenMarker, input, slabCase.Radius,
                                                 slabCase.JointSpacingFeet, slabCase.Number)) {
    echo.ShowLine(line);
  }
  for (const std::string& line : CaseHeaderLines(FileMarker, input, slabCase.Radius,
                                                 slabCase.JointSpacingFeet, slabCase.Number)) {
    AppendLine(results, line);
  }
}

void WriteRow(const std::string& line, std::string* results, Echo& echo) {
  // Both get the same line, but the echo of zolt leaves out its first character, which the results
  // text keeps.
  AppendLine(results, line);
  echo.ShowLine(line);
}

void EndCase(std::string* results, Echo& echo) {
  AppendLine(results, "");
  echo.EndCase();
  AppendLine(results, PageBreakLine());
}

}  // namespace engine
