// Design files and the engine input of a run, through the one reader and writer of the
// input groups.
#include "models/design_files.h"

#include "common/group_reader.h"
#include "models/equivalency_factors.h"

namespace models {

std::string DesignFileText(const EngineInput& design) { return InputGroupsText(design); }

bool ReadDesignFile(std::string_view text, const std::string& fileName, EngineInput* design,
                    std::string* error) {
  EngineInput copy = *design;
  common::GroupReader reader(text, fileName);
  if (!ReadInputGroups(reader, InputFlavour::DesignFile, &copy, nullptr, error)) {
    return false;
  }
  *design = copy;
  return true;
}

FactorSource EquivalencyFactorSource(const EngineInput& design) {
  if (design.TrafficMode == 0) {
    return FactorSource::One;
  }
  return design.SpectraGivenAs == 1 ? FactorSource::Screen : FactorSource::Previous;
}

float DefaultSpectraFactor(const EngineInput& design) {
  return MeanEquivalencyFactor(design, DefaultLevelFactors(design));
}

float StartUpEquivalencyFactor(const EngineInput& design) {
  switch (EquivalencyFactorSource(design)) {
    case FactorSource::One:
      return 1.0f;
    case FactorSource::Screen:
      return DefaultSpectraFactor(design);
    case FactorSource::Previous:
    default:
      return 0.0f;
  }
}

std::string AnalysisInputText(const EngineInput& design, float equivalencyFactor,
                              int crackingMode) {
  // Group 1 goes through the same writer as the rest, so that the engine reads back what
  // a design file holds after it.
  EngineInput run = design;
  run.EquivalencyFactor = equivalencyFactor;
  run.TraceFlag = 0;
  run.CrackingMode = crackingMode;
  return EngineInputText(run);
}

}  // namespace models
