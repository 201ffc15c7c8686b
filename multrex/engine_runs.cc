// Engine runs for a sweep: scratch folders, child processes started without a shell, their
// results collected in sweep order, and the cleanup that a signal triggers.
#include "multrex/engine_runs.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string_view>
#include <thread>

#include "common/file_io.h"
#include "multrex/text_files.h"
#include "toolkit/child_process.h"
#include "toolkit/signal_cleanup.h"

namespace multrex {
namespace {

// What a signal handler needs to end the runs: the children by job slot (0: none) and the
// hidden folder. Process-wide because signals are; only the sweep's own thread writes them,
// with every signal blocked.
volatile sig_atomic_t childPids[MaxJobs] = {};
char scratchPath[4096] = {};
volatile sig_atomic_t scratchActive = 0;

constexpr size_t MaxErrorBytes = 4096;            // of the engine's message that is kept
constexpr long WaitSliceNanoseconds = 100000000;  // a wait for SIGCHLD, as a safety net

// Blocks every signal while alive, so that a child is never started or reaped without the
// signal cleanup knowing it.
class AllSignalsBlocked {
 public:
  AllSignalsBlocked() {
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, &previous_);
  }
  ~AllSignalsBlocked() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
  AllSignalsBlocked(const AllSignalsBlocked&) = delete;
  AllSignalsBlocked& operator=(const AllSignalsBlocked&) = delete;

 private:
  sigset_t previous_;
};

// Removes the folder or file `name` under the folder `parentFd` with all it holds, using only
// async-signal-safe calls, as a signal handler may. Entries removed while a folder is read
// can hide others, so a folder is read again until it can be removed.
void RemoveTreeAt(int parentFd, const char* name, int depth) {
  if (unlinkat(parentFd, name, 0) == 0 || errno == ENOENT || depth > 8) {
    return;
  }
  int fd = openat(parentFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    return;
  }
  for (int pass = 0; pass < 4; ++pass) {
    lseek(fd, 0, SEEK_SET);
    alignas(8) char buffer[4096];
    for (;;) {
      const long got = syscall(SYS_getdents64, fd, buffer, sizeof buffer);
      if (got <= 0) {
        break;
      }
      // A record: inode (8 bytes), offset (8), record length (2), type (1), the name.
      for (long at = 0; at < got;) {
        uint16_t length = 0;
        std::memcpy(&length, buffer + at + 16, sizeof length);
        const char* entry = buffer + at + 19;
        at += length;
        if (std::strcmp(entry, ".") != 0 && std::strcmp(entry, "..") != 0) {
          RemoveTreeAt(fd, entry, depth + 1);
        }
      }
    }
    if (unlinkat(parentFd, name, AT_REMOVEDIR) == 0 || errno != ENOTEMPTY) {
      break;
    }
  }
  close(fd);
}

// Ends the engine run `child` at once and waits for it, with async-signal-safe calls only.
void EndChild(pid_t child) {
  kill(child, SIGKILL);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
}

void CleanUpOnSignal() {
  for (int slot = 0; slot < MaxJobs; ++slot) {
    const pid_t child = childPids[slot];
    if (child > 0) {
      EndChild(child);
      childPids[slot] = 0;
    }
  }
  if (scratchActive) {
    RemoveTreeAt(AT_FDCWD, scratchPath, 0);
    scratchActive = 0;
  }
}

// Writes a scratch file that nobody else has: no temporary name, no sync.
bool WriteNewFile(const std::string& path, std::string_view text, std::string* error) {
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    *error = "Cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  while (!text.empty()) {
    ssize_t written = write(fd, text.data(), text.size());
    if (written < 0 && errno == EINTR) {
      continue;
    }
    if (written < 0) {
      *error = "Cannot write " + path + ": " + std::strerror(errno);
      close(fd);
      return false;
    }
    text.remove_prefix(static_cast<size_t>(written));
  }
  close(fd);
  return true;
}

// One engine run in progress.
struct Job {
  pid_t Pid = 0;
  int Slot = 0;
  size_t Index = 0;
  std::string Folder;  // where it runs: "." or its scratch folder
  int ErrorFd = -1;    // the engine's error output
  common::FileStamp ResultsBefore;
  int Status = -1;  // as waitpid gives it, once ended; -1 when it could not be seen
};

class Runs {
 public:
  Runs(const std::vector<std::string>& inputs, const EngineRunSettings& settings)
      : inputs_(inputs), settings_(settings), inPlace_(settings.Jobs <= 0) {}

