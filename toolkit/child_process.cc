// Child programs by fork and exec. Between the two the child uses async-signal-safe calls
// only: it is a copy of a program that may be in any state, and it takes no memory.
#include "toolkit/child_process.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <vector>

extern char** environ;

namespace toolkit {
namespace {

// Gives the child's stream `target` the descriptor `source` (KeepStream, NullStream or a
// descriptor). Returns 0 or the error number.
int SetStream(int target, int source) {
  if (source == KeepStream) {
    return 0;
  }
  if (source == NullStream) {
    const int fd = open("/dev/null", target == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    if (fd < 0) {
      return errno;
    }
    if (fd != target) {
      if (dup2(fd, target) < 0) {
        return errno;
      }
      close(fd);
    }
    return 0;
  }
  if (source == target) {
    // dup2 of a descriptor onto itself would keep its close-on-exec flag.
    const int flags = fcntl(target, F_GETFD);
    return flags < 0 || fcntl(target, F_SETFD, flags & ~FD_CLOEXEC) < 0 ? errno : 0;
  }
  return dup2(source, target) < 0 ? errno : 0;
}

// Writes `error` to `reportFd` for the parent and ends the child.
[[noreturn]] void EndChild(int reportFd, int error) {
  ssize_t written = 0;
  do {
    written = write(reportFd, &error, sizeof error);
  } while (written < 0 && errno == EINTR);
  _exit(127);
}

// The child's side, from the fork to the exec. Never returns.
[[noreturn]] void BecomeProgram(const ChildStart& start, char* const argv[], int reportFd) {
  // Every signal at its default action: no handler of this program may run in its copy,
  // and nothing this program ignores is handed on.
  struct sigaction defaultAction = {};
  defaultAction.sa_handler = SIG_DFL;
  sigemptyset(&defaultAction.sa_mask);
  for (int signalNumber = 1; signalNumber < NSIG; ++signalNumber) {
    if (signalNumber != SIGKILL && signalNumber != SIGSTOP) {
      sigaction(signalNumber, &defaultAction, nullptr);
    }
  }
  if (!start.Folder.empty() && chdir(start.Folder.c_str()) != 0) {
    EndChild(reportFd, errno);
  }
  // Input first: a stream given as another's descriptor number is set before it is used.
  const int streams[3][2] = {
      {STDIN_FILENO, start.Input}, {STDOUT_FILENO, start.Output}, {STDERR_FILENO, start.Error}};
  for (const auto& stream : streams) {
    if (const int error = SetStream(stream[0], stream[1]); error != 0) {
      EndChild(reportFd, error);
    }
  }
  if (start.BeforeExec) {
    if (const int error = start.BeforeExec(); error != 0) {
      EndChild(reportFd, error);
    }
  }
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  execve(start.Path.c_str(), argv, environ);
  EndChild(reportFd, errno);
}

}  // namespace

int StartChild(const ChildStart& start, pid_t* child) {
  // Everything the child needs is made here: it takes no memory after the fork.
  std::vector<char> name(start.Name.begin(), start.Name.end());
  name.push_back('\0');
  char* const argv[] = {name.data(), nullptr};
  // The child reports a failure before its exec through this pipe; the exec closes it.
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) {
    return errno;
  }
  std::fflush(stdout);
  std::fflush(stderr);
  sigset_t all;
  sigset_t previous;
  sigfillset(&all);
  pthread_sigmask(SIG_BLOCK, &all, &previous);
  const pid_t pid = fork();
  if (pid == 0) {
    close(report[0]);
    BecomeProgram(start, argv, report[1]);
  }
  const int forkError = errno;
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  close(report[1]);
  if (pid < 0) {
    close(report[0]);
    return forkError;
  }
  int error = 0;
  ssize_t got = 0;
  do {
    got = read(report[0], &error, sizeof error);
  } while (got < 0 && errno == EINTR);
  close(report[0]);
  if (got == static_cast<ssize_t>(sizeof error)) {
    // The child ended before its exec; it is waited for here, so no child is left.
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return error != 0 ? error : ECHILD;
  }
  *child = pid;
  return 0;
}

ChildEnd ChildEndOf(int waitStatus) {
  if (WIFSIGNALED(waitStatus)) {
    return {true, WTERMSIG(waitStatus)};
  }
  return {false, WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : 0};
}

std::string StartFailureText(const std::string& program, int error) {
  return program + ": program cannot be started (" + std::strerror(error) + ")";
}

}  // namespace toolkit
