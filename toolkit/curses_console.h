// The terminal console: shows the 80 x 25 cell buffer on the program's terminal through
// ncursesw (UTF-8, 16 colours, or 8 colours with bold for the bright ones) and reads keys in
// PC form. The terminal is restored on every way out, signals included.
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>

#include "toolkit/console.h"

namespace toolkit {

// Makes the program's character set (LC_CTYPE) UTF-8: the user's when it is UTF-8, else
// that of C.UTF-8. Every other category of the locale is "C", so that numbers keep the
// point under a user locale whose decimal mark is a comma. Returns false and sets `*error`
// to one line for the user when neither is available; the character set is then left as
// the user's. Call before CursesConsole::Start.
bool SelectUtf8Locale(std::string* error);

// Puts the terminal back into the state it had before the console started (attributes off,
// cursor shown, alternate screen left, line mode restored). Safe inside a signal handler
// and when no console runs; does nothing then. For a terminate handler or a fatal path
// that cannot reach the console.
void RestoreTerminalNow();

// Names the full-screen child that has the terminal while the console is suspended (0: none).
// A signal that ends the program is then passed on to the child first (after the
// program's own cleanup, toolkit/signal_cleanup.h), the child is waited
// for, and the terminal is put back as it was before the console started before the program
// ends. Safe in a signal handler; the caller clears it once the child has been waited for.
void SetTerminalChild(pid_t child);

// How a key read from the terminal reaches the screens, in PC form: "" for a key that is
// ignored. `functionKey` tells a curses key code (KEY_UP ...) from a character `code`.
// Enter is 10, 13 or KEY_ENTER; Backspace 8, 127 or KEY_BACKSPACE; Ctrl-C (3) and other
// control characters are ignored; characters beyond ASCII become their code page 437 code
// when there is one, else they are ignored.
std::string PcKeyFromTerminal(bool functionKey, unsigned code);

// How a cell's colours are shown with `colourCount` terminal colours (16 or 8): the colour
// pair, which is fg * 8 + bg with the pair 0 black on black, and whether bold stands in for
// a bright foreground (the 8-colour path). fg 0..15, bg 0..7.
struct TerminalColour {
  int pair = 0;
  bool bold = false;
};
TerminalColour TerminalColourOf(int fg, int bg, int colourCount);

class CursesConsole : public Console {
 public:
  // Starts curses on the program's terminal (standard input and output): raw keys, no
  // echo, keypad, a 25 ms Esc delay, colours, cursor hidden, and the signal handlers that
  // restore the terminal after every signal that ends the program (SIGTERM, SIGHUP, SIGINT,
  // SIGQUIT, SIGUSR1, SIGALRM, SIGPIPE, the CPU-time ones, the crash signals...). Unless
  // the program runs inside tmux or screen, or a picture mode is forced, it first asks the
  // terminal whether it shows sixel pictures (at most 200 ms). Returns
  // null and sets `*error` when the input or output is not a terminal, TERM is missing or
  // unknown, or the locale is not UTF-8 (call SelectUtf8Locale first); nothing is changed
  // then. Only one console may run at a time.
  static std::unique_ptr<CursesConsole> Start(std::string* error);
  // Shuts down.
  ~CursesConsole() override;

  // Shows the cells and waits for one key in PC form. Ctrl-C and keys without a PC form
  // are ignored. While the window is smaller than 80 x 25 a note asks for a larger one and
  // keys are ignored until it grows. Ends the program with a message when the terminal is
  // gone (input closed).
  std::string ReadKey() override;
  // A key already typed, without waiting (Ctrl-C and keys without a PC form skipped);
  // empty when none.
  std::string PollKey() override;
  // Shows the cells (clipped to the window) and the cursor when it is visible.
  void Flush() override;
  // Hands the terminal back in line mode for a full-screen child; Resume takes it again
  // and repaints every cell.
  void Suspend() override;
  void Resume() override;
  // Ends curses and gives the terminal back; later calls do nothing.
  void Shutdown() override;
  // Blanks the window, writes the picture, reads one key in PC form (Ctrl-C and keys
  // without a PC form ignored, a resize draws the picture again), drains the rest of the
  // key's sequence and repaints every cell.
  std::string ShowPicture(const std::function<std::string(const PictureSpace&)>& render) override;

  // 16, 8, or 0 on a terminal without colours.
  int ColourCount() const { return colourCount_; }

 private:
  CursesConsole() = default;
  bool WindowTooSmall() const;
  void ShowSizeNote();
  // Counts a key read that failed other than by a signal; after 20 of them in a row the
  // terminal is taken to be gone: it is put back, a line goes to standard error and the
  // program exits with status 1.
  void EndIfTerminalGone(int* failedReads);

  int colourCount_ = 0;
  bool sixel_ = false;  // the terminal's answer at start-up
  bool running_ = false;
  bool suspended_ = false;
};

}  // namespace toolkit
