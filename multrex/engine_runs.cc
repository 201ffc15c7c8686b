// Engine runs for a sweep: scratch folders, child processes started without a shell, their
// results collected in sweep order, and the cleanup that a signal triggers.
#include "multrex/engine_runs.h"

#include <errno.h>
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/prctl.h>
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

// Takes the lock of the scratch folder `folder`'s lock file without waiting: its
// descriptor, or -1 when the file is not there as a regular file or another process holds
// its lock.
int TakeScratchLock(const std::string& folder) {
  const std::string path = folder + "/" + ScratchLockName;
  const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    return -1;
  }
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

// Whether `name` has the form of a scratch folder's name: the prefix and six characters.
bool IsScratchName(const std::string& name) {
  const std::string prefix = ScratchFolderPrefix;
  return name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0;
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
  Runs(size_t count, const EngineRunSettings& settings, const EngineRunCalls& calls)
      : count_(count), settings_(settings), calls_(calls), inPlace_(settings.Jobs <= 0) {}
  ~Runs() {
    if (lockFd_ >= 0) {
      close(lockFd_);
    }
  }
  Runs(const Runs&) = delete;
  Runs& operator=(const Runs&) = delete;

  // Makes this sweep's scratch folder with a name no other has (mkdtemp) and marks it live
  // by the lock of a file inside it, held until the folder is removed. The lock file is
  // locked before it gets its name, so that no other process ever finds it unlocked.
  bool MakeScratchFolder(std::string* error) {
    if (inPlace_) {
      return true;
    }
    RemoveDeadScratchFolders();
    std::error_code ignored;
    std::string pattern =
        (std::filesystem::current_path(ignored) / (std::string(ScratchFolderPrefix) + "XXXXXX"))
            .string();
    if (pattern.size() >= sizeof scratchPath) {
      *error = "Cannot make the scratch folder " + pattern + ": its path is too long";
      return false;
    }
    {
      AllSignalsBlocked blocked;
      if (mkdtemp(pattern.data()) == nullptr) {
        *error = "Cannot make the scratch folder " + std::string(ScratchFolderPrefix) +
                 "XXXXXX: " + std::strerror(errno);
        return false;
      }
      hidden_ = pattern;
      std::memcpy(scratchPath, hidden_.c_str(), hidden_.size() + 1);
      scratchActive = 1;
    }
    const std::string unnamed = hidden_ + "/" + ScratchLockName + ".new";
    lockFd_ = open(unnamed.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (lockFd_ < 0 || flock(lockFd_, LOCK_EX) != 0 ||
        rename(unnamed.c_str(), (hidden_ + "/" + ScratchLockName).c_str()) != 0) {
      *error = "Cannot make the scratch folder " + hidden_ + ": " + std::strerror(errno);
      RemoveScratchFolder();
      return false;
    }
    return true;
  }

  void RemoveScratchFolder() {
    if (inPlace_ || hidden_.empty()) {
      return;
    }
    std::error_code ignored;
    std::filesystem::remove_all(hidden_, ignored);
    {
      AllSignalsBlocked blocked;
      scratchActive = 0;
    }
    if (lockFd_ >= 0) {
      close(lockFd_);
      lockFd_ = -1;
    }
  }

  RunsEnd Run() {
    const int jobs = inPlace_ ? 1 : std::clamp(settings_.Jobs, 1, MaxJobs);
    std::vector<std::optional<EngineRunResult>> results(count_);
    std::vector<bool> slotBusy(static_cast<size_t>(jobs), false);
    size_t next = 0;
    size_t nextTaken = 0;
    int endedCount = 0;
    RunsEnd end = RunsEnd::Done;
    for (;;) {
      // Results go out in sweep order, as soon as the next one is there.
      bool stopped = false;
      while (nextTaken < count_ && results[nextTaken].has_value()) {
        EngineRunResult result = std::move(*results[nextTaken]);
        results[nextTaken].reset();
        KeepTraceOf(nextTaken);
        if (!calls_.Take(nextTaken++, result)) {
          stopped = true;
          break;
        }
      }
      if (stopped || nextTaken == count_) {
        break;
      }
      if (cancelAsked_ || (calls_.Cancelled && calls_.Cancelled())) {
        end = RunsEnd::Cancelled;
        break;
      }
      while (static_cast<int>(running_.size()) < jobs && next < count_) {
        const int slot =
            static_cast<int>(std::find(slotBusy.begin(), slotBusy.end(), false) - slotBusy.begin());
        std::optional<EngineRunResult> failed = Start(next, slot);
        if (failed.has_value()) {
          results[next] = std::move(*failed);
          calls_.Ended(++endedCount);
        } else {
          slotBusy[static_cast<size_t>(slot)] = true;
        }
        ++next;
      }
      for (Job& job : ReapEnded()) {
        slotBusy[static_cast<size_t>(job.Slot)] = false;
        results[job.Index] = Collect(job);
        calls_.Ended(++endedCount);
      }
    }
    EndAll();
    return end;
  }

  // The trace file of the last run handed over replaces the one of the current folder.
  void PlaceTrace() {
    if (inPlace_ || keptTrace_.empty()) {
      return;
    }
    common::InputFile trace;
    common::FileError fileError;
    if (trace.Open(keptTrace_, &fileError)) {
      common::CopyInto(trace, TraceFileName, &fileError);
    }
  }

 private:
  std::string TraceOf(size_t index) const {
    return hidden_ + "/" + TraceFileName + "." + std::to_string(index + 1);
  }

  // Value `index` is handed over: its trace, when its run wrote one, is the one to keep.
  void KeepTraceOf(size_t index) {
    if (inPlace_) {
      return;
    }
    const std::string trace = TraceOf(index);
    struct stat info;
    if (lstat(trace.c_str(), &info) != 0) {
      return;
    }
    if (!keptTrace_.empty()) {
      unlink(keptTrace_.c_str());
    }
    keptTrace_ = trace;
  }

  // Starts the run of value `index` in job slot `slot`; a result only when it cannot start.
  std::optional<EngineRunResult> Start(size_t index, int slot) {
    Job job;
    job.Slot = slot;
    job.Index = index;
    std::string error;
    if (inPlace_) {
      job.Folder = ".";
      if (!ReplaceTextFile(InputFileName, calls_.InputOf(index), &error)) {
        return EngineRunResult{false, "", error};
      }
    } else {
      job.Folder = hidden_ + "/" + std::to_string(index + 1);
      if (mkdir(job.Folder.c_str(), 0700) != 0) {
        return EngineRunResult{
            false, "",
            "Cannot make the scratch folder " + job.Folder + ": " + std::strerror(errno)};
      }
      if (!WriteNewFile(job.Folder + "/" + InputFileName, calls_.InputOf(index), &error)) {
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
    // The run ends with this process, however it ends (SIGKILL included); a parent that has
    // gone before the tie was made is seen by the parent id, and the run does not start.
    const pid_t parent = getpid();
    start.BeforeExec = [parent] {
      if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0) {
        return errno;
      }
      return getppid() == parent ? 0 : ESRCH;
    };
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

  // Waits until at least one run has ended and returns those that have; also returns, with
  // none, once the caller's cancel question says so.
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
      if (calls_.Cancelled && calls_.Cancelled()) {
        cancelAsked_ = true;
        return reaped;
      }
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
      // The run's trace is kept beside the runs until its value is handed over.
      rename((job.Folder + "/" + TraceFileName).c_str(), TraceOf(job.Index).c_str());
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

  const size_t count_;
  const EngineRunSettings& settings_;
  const EngineRunCalls& calls_;
  const bool inPlace_;
  std::string hidden_;
  int lockFd_ = -1;        // the lock that marks the scratch folder live
  std::string keptTrace_;  // the trace of the last value handed over, in the scratch folder
  bool cancelAsked_ = false;
  std::vector<Job> running_;
};

}  // namespace

int DefaultJobs() {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  int processors = 0;
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
    processors = CPU_COUNT(&allowed);
  }
  if (processors <= 0) {
    processors = static_cast<int>(std::thread::hardware_concurrency());
  }
  return std::clamp(processors, 1, MaxJobs);
}

int RemoveDeadScratchFolders() {
  int removed = 0;
  std::error_code code;
  for (const auto& entry : std::filesystem::directory_iterator(".", code)) {
    const std::string name = entry.path().filename().string();
    struct stat info;
    if (!IsScratchName(name) || lstat(name.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != geteuid()) {
      continue;
    }
    const int lock = TakeScratchLock(name);
    if (lock < 0) {
      continue;
    }
    // Its owner is gone; the lock is held while the folder goes, so no other cleanup
    // takes it meanwhile.
    std::error_code ignored;
    if (std::filesystem::remove_all(name, ignored) > 0) {
      ++removed;
    }
    close(lock);
  }
  return removed;
}

RunsEnd RunEngines(size_t count, const EngineRunSettings& settings, const EngineRunCalls& calls,
                   std::string* error) {
  // SIGCHLD stays blocked while the runs go, so that a wait can take it as it comes.
  sigset_t childEnded;
  sigemptyset(&childEnded);
  sigaddset(&childEnded, SIGCHLD);
  sigset_t previous;
  pthread_sigmask(SIG_BLOCK, &childEnded, &previous);
  RunsEnd end = RunsEnd::NoScratch;
  {
    Runs runs(count, settings, calls);
    if (runs.MakeScratchFolder(error)) {
      end = runs.Run();
      if (end == RunsEnd::Done) {
        runs.PlaceTrace();
      }
      runs.RemoveScratchFolder();
    }
  }
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  return end;
}

void InstallSignalCleanup() { toolkit::SetSignalCleanup(CleanUpOnSignal); }

}  // namespace multrex