  bool MakeScratchFolder(std::string* error) {
    if (inPlace_) {
      return true;
    }
    std::error_code ignored;
    hidden_ = (std::filesystem::current_path(ignored) / ScratchFolderName()).string();
    if (hidden_.size() >= sizeof scratchPath) {
      *error = "Cannot make the scratch folder " + hidden_ + ": its path is too long";
      return false;
    }
    // A folder of that name is left from an earlier process of the same id, long ended.
    std::filesystem::remove_all(hidden_, ignored);
    {
      AllSignalsBlocked blocked;
      std::memcpy(scratchPath, hidden_.c_str(), hidden_.size() + 1);
      scratchActive = 1;
    }
    if (mkdir(hidden_.c_str(), 0700) != 0) {
      *error =
          "Cannot make the scratch folder " + ScratchFolderName() + ": " + std::strerror(errno);
      RemoveScratchFolder();
      return false;
    }
    return true;
  }

  void RemoveScratchFolder() {
    if (inPlace_) {
      return;
    }
    std::error_code ignored;
    std::filesystem::remove_all(hidden_, ignored);
    AllSignalsBlocked blocked;
    scratchActive = 0;
  }

  void Run(const std::function<bool(size_t, EngineRunResult&)>& take,
           const std::function<void(int)>& ended) {
    const size_t count = inputs_.size();
    const int jobs = inPlace_ ? 1 : std::clamp(settings_.Jobs, 1, MaxJobs);
    std::vector<std::optional<EngineRunResult>> results(count);
    std::vector<bool> slotBusy(static_cast<size_t>(jobs), false);
    size_t next = 0;
    size_t nextTaken = 0;
    int endedCount = 0;
    for (;;) {
      // Results go out in sweep order, as soon as the next one is there.
      bool stopped = false;
      while (nextTaken < count && results[nextTaken].has_value()) {
        EngineRunResult result = std::move(*results[nextTaken]);
        results[nextTaken].reset();
        if (!take(nextTaken++, result)) {
          stopped = true;
          break;
        }
      }
      if (stopped || nextTaken == count) {
        break;
      }
      while (static_cast<int>(running_.size()) < jobs && next < count) {
        const int slot =
            static_cast<int>(std::find(slotBusy.begin(), slotBusy.end(), false) - slotBusy.begin());
        std::optional<EngineRunResult> failed = Start(next, slot);
        if (failed.has_value()) {
          results[next] = std::move(*failed);
          ended(++endedCount);
        } else {
          slotBusy[static_cast<size_t>(slot)] = true;
        }
        ++next;
      }
      for (Job& job : ReapEnded()) {
        slotBusy[static_cast<size_t>(job.Slot)] = false;
        results[job.Index] = Collect(job);
        ended(++endedCount);
      }
    }
    EndAll();
  }

 private:
  // Starts the run of value `index` in job slot `slot`; a result only when it cannot start.
  std::optional<EngineRunResult> Start(size_t index, int slot) {
    Job job;
    job.Slot = slot;
    job.Index = index;
    std::string error;
    if (inPlace_) {
      job.Folder = ".";
      if (!ReplaceTextFile(InputFileName, inputs_[index], &error)) {
        return EngineRunResult{false, "", error};
      }
    } else {
      job.Folder = hidden_ + "/" + std::to_string(index + 1);
      if (mkdir(job.Folder.c_str(), 0700) != 0) {
        return EngineRunResult{
            false, "",
            "Cannot make the scratch folder " + job.Folder + ": " + std::strerror(errno)};
      }
      if (!WriteNewFile(job.Folder + "/" + InputFileName, inputs_[index], &error)) {
        return EngineRunResult{false, "", error};
      }
    }
    if (settings_.EnginePath.empty()) {
      return EngineRunResult{false, "", std::string(EngineProgramName) + ": program not found"};
    }
    job.ResultsBefore = common::StampOf(job.Folder + "/" + ResultsFileName);
    job.ErrorFd = memfd_create("zolto-errors", MFD_CLOEXEC);
    if (job.ErrorFd < 0) {
      return EngineRunResult{false, "", StartFailure(errno)};
    }

    toolkit::ChildStart start;
    start.Path = settings_.EnginePath;
    start.Name = EngineProgramName;
    start.Folder = job.Folder;
    start.Input = toolkit::NullStream;
    start.Output = toolkit::NullStream;
    start.Error = job.ErrorFd;
    int startError = 0;
    {
      AllSignalsBlocked blocked;
      startError = toolkit::StartChild(start, &job.Pid);
      if (startError == 0) {
        childPids[slot] = job.Pid;
      }
    }
    if (startError != 0) {
      close(job.ErrorFd);
      return EngineRunResult{false, "", StartFailure(startError)};
    }
    running_.push_back(std::move(job));
    return std::nullopt;
  }

