// Small helpers of the engine tests: the sample inputs of testdata/ and the scratch folder.
// Test code only.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/test_files.h"
#include "models/engine_input.h"

namespace engine::testing {

using common::ReadText;
using common::WriteText;

inline std::filesystem::path TestDataPath(const std::string& name) {
  return std::filesystem::path(VORLANE_TESTDATA) / name;
}

// The engine input of testdata/<name>.zolt; fails the test when it does not read.
inline models::EngineInput FixtureInput(const std::string& name,
                                        models::InputLines* lines = nullptr) {
  models::EngineInput input;
  std::string error;
  const std::string text = ReadText(TestDataPath(name + ".zolt"));
  EXPECT_TRUE(models::ReadEngineInputText(text, "ZOLT$", &input, lines, &error)) << error;
  return input;
}

// The tests' scratch folder (common/test_files.h).
using common::ScratchDir;

}  // namespace engine::testing
