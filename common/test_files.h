// Small file helpers of the tests: a whole file read or written as bytes, a temporary
// working folder, a child process that runs a step under a time bound and a file size
// limit, the seeds of a fuzz target, and the wait until a process waits for a file's lock.
// For tests only.
#pragma once

#include <signal.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace common {

// The bytes of the file at `path`; empty when it cannot be read.
inline std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Replaces the file at `path` with the bytes of `text`.
inline void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// The one scratch folder of the tests: a fresh folder under the system's temporary folder
// (mkdtemp on "<prefix>-XXXXXX"), made the current folder while the object lives. On the way
// out the previous current folder comes back and the scratch folder is removed with all in
// it, also folders a test left without permissions. Ready() is false when no folder could be
// made; the current folder is then unchanged.
class ScratchDir {
 public:
  explicit ScratchDir(const std::string& prefix = "vorlane-test")
      : previous_(std::filesystem::current_path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX"));
    if (mkdtemp(pattern.data()) != nullptr) {
      path_ = pattern;
      std::filesystem::current_path(path_);
    }
  }
  ~ScratchDir() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
    if (path_.empty()) {
      return;
    }
    // A folder is opened for removal only after it is given its permissions back.
    namespace fs = std::filesystem;
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    for (auto entry = fs::recursive_directory_iterator(path_, ignored);
         entry != fs::recursive_directory_iterator(); entry.increment(ignored)) {
      if (entry->is_directory(ignored) && !entry->is_symlink(ignored)) {
        fs::permissions(entry->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
      }
    }
    fs::remove_all(path_, ignored);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  bool Ready() const { return !path_.empty(); }
  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

// How a step run by RunInChild ended.
struct ChildResult {
  int ExitCode = -1;   // the step's return value; -1 when it did not return
  int Signal = 0;      // the signal that ended the child (SIGALRM: the time bound ran out)
  std::string Output;  // what the step put into its `output`
};

// Runs `step` in a forked child and waits for it. The child dies of SIGALRM after
// `seconds` (a bound for steps that could block, not a measure of speed); with
// `fileSizeLimit` >= 0 it may write no file beyond that many bytes, and as SIGXFSZ is
// ignored such a write fails with EFBIG (for root as well). The step's text `output` comes
// back through a pipe. The child ends with _exit, so nothing of the test runs twice.
inline ChildResult RunInChild(const std::function<int(std::string* output)>& step,
                              unsigned seconds = 20, long fileSizeLimit = -1) {
  ChildResult result;
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) {
    return result;
  }
  const pid_t child = fork();
  if (child < 0) {
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    return result;
  }
  if (child == 0) {
    close(pipeEnds[0]);
    alarm(seconds);
    if (fileSizeLimit >= 0) {
      signal(SIGXFSZ, SIG_IGN);
      const rlimit limit = {static_cast<rlim_t>(fileSizeLimit), static_cast<rlim_t>(fileSizeLimit)};
      setrlimit(RLIMIT_FSIZE, &limit);
    }
    std::string output;
    const int code = step(&output);
    for (size_t at = 0; at < output.size();) {
      const ssize_t written = write(pipeEnds[1], output.data() + at, output.size() - at);
      if (written <= 0) {
        break;
      }
      at += static_cast<size_t>(written);
    }
    _exit(code);
  }
  close(pipeEnds[1]);
  char piece[4096];
  for (ssize_t got; (got = read(pipeEnds[0], piece, sizeof piece)) != 0;) {
    if (got < 0) {
      if (errno == EINTR) {
        continue;
      }
      break;
    }
    result.Output.append(piece, static_cast<size_t>(got));
  }
  close(pipeEnds[0]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) {
    result.ExitCode = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    result.Signal = WTERMSIG(status);
  }
  return result;
}

// The seeds of the fuzz target of `reader` as scripts/fuzz takes them: the files of
// `testdata`/fuzz_seeds/`reader`/ and then those that `testdata`/fuzz_seeds/`reader`.list
// names, one path from `source` (the top of the tree) a line, blank and '#' lines skipped.
// A named file is given whether it exists or not, so that reading it shows a stale list.
inline std::vector<std::filesystem::path> FuzzSeeds(const std::filesystem::path& testdata,
                                                    const std::string& reader,
                                                    const std::filesystem::path& source) {
  std::vector<std::filesystem::path> seeds;
  const std::filesystem::path folder = testdata / "fuzz_seeds" / reader;
  std::error_code code;
  for (const auto& entry : std::filesystem::directory_iterator(folder, code)) {
    if (entry.is_regular_file()) {
      seeds.push_back(entry.path());
    }
  }
  std::ifstream list(testdata / "fuzz_seeds" / (reader + ".list"));
  for (std::string line; std::getline(list, line);) {
    if (!line.empty() && line[0] != '#') {
      seeds.push_back(source / line);
    }
  }
  return seeds;
}

// True once /proc/locks lists process `pid` as waiting for a lock on the file with inode
// `inode` (a "->" line), looked at every 5 ms for at most `seconds`; false when the time
// runs out or the process ends first. Lets a test go on only when a child has reached the
// lock it must wait for, however slow the machine.
inline bool WaitUntilWaitingForLock(pid_t pid, ino_t inode, double seconds = 20.0) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  const std::string pidText = std::to_string(pid);
  const std::string inodeText = ":" + std::to_string(inode);
  const std::filesystem::path stat = "/proc/" + pidText + "/stat";
  do {
    // A waiter's line: "N: -> FLOCK ADVISORY WRITE pid major:minor:inode start end".
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);) {
      std::istringstream fields(line);
      std::string number, arrow, kind, mode, access, holder, file;
      if (fields >> number >> arrow >> kind >> mode >> access >> holder >> file && arrow == "->" &&
          holder == pidText && file.size() > inodeText.size() &&
          file.compare(file.size() - inodeText.size(), inodeText.size(), inodeText) == 0) {
        return true;
      }
    }
    // A process that has ended (a zombie, or gone) will never wait.
    std::ifstream status(stat);
    std::string statLine;
    if (!std::getline(status, statLine)) {
      return false;
    }
    const size_t nameEnd = statLine.rfind(')');
    if (nameEnd == std::string::npos || statLine.compare(nameEnd, 3, ") Z") == 0) {
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  } while (std::chrono::steady_clock::now() < deadline);
  return false;
}

}  // namespace common
