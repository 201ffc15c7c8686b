// Child programs started without a shell, and the in-house copy command.
#include "toolkit/run_command.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "common/file_io.h"
#include "toolkit/child_process.h"
#include "toolkit/console.h"
#include "toolkit/curses_console.h"
#include "toolkit/file_names.h"
#include "toolkit/help_line.h"

namespace toolkit {
namespace {

constexpr const char* PackagePrograms[] = {"zolt", "zolto", "multrex", "dm", "prs"};
// Programs that only print lines; everything else gets the whole terminal.
constexpr const char* BatchPrograms[] = {"zolt", "zolto"};
constexpr int TabStop = 8;

bool IsOneOf(const std::string& word, const auto& names) {
  for (const char* name : names) {
    if (word == name) {
      return true;
    }
  }
  return false;
}

std::vector<std::string> SplitWords(const std::string& text) {
  std::vector<std::string> words;
  size_t at = 0;
  while (true) {
    at = text.find_first_not_of(" \t", at);
    if (at == std::string::npos) {
      break;
    }
    size_t end = text.find_first_of(" \t", at);
    words.push_back(text.substr(at, end - at));
    if (end == std::string::npos) {
      break;
    }
    at = end;
  }
  return words;
}

bool IsRunnableFile(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

// The full path of `program`: from `programFolder` first for the package's own programs,
// then from PATH; empty when there is none.
std::string LocateProgram(const std::string& program, const std::string& programFolder) {
  if (program.find('/') != std::string::npos) {
    return IsRunnableFile(program) ? program : "";
  }
  if (!programFolder.empty() && IsOneOf(program, PackagePrograms)) {
    std::string path = programFolder + "/" + program;
    if (IsRunnableFile(path)) {
      return path;
    }
  }
  const char* searchPath = std::getenv("PATH");
  std::string folders = searchPath != nullptr ? searchPath : "/usr/local/bin:/usr/bin:/bin";
  size_t at = 0;
  while (at <= folders.size()) {
    size_t end = folders.find(':', at);
    if (end == std::string::npos) {
      end = folders.size();
    }
    std::string folder = folders.substr(at, end - at);
    std::string path = (folder.empty() ? std::string(".") : folder) + "/" + program;
    if (IsRunnableFile(path)) {
      return path;
    }
    at = end + 1;
  }
  return "";
}

// Prints child text into the cells: line feeds end lines, carriage returns and other
// control characters are dropped, tabs go to the next stop of 8 and UTF-8 text becomes PC
// characters. The decoder state lives across reads, so a character split between two
// reads still comes out whole.
class ChildTextPrinter {
 public:
  explicit ChildTextPrinter(Console& console) : console_(console) {}

  void Put(std::string_view bytes) {
    for (char c : bytes) {
      PutByte(static_cast<unsigned char>(c));
    }
  }

 private:
  void PutByte(unsigned char byte) {
    if (pendingBytes_ > 0) {
      if ((byte & 0xC0) == 0x80) {
        codePoint_ = (codePoint_ << 6) | (byte & 0x3F);
        if (--pendingBytes_ == 0) {
          int code = UnicodeToCp437(codePoint_);
          console_.Print(std::string(1, static_cast<char>(code > 0 ? code : '?')));
        }
        return;
      }
      pendingBytes_ = 0;
      console_.Print("?");
    }
    if (byte == '\n') {
      console_.NewLine();
    } else if (byte == '\t') {
      int column = console_.CursorColumn();
      int stop = std::min((column - 1) / TabStop * TabStop + TabStop + 1, ScreenColumns);
      console_.Print(std::string(static_cast<size_t>(std::max(stop - column, 1)), ' '));
    } else if (byte < 32 || byte == 127) {
      // Carriage returns and other control characters are not shown.
    } else if (byte < 128) {
      console_.Print(std::string(1, static_cast<char>(byte)));
    } else if ((byte & 0xE0) == 0xC0) {
      codePoint_ = byte & 0x1F;
      pendingBytes_ = 1;
    } else if ((byte & 0xF0) == 0xE0) {
      codePoint_ = byte & 0x0F;
      pendingBytes_ = 2;
    } else if ((byte & 0xF8) == 0xF0) {
      codePoint_ = byte & 0x07;
      pendingBytes_ = 3;
    } else {
      console_.Print("?");
    }
  }

  Console& console_;
  char32_t codePoint_ = 0;
  int pendingBytes_ = 0;
};

void PrintOutputLine(Console& console, const std::string& line) {
  console.SetColour(7, 0);
  if (console.CursorColumn() != 1) {
    console.NewLine();
  }
  ChildTextPrinter(console).Put(line);
  console.NewLine();
  console.Flush();
}

// What went wrong, then a key wait, so that it is read before the caller redraws its
// screen. On the plain screen of a batch run it is one more line at the cursor; over a
// menu or form it is a message of its own.
void ShowFailure(Console& console, ScreenSlots& slots, const std::string& line, bool batch) {
  if (!batch) {
    ShowMessage(console, slots, line);
    return;
  }
  PrintOutputLine(console, line);
  ShowHelp(console, slots, HelpAnyKey);
  console.ReadKey();
}

// Returns 0 when the target was replaced, else 1.
int CopyFile(Console& console, ScreenSlots& slots, const std::vector<std::string>& words) {
  if (words.size() != 3) {
    ShowFailure(console, slots, "copy: give one source file and one target file", false);
    return 1;
  }
  const std::string& sourceName = words[1];
  const std::string& targetName = words[2];
  common::InputFile source;
  common::FileError error;
  if (!source.Open(FindFileIgnoringCase(FileSystemName(sourceName)), &error)) {
    if (error.NotFound) {
      ShowFailure(console, slots, "File not found - " + sourceName, false);
    } else {
      ShowFailure(console, slots, "Cannot read " + sourceName + ": " + error.Reason, false);
    }
    return 1;
  }
  if (!IsValidFileName(targetName)) {
    ShowFailure(console, slots, "Bad file name - " + targetName, false);
    return 1;
  }
  // An existing target in another case is the one replaced, as the user sees one name.
  const std::string target = FindFileIgnoringCase(FileSystemName(targetName));
  common::RemoveStaleTemporaries(target, common::ProgramStartTime());
  switch (common::CopyInto(source, target, &error)) {
    case common::CopyFailure::None:
      return 0;
    case common::CopyFailure::Reading:
      ShowFailure(console, slots, "Cannot read " + sourceName + ": " + error.Reason, false);
      return 1;
    case common::CopyFailure::Writing:
    default:
      ShowFailure(console, slots, "Cannot write " + targetName + ": " + error.Reason, false);
      return 1;
  }
}

// Waits for `child` to end; returns its exit status, or 128 plus the signal that ended it.
int WaitFor(pid_t child) {
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) {
      return CannotStartStatus;
    }
  }
  return ChildEndOf(status).ShellStatus();
}

int RunBatchProgram(Console& console, ScreenSlots& slots, const std::string& path,
                    const std::string& program) {
  int pipeEnds[2];
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
    ShowFailure(console, slots, StartFailureText(program, errno), true);
    return CannotStartStatus;
  }
  ChildStart start;
  start.Path = path;
  start.Name = program;
  start.Input = NullStream;
  start.Output = pipeEnds[1];
  start.Error = pipeEnds[1];
  pid_t child = 0;
  const int error = StartChild(start, &child);
  close(pipeEnds[1]);
  if (error != 0) {
    close(pipeEnds[0]);
    ShowFailure(console, slots, StartFailureText(program, error), true);
    return CannotStartStatus;
  }
  console.SetColour(7, 0);
  ChildTextPrinter printer(console);
  char buffer[4096];
  for (;;) {
    ssize_t got = read(pipeEnds[0], buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got <= 0) {
      break;
    }
    printer.Put(std::string_view(buffer, static_cast<size_t>(got)));
    console.Flush();
  }
  close(pipeEnds[0]);
  const int status = WaitFor(child);
  console.Flush();
  return status;
}

