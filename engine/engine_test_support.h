// Small helpers of the engine tests: the sample inputs of testdata/ and a scratch folder.
// Test code only.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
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

// A fresh empty folder under the system's temporary folder, removed with everything in it
// when the object goes.
class ScratchDir {
 public:
  ScratchDir() {
    std::random_device seed;
    path_ = std::filesystem::temp_directory_path() /
            ("engine_test_" + std::to_string(seed()) + std::to_string(seed()));
    std::filesystem::create_directories(path_);
  }
  ~ScratchDir() {
    std::error_code code;
    std::filesystem::remove_all(path_, code);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace engine::testing