  static std::string StartFailure(int error) {
    return toolkit::StartFailureText(EngineProgramName, error);
  }

  // Waits until at least one run has ended and returns those that have.
  std::vector<Job> ReapEnded() {
    std::vector<Job> reaped;
    for (;;) {
      for (size_t i = 0; i < running_.size();) {
        int status = 0;
        pid_t got = 0;
        bool ended = false;
        {
          AllSignalsBlocked blocked;
          got = waitpid(running_[i].Pid, &status, WNOHANG);
          ended = got == running_[i].Pid || (got < 0 && errno == ECHILD);
          if (ended) {
            childPids[running_[i].Slot] = 0;
          }
        }
        if (ended) {
          running_[i].Status = got < 0 ? -1 : status;
          reaped.push_back(std::move(running_[i]));
          running_.erase(running_.begin() + static_cast<long>(i));
        } else {
          ++i;
        }
      }
      if (!reaped.empty() || running_.empty()) {
        return reaped;
      }
      sigset_t childEnded;
      sigemptyset(&childEnded);
      sigaddset(&childEnded, SIGCHLD);
      const timespec slice = {0, WaitSliceNanoseconds};
      sigtimedwait(&childEnded, nullptr, &slice);
    }
  }

  EngineRunResult Collect(Job& job) {
    const int status = job.Status;
    EngineRunResult result;
    std::string message;
    if (job.ErrorFd >= 0) {
      char buffer[MaxErrorBytes];
      const ssize_t got = pread(job.ErrorFd, buffer, sizeof buffer, 0);
      if (got > 0) {
        message.assign(buffer, static_cast<size_t>(got));
        message = message.substr(0, message.find_first_of("\r\n"));
      }
      close(job.ErrorFd);
    }
    const std::string program = EngineProgramName;
    const std::string resultsPath = job.Folder + "/" + ResultsFileName;
    if (status < 0) {
      result.Failure = program + ": its end was not seen";
    } else if (const toolkit::ChildEnd end = toolkit::ChildEndOf(status); end.Signalled) {
      result.Failure = program + " was ended by signal " + std::to_string(end.Number);
    } else if (end.Number != 0) {
      result.Failure = message.empty()
                           ? program + " ended with status " + std::to_string(end.Number)
                           : program + ": " + message;
    } else if (!common::WasReplaced(job.ResultsBefore, common::StampOf(resultsPath))) {
      result.Failure = program + " wrote no " + ResultsFileName;
    } else {
      std::string error;
      result.Ok = ReadTextFile(resultsPath, &result.Results, &error);
      if (!result.Ok) {
        result.Failure = error;
      }
    }
    if (!inPlace_) {
      std::error_code ignored;
      std::filesystem::remove_all(job.Folder, ignored);
    }
    return result;
  }

  // Ends the runs still going (their results are not wanted) and waits for them.
  void EndAll() {
    for (Job& job : running_) {
      AllSignalsBlocked blocked;
      EndChild(job.Pid);
      childPids[job.Slot] = 0;
      close(job.ErrorFd);
    }
    running_.clear();
  }

  const std::vector<std::string>& inputs_;
  const EngineRunSettings& settings_;
  const bool inPlace_;
  std::string hidden_;
  std::vector<Job> running_;
};

}  // namespace

int DefaultJobs() {
  const unsigned cores = std::thread::hardware_concurrency();
  return std::clamp(static_cast<int>(cores), 1, MaxJobs);
}

std::string ScratchFolderName() { return ".multrex-" + std::to_string(getpid()); }

bool RunEngines(const std::vector<std::string>& inputs, const EngineRunSettings& settings,
                const std::function<bool(size_t, EngineRunResult&)>& take,
                const std::function<void(int)>& ended, std::string* error) {
  // SIGCHLD stays blocked while the runs go, so that a wait can take it as it comes.
  sigset_t childEnded;
  sigemptyset(&childEnded);
  sigaddset(&childEnded, SIGCHLD);
  sigset_t previous;
  pthread_sigmask(SIG_BLOCK, &childEnded, &previous);
  Runs runs(inputs, settings);
  const bool made = runs.MakeScratchFolder(error);
  if (made) {
    runs.Run(take, ended);
    runs.RemoveScratchFolder();
  }
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  return made;
}

void InstallSignalCleanup() { toolkit::SetSignalCleanup(CleanUpOnSignal); }

}  // namespace multrex
