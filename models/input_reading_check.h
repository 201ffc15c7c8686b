// The checks of the engine input reading that the fuzz targets share: any text gives a record
// or a one-line message naming the file and a line of the text, with the caller's record and
// lines left as they were, and a record read writes back as a text that reads again into the
// same text (but for the powers of ten that no float holds). For fuzz targets only.
#pragma once

#include <string>
#include <string_view>

#include "common/reader_contract.h"
#include "models/engine_input.h"

namespace models {

// Reads `text` as the ZOLT$ of `flavour` (Engine or Multrex) and ends the program with a
// message (common::FuzzCheck) when the reader breaks one of its promises. For Multrex the
// whole project name line is kept, and the engine reads the text written too, since every
// run of a sweep hands it such a text; for Engine the project name is cut to its 11
// characters.
inline void CheckInputReading(std::string_view text, InputFlavour flavour) {
  constexpr const char* FileName = "ZOLT$";
  // A record and lines unlike anything a reader leaves, to see that a failure keeps them.
  EngineInput input = StartUpInput();
  input.ProjectName = "untouched";
  InputLines lines;
  lines.Group[1] = -1;
  const EngineInput inputBefore = input;
  const InputLines linesBefore = lines;

  std::string error;
  if (!ReadEngineInputText(text, FileName, flavour, &input, &lines, &error)) {
    common::FuzzCheck(common::IsLineMessage(error, FileName, text),
                      "the message is not one line naming a line");
    common::FuzzCheck(input == inputBefore, "a failed read changed the record");
    common::FuzzCheck(lines.Group == linesBefore.Group, "a failed read changed the lines");
    return;
  }
  if (flavour == InputFlavour::Engine) {
    common::FuzzCheck(input.ProjectName.size() == EngineNameLength,
                      "the project name is not 11 long");
  }

  const std::string written = EngineInputText(input);
  EngineInput again;
  common::FuzzCheck(ReadEngineInputText(written, FileName, flavour, &again, nullptr, &error),
                    "the text written does not read");
  if (flavour == InputFlavour::Multrex) {
    common::FuzzCheck(again.ProjectName == input.ProjectName, "the project name line changed");
  }
  common::FuzzCheck(common::IsSameRewrittenText(written, EngineInputText(again)),
                    "the text written reads as another record");
  if (flavour == InputFlavour::Multrex) {
    EngineInput engine;
    common::FuzzCheck(
        ReadEngineInputText(written, FileName, InputFlavour::Engine, &engine, nullptr, &error),
        "the engine does not read the text written");
  }
}

}  // namespace models