int RunFullScreenProgram(Console& console, ScreenSlots& slots, const std::string& path,
                         const std::string& program) {
  // Ctrl-C and Ctrl-\ typed in the child belong to the child, as with any shell.
  struct sigaction ignore = {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  struct sigaction oldInterrupt;
  struct sigaction oldQuit;
  sigaction(SIGINT, &ignore, &oldInterrupt);
  sigaction(SIGQUIT, &ignore, &oldQuit);

  console.Suspend();
  ChildStart start;
  start.Path = path;
  start.Name = program;
  pid_t child = 0;
  // No signal may come between the start and the naming of the child, or the child would
  // be left running on the terminal when this program ends. The child starts with nothing
  // blocked (StartChild).
  sigset_t all;
  sigset_t previousMask;
  sigfillset(&all);
  pthread_sigmask(SIG_BLOCK, &all, &previousMask);
  const int error = StartChild(start, &child);
  if (error == 0) {
    SetTerminalChild(child);
  }
  pthread_sigmask(SIG_SETMASK, &previousMask, nullptr);
  int status = CannotStartStatus;
  if (error == 0) {
    status = WaitFor(child);
    SetTerminalChild(0);
  }
  console.Resume();

  sigaction(SIGINT, &oldInterrupt, nullptr);
  sigaction(SIGQUIT, &oldQuit, nullptr);
  if (error != 0) {
    ShowFailure(console, slots, StartFailureText(program, error), false);
  }
  return status;
}

}  // namespace

std::string ProgramPath(const std::string& program, const std::string& programFolder) {
  return LocateProgram(program, programFolder);
}

std::string RunningProgramFolder() {
  char path[4096];
  ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) {
    return "";
  }
  std::string program(path, static_cast<size_t>(length));
  size_t slash = program.rfind('/');
  if (slash == std::string::npos) {
    return "";
  }
  return slash == 0 ? "/" : program.substr(0, slash);
}

int RunCommand(Console& console, ScreenSlots& slots, const std::string& commandText) {
  return RunCommand(console, slots, commandText, RunningProgramFolder());
}

int RunCommand(Console& console, ScreenSlots& slots, const std::string& commandText,
               const std::string& programFolder) {
  std::vector<std::string> words = SplitWords(commandText);
  if (words.empty()) {
    return 0;
  }
  const std::string& program = words[0];
  std::string lowered = program;
  for (char& c : lowered) {
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  if (lowered == "copy") {
    return CopyFile(console, slots, words);
  }
  std::string path = LocateProgram(program, programFolder);
  bool batch = IsOneOf(program, BatchPrograms);
  if (path.empty()) {
    ShowFailure(console, slots, program + ": program not found", batch);
    return NotFoundStatus;
  }
  return batch ? RunBatchProgram(console, slots, path, program)
               : RunFullScreenProgram(console, slots, path, program);
}

}  // namespace toolkit
