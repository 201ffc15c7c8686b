// The outputs of a command judged before any work, so that no output is written over an
// input or over another output, and the one wording of an output that cannot be written.
#pragma once

#include <string>
#include <vector>

#include "common/file_io.h"

namespace vorbatch {

// A file of a command with the words its messages name it by.
struct NamedFile {
  std::string What;  // "the design file", "the CSV file", ...
  std::string Path;
};

// Judges every output against the inputs and the outputs before it. Two names are one file
// when both exist and are the same file (device and inode after following links, the test
// of std::filesystem::equivalent), or, when either does not exist yet, when their absolute
// paths are the same after normalising (the links of the folders that exist resolved). An
// output named "-" is refused too: outputs are files, and "-" stands only for the names
// read from standard input. On the first clash returns false with one line in `*error`:
// "the CSV file X.def is the same file as the design file X.def; nothing was written".
// Looks at the files but opens and creates none; takes each path once, so a batch of
// thousands of designs is judged in one pass.
bool CheckOutputs(const std::vector<NamedFile>& inputs, const std::vector<NamedFile>& outputs,
                  std::string* error);

// "PATH: the file cannot be written (REASON)", where a folder on the path that does not
// exist is named as the reason ("the folder results does not exist").
std::string CannotWrite(const std::string& path, const common::FileError& error);

}  // namespace vorbatch
