// Starting a child program without a shell, the one way the package's programs start others:
// fork and exec, every signal at its default action and none blocked in the child, its
// working folder and standard streams as the caller sets them, and a hook of the caller's
// that runs in the child just before exec. Also the texts of a child that could not start
// and how its end is told.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

namespace toolkit {

// A standard stream of the child: the program's own, the null device, or a descriptor.
constexpr int KeepStream = -1;
constexpr int NullStream = -2;

// How a child starts.
struct ChildStart {
  std::string Path;    // the program file to run
  std::string Name;    // its name, the child's only argument word (argv[0])
  std::string Folder;  // its working folder; empty: the current one
  // Its standard input, output and error: KeepStream, NullStream or a descriptor of this
  // program (which stays this program's; the child gets a copy).
  int Input = KeepStream;
  int Output = KeepStream;
  int Error = KeepStream;
  // Runs in the child once its folder and streams are set, before exec, with every signal
  // blocked: async-signal-safe calls only, and no memory may be taken. Returns 0, or an
  // error number that ends the child and is reported by StartChild as the start failure.
  std::function<int()> BeforeExec;
};

// Starts the child that `start` describes, with this program's environment. Standard
// output and error are flushed first. Every signal is blocked in this program while the
// child is made and the caller's mask is restored afterwards, so that a caller that has
// blocked them itself can name the child before any signal handler runs. Returns 0 with
// `*child` set once the program runs; otherwise the error number of what failed (the fork,
// the folder, a stream, the hook or the exec), with no child left.
int StartChild(const ChildStart& start, pid_t* child);

// How a child ended, from the status waitpid gives.
struct ChildEnd {
  bool Signalled = false;  // a signal ended it
  int Number = 0;          // its exit status, or the signal that ended it
  // As a shell gives it: the exit status, or 128 plus the signal number.
  int ShellStatus() const { return Signalled ? 128 + Number : Number; }
};
ChildEnd ChildEndOf(int waitStatus);

// "<program>: program cannot be started (<the system's reason for `error`>)".
std::string StartFailureText(const std::string& program, int error);

}  // namespace toolkit
