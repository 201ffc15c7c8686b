// Child programs started by fork and exec, with small shell scripts as the programs.
#include "toolkit/child_process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "common/test_files.h"

namespace toolkit {
namespace {

namespace fs = std::filesystem;

using common::ReadText;
using common::WriteText;

void WriteScript(const std::string& path, const std::string& body) {
  WriteText(path, "#!/bin/sh\n" + body);
  chmod(path.c_str(), 0755);
}

// Waits for `child` and returns how it ended.
ChildEnd WaitFor(pid_t child) {
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return ChildEndOf(status);
}

// Whatever this program ignores, catches or blocks, the child starts with every signal at
// its default action and none blocked, in the folder and with the streams it is given.
TEST(StartChild, GivesTheChildDefaultSignalsItsFolderAndStreams) {
  common::ScratchDir dir("child-process-test");
  fs::create_directory("inside");
  WriteScript("report",
              "echo \"$# $(pwd)\"\n"
              // Builtins only: the shell blocks every signal while it starts a command.
              "while read -r line; do case $line in SigBlk*|SigIgn*) echo \"$line\";; esac; "
              "done < /proc/$$/status\n"
              "read line || echo no input\n"
              "echo to-error >&2\n"
              "exit 7\n");
  int pipeEnds[2];
  ASSERT_EQ(0, pipe2(pipeEnds, O_CLOEXEC));

  struct sigaction ignore = {};
  ignore.sa_handler = SIG_IGN;
  struct sigaction previousPipe;
  struct sigaction previousUser;
  sigaction(SIGPIPE, &ignore, &previousPipe);
  sigaction(SIGUSR1, &ignore, &previousUser);
  sigset_t blocked;
  sigset_t previousMask;
  sigemptyset(&blocked);
  sigaddset(&blocked, SIGTERM);
  sigaddset(&blocked, SIGCHLD);
  pthread_sigmask(SIG_BLOCK, &blocked, &previousMask);

  ChildStart start;
  start.Path = (dir / "report").string();
  start.Name = "zolto";
  start.Folder = "inside";
  start.Input = NullStream;
  start.Output = pipeEnds[1];
  start.Error = NullStream;
  pid_t child = 0;
  const int error = StartChild(start, &child);

  pthread_sigmask(SIG_SETMASK, &previousMask, nullptr);
  sigaction(SIGPIPE, &previousPipe, nullptr);
  sigaction(SIGUSR1, &previousUser, nullptr);
  close(pipeEnds[1]);
  ASSERT_EQ(0, error);
  std::string output;
  char piece[4096];
  for (ssize_t got; (got = read(pipeEnds[0], piece, sizeof piece)) > 0;) {
    output.append(piece, static_cast<size_t>(got));
  }
  close(pipeEnds[0]);
  const ChildEnd end = WaitFor(child);
  EXPECT_FALSE(end.Signalled);
  EXPECT_EQ(7, end.Number);

  EXPECT_EQ("0 " + (dir / "inside").string() +
                "\n"
                "SigBlk:\t0000000000000000\n"
                "SigIgn:\t0000000000000000\n"
                "no input\n",
            output);
}

// A hook runs in the child before the exec, and its refusal is the start failure; an exec
// that fails is reported with its reason, and no child is left either way.
TEST(StartChild, ReportsTheHookAndTheExecAsTheStartFailure) {
  common::ScratchDir dir("child-process-test");
  WriteScript("program", "echo ran > ran.txt\n");
  WriteText("not-runnable", "#!/bin/sh\n");
  static int hookFd = -1;
  hookFd = open("hook.txt", O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(hookFd, 0);

  ChildStart start;
  start.Path = (dir / "program").string();
  start.Name = "program";
  start.BeforeExec = [] { return write(hookFd, "hook", 4) == 4 ? 0 : errno; };
  pid_t child = 0;
  ASSERT_EQ(0, StartChild(start, &child));
  EXPECT_EQ(0, WaitFor(child).Number);
  EXPECT_EQ("hook", ReadText("hook.txt"));
  EXPECT_EQ("ran\n", ReadText("ran.txt"));
  close(hookFd);

  fs::remove("ran.txt");
  start.BeforeExec = [] { return EPERM; };
  child = 0;
  EXPECT_EQ(EPERM, StartChild(start, &child));
  EXPECT_EQ(0, child);
  EXPECT_FALSE(fs::exists("ran.txt")) << "the program did not run";

  struct Case {
    const char* name;
    std::string path;
    std::string folder;
    int error;
  };
  const Case cases[] = {
      {"no such program", (dir / "missing").string(), "", ENOENT},
      {"not runnable", (dir / "not-runnable").string(), "", EACCES},
      {"no such folder", (dir / "program").string(), "nowhere", ENOENT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChildStart failing;
    failing.Path = c.path;
    failing.Name = "zolto";
    failing.Folder = c.folder;
    child = 0;
    EXPECT_EQ(c.error, StartChild(failing, &child));
    EXPECT_EQ(0, child);
  }
  EXPECT_EQ(-1, waitpid(-1, nullptr, WNOHANG)) << "a child is left";
  EXPECT_EQ(ECHILD, errno);
  EXPECT_EQ("zolto: program cannot be started (Permission denied)",
            StartFailureText("zolto", EACCES));
}

}  // namespace
}  // namespace toolkit
