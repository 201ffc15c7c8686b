// The terminal console over ncursesw. This is the one file of the package that includes
// <curses.h>; everything else sees the Console interface only.
#include "toolkit/curses_console.h"

#include <curses.h>
#include <errno.h>
#include <langinfo.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "toolkit/signal_cleanup.h"
#include "toolkit/terminal_picture.h"
#include "toolkit/terminal_query.h"

namespace toolkit {
namespace {

// PC colours 0..7 are blue-green-red ordered differently from curses colours.
constexpr short CursesColourOfPc[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                       COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// The signals whose default action ends the program, after which the terminal is put back
// first. The real-time signals, which also end it, are added at run time. SIGXFSZ is not
// among them: every program of the package ignores it, so that a write past a file-size
// limit fails with EFBIG and is reported.
constexpr int RestoringSignals[] = {SIGTERM,   SIGHUP,  SIGINT,  SIGQUIT, SIGSEGV, SIGBUS,  SIGFPE,
                                    SIGILL,    SIGABRT, SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE, SIGXCPU,
                                    SIGVTALRM, SIGPROF, SIGSYS,  SIGTRAP, SIGIO,   SIGPWR};

// What a signal handler needs to put the terminal back without calling curses: the line
// settings from before the start, and the terminal's own reset strings. Filled at start,
// read by RestoreTerminalNow; this is process-wide because signals are.
struct SavedTerminal {
  termios lineSettings{};
  bool haveLineSettings = false;
  char resetText[256] = {};
  size_t resetLength = 0;
  struct sigaction previous[NSIG] = {};  // by signal number
  bool handled[NSIG] = {};               // previous[] holds an action to put back
};
SavedTerminal savedTerminal;
volatile sig_atomic_t cursesShowing = 0;  // curses owns the terminal right now
volatile sig_atomic_t terminalChild = 0;  // the full-screen child that has the terminal, or 0
SCREEN* runningScreen = nullptr;

// How many reads in a row may fail before the terminal counts as gone.
constexpr int MaxFailedReads = 20;
// How long the terminal may take to answer the sixel question, and how long the rest of a
// key's sequence may take to arrive after a picture's key.
constexpr int SixelAnswerMilliseconds = 200;
constexpr int KeyDrainMilliseconds = 40;

// Inside tmux or screen, or with a forced picture mode, the terminal is not asked.
bool ShouldAskForSixel() {
  return std::getenv("TMUX") == nullptr && std::getenv("STY") == nullptr &&
         std::getenv(PictureModeVariable) == nullptr;
}

void AppendCapability(const char* name) {
  char* text = tigetstr(name);
  if (text == nullptr || text == reinterpret_cast<char*>(-1)) {
    return;
  }
  size_t length = std::strlen(text);
  if (savedTerminal.resetLength + length >= sizeof(savedTerminal.resetText)) {
    return;
  }
  std::memcpy(savedTerminal.resetText + savedTerminal.resetLength, text, length);
  savedTerminal.resetLength += length;
}

// Writes the terminal's reset strings and puts back the line settings from before the
// start. Only async-signal-safe calls.
void WriteTerminalReset() {
  ssize_t written = write(STDOUT_FILENO, savedTerminal.resetText, savedTerminal.resetLength);
  (void)written;
  if (savedTerminal.haveLineSettings) {
    tcsetattr(STDIN_FILENO, TCSADRAIN, &savedTerminal.lineSettings);
  }
}

void RestoreOnSignal(int signalNumber) {
  RunSignalCleanup();
  const pid_t child = terminalChild;
  if (child > 0) {
    // The child has the terminal: it ends first, by the same signal, so that it does not
    // go on reading a terminal that the shell takes back. Its own modes (a raw line, an
    // alternate screen) are then replaced by the ones from before the console started.
    terminalChild = 0;
    cursesShowing = 0;
    kill(child, signalNumber);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    WriteTerminalReset();
  } else {
    RestoreTerminalNow();
  }
  // The handler was installed with SA_RESETHAND, so the signal raised here takes its
  // default action (end, or end with a core) once this handler returns.
  raise(signalNumber);
}

// Calls `act` with the number of every signal that ends the program.
template <typename Act>
void ForEachRestoringSignal(Act act) {
  for (int signalNumber : RestoringSignals) {
    act(signalNumber);
  }
  for (int signalNumber = SIGRTMIN; signalNumber <= SIGRTMAX && signalNumber < NSIG;
       ++signalNumber) {
    act(signalNumber);
  }
}

void InstallSignalHandlers() {
  struct sigaction action = {};
  action.sa_handler = RestoreOnSignal;
  // A second signal waits until the first has put the terminal back.
  sigemptyset(&action.sa_mask);
  ForEachRestoringSignal([&](int signalNumber) { sigaddset(&action.sa_mask, signalNumber); });
  action.sa_flags = SA_RESETHAND;
  ForEachRestoringSignal([&](int signalNumber) {
    savedTerminal.handled[signalNumber] =
        sigaction(signalNumber, &action, &savedTerminal.previous[signalNumber]) == 0;
  });
}

void RemoveSignalHandlers() {
  ForEachRestoringSignal([](int signalNumber) {
    if (savedTerminal.handled[signalNumber]) {
      sigaction(signalNumber, &savedTerminal.previous[signalNumber], nullptr);
      savedTerminal.handled[signalNumber] = false;
    }
  });
}

short CursesForeground(int fg, int colourCount) {
  short colour = CursesColourOfPc[fg & 7];
  if (colourCount >= 16 && fg >= 8) {
    colour = static_cast<short>(colour + 8);
  }
  return colour;
}

}  // namespace

bool SelectUtf8Locale(std::string* error) {
  auto codesetIsUtf8 = [] {
    const char* codeset = nl_langinfo(CODESET);
    return codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;
  };
  // Only the character set comes from the user's locale. Every other category stays "C":
  // numbers are written and read with a point in every file and on every screen, whatever
  // the user's decimal mark is.
  std::setlocale(LC_ALL, "C");
  if (std::setlocale(LC_CTYPE, "") != nullptr && codesetIsUtf8()) {
    return true;
  }
  if (std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr && codesetIsUtf8()) {
    return true;
  }
  std::setlocale(LC_CTYPE, "");
  *error =
      "The screens need a UTF-8 locale, and neither the current locale nor C.UTF-8 is one; "
      "set LANG to a UTF-8 locale (for example LANG=C.UTF-8).";
  return false;
}

void RestoreTerminalNow() {
  if (!cursesShowing) {
    return;
  }
  cursesShowing = 0;
  WriteTerminalReset();
}

void SetTerminalChild(pid_t child) { terminalChild = child; }

std::string PcKeyFromTerminal(bool functionKey, unsigned code) {
  if (functionKey) {
    if (code >= static_cast<unsigned>(KEY_F(1)) &&
        code < static_cast<unsigned>(KEY_F(1 + FunctionKeyCount))) {
      return ExtendedKey(static_cast<char>(KeyF1 + static_cast<int>(code - KEY_F(1))));
    }
    switch (code) {
      case KEY_UP:
        return ExtendedKey(KeyUp);
      case KEY_DOWN:
        return ExtendedKey(KeyDown);
      case KEY_LEFT:
        return ExtendedKey(KeyLeft);
      case KEY_RIGHT:
        return ExtendedKey(KeyRight);
      case KEY_NPAGE:
        return ExtendedKey(KeyPgDn);
      case KEY_PPAGE:
        return ExtendedKey(KeyPgUp);
      case KEY_HOME:
        return ExtendedKey(KeyHome);
      case KEY_END:
        return ExtendedKey(KeyEnd);
      case KEY_IC:
        return ExtendedKey(KeyIns);
      case KEY_DC:
        return ExtendedKey(KeyDel);
      case KEY_BTAB:
        return ExtendedKey(KeyShiftTab);
      case KEY_ENTER:
        return std::string(1, KeyEnter);
      case KEY_BACKSPACE:
        return std::string(1, KeyBackspace);
      default:
        return "";
    }
  }
  switch (code) {
    case 10:
    case 13:
      return std::string(1, KeyEnter);
    case 8:
    case 127:
      return std::string(1, KeyBackspace);
    case 9:
      return std::string(1, KeyTab);
    case 27:
      return std::string(1, KeyEsc);
    case 21:
      return std::string(1, KeyCtrlU);
    default:
      break;
  }
  // Ctrl-C (3) and the other control characters have no meaning on the screens; 0 would
  // read as the start of an extended key.
  if (code < 32) {
    return "";
  }
  if (code < 127) {
    return std::string(1, static_cast<char>(code));
  }
  int pcCode = UnicodeToCp437(static_cast<char32_t>(code));
  if (pcCode < 128) {
    return "";
  }
  return std::string(1, static_cast<char>(pcCode));
}

TerminalColour TerminalColourOf(int fg, int bg, int colourCount) {
  TerminalColour colour;
  fg &= 15;
  bg &= 7;
  if (colourCount >= 16) {
    colour.pair = fg * 8 + bg;
    return colour;
  }
  colour.bold = fg >= 8;
  if (colourCount >= 8) {
    colour.pair = (fg & 7) * 8 + bg;
  }
  return colour;
}

std::unique_ptr<CursesConsole> CursesConsole::Start(std::string* error) {
  if (runningScreen != nullptr) {
    *error = "The terminal console is already running.";
    return nullptr;
  }
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    *error = "The screens need a terminal: standard input and output must not be redirected.";
    return nullptr;
  }
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0') {
    *error = "TERM is not set; set it to the terminal type (for example TERM=xterm-256color).";
    return nullptr;
  }
  const char* codeset = nl_langinfo(CODESET);
  if (codeset == nullptr || std::strcmp(codeset, "UTF-8") != 0) {
    *error = "The screens need a UTF-8 locale (for example LANG=C.UTF-8).";
    return nullptr;
  }
  savedTerminal.haveLineSettings = tcgetattr(STDIN_FILENO, &savedTerminal.lineSettings) == 0;
  std::fflush(stdout);
  const bool sixel = ShouldAskForSixel() &&
                     AskTerminalForSixel(STDIN_FILENO, STDOUT_FILENO, SixelAnswerMilliseconds);
  SCREEN* screen = newterm(term, stdout, stdin);
  if (screen == nullptr) {
    *error = std::string("The terminal type TERM=") + term + " is not known here.";
    return nullptr;
  }
  set_term(screen);
  runningScreen = screen;

  std::unique_ptr<CursesConsole> console(new CursesConsole());
  console->running_ = true;
  console->sixel_ = sixel;
  raw();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  // Home and End come in several forms whatever the terminal description says (terminal
  // multiplexers, the Linux console, rxvt); each is known here, so that none reads as Esc.
  for (const char* home : {"\033[1~", "\033[7~", "\033[H", "\033OH"}) {
    define_key(home, KEY_HOME);
  }
  for (const char* end : {"\033[4~", "\033[8~", "\033[F", "\033OF"}) {
    define_key(end, KEY_END);
  }
  intrflush(stdscr, FALSE);
  set_escdelay(25);
  curs_set(0);

  if (has_colors()) {
    start_color();
    if (COLORS >= 16 && COLOR_PAIRS >= 128) {
      console->colourCount_ = 16;
    } else if (COLORS >= 8 && COLOR_PAIRS >= 64) {
      console->colourCount_ = 8;
    }
  }
  if (console->colourCount_ > 0) {
    // Pair 0 is black on black, so that pairs are simply fg * 8 + bg.
    assume_default_colors(COLOR_BLACK, COLOR_BLACK);
    int foregrounds = console->colourCount_ >= 16 ? 16 : 8;
    for (int fg = 0; fg < foregrounds; ++fg) {
      for (int bg = 0; bg < 8; ++bg) {
        int pair = fg * 8 + bg;
        if (pair > 0) {
          init_pair(static_cast<short>(pair), CursesForeground(fg, console->colourCount_),
                    CursesColourOfPc[bg]);
        }
      }
    }
  }

  savedTerminal.resetLength = 0;
  AppendCapability("sgr0");
  AppendCapability("cnorm");
  AppendCapability("rmkx");
  AppendCapability("rmcup");
  cursesShowing = 1;
  InstallSignalHandlers();
  console->ShowCursor(false);
  erase();
  return console;
}

CursesConsole::~CursesConsole() { Shutdown(); }

bool CursesConsole::WindowTooSmall() const { return LINES < ScreenRows || COLS < ScreenColumns; }

void CursesConsole::ShowSizeNote() {
  erase();
  char size[64];
  std::snprintf(size, sizeof size, "This window has %d x %d.", COLS, LINES);
  const char* noteLines[] = {"The screens need a window", "of 80 x 25 characters.", size,
                             "Please make it larger."};
  attr_t attributes = colourCount_ > 0 ? COLOR_PAIR(TerminalColourOf(15, 0, colourCount_).pair)
                                       : static_cast<attr_t>(A_NORMAL);
  if (colourCount_ == 8) {
    attributes |= A_BOLD;
  }
  attrset(attributes);
  int row = 0;
  for (const char* line : noteLines) {
    if (row >= LINES) {
      break;
    }
    mvaddnstr(row++, 0, line, std::max(COLS - 1, 1));
  }
  attrset(A_NORMAL);
  curs_set(0);
  refresh();
}

void CursesConsole::Flush() {
  if (!running_ || suspended_) {
    return;
  }
  if (WindowTooSmall()) {
    ShowSizeNote();
    return;
  }
  for (int row = 1; row <= ScreenRows; ++row) {
    for (int column = 1; column <= ScreenColumns; ++column) {
      const Cell& cell = CellAt(row, column);
      TerminalColour colour = TerminalColourOf(cell.fg, cell.bg, colourCount_);
      attr_t attributes = A_NORMAL;
      if (colour.bold) {
        attributes |= A_BOLD;
      }
      if (cell.blink) {
        attributes |= A_BLINK;
      }
      wchar_t text[2] = {static_cast<wchar_t>(Cp437ToUnicode(cell.ch)), L'\0'};
      cchar_t shown;
      setcchar(&shown, text, attributes, static_cast<short>(colour.pair), nullptr);
      // The bottom right cell reports ERR because the cursor cannot move past it; it is
      // drawn all the same.
      mvadd_wch(row - 1, column - 1, &shown);
    }
  }
  if (CursorVisible()) {
    curs_set(1);
    move(CursorRow() - 1, CursorColumn() - 1);
  } else {
    curs_set(0);
  }
  refresh();
}

void CursesConsole::EndIfTerminalGone(int* failedReads) {
  if (errno != EINTR && ++*failedReads >= MaxFailedReads) {
    Shutdown();
    std::fprintf(stderr, "%s: the terminal has gone away; ending.\n",
                 program_invocation_short_name);
    std::exit(1);
  }
}

std::string CursesConsole::ReadKey() {
  int failedReads = 0;
  for (;;) {
    Flush();
    wint_t code = 0;
    errno = 0;
    int status = get_wch(&code);
    if (status == ERR) {
      EndIfTerminalGone(&failedReads);
      continue;
    }
    failedReads = 0;
    if (status == KEY_CODE_YES && code == KEY_RESIZE) {
      erase();
      continue;
    }
    if (WindowTooSmall()) {
      continue;
    }
    std::string key = PcKeyFromTerminal(status == KEY_CODE_YES, static_cast<unsigned>(code));
    if (!key.empty()) {
      return key;
    }
  }
}

std::string CursesConsole::PollKey() {
  if (!running_ || suspended_) {
    return "";
  }
  nodelay(stdscr, TRUE);
  std::string key;
  for (;;) {
    wint_t code = 0;
    const int status = get_wch(&code);
    if (status == ERR) {
      break;
    }
    if (status == KEY_CODE_YES && code == KEY_RESIZE) {
      erase();
      Flush();
      continue;
    }
    key = PcKeyFromTerminal(status == KEY_CODE_YES, static_cast<unsigned>(code));
    if (!key.empty()) {
      break;
    }
  }
  nodelay(stdscr, FALSE);
  return key;
}

std::string CursesConsole::ShowPicture(
    const std::function<std::string(const PictureSpace&)>& render) {
  if (!running_ || suspended_) {
    return ReadKey();
  }
  std::string key;
  int failedReads = 0;
  bool draw = true;
  while (key.empty()) {
    if (draw) {
      PictureSpace space;
      space.columns = COLS;
      space.rows = LINES;
      space.colours = colourCount_;
      space.sixel = sixel_;
      winsize size{};
      if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0) {
        space.cellWidth = size.ws_xpixel / size.ws_col;
        space.cellHeight = size.ws_ypixel / size.ws_row;
      }
      // Curses blanks the window and then believes it blank, so the key reads below
      // repaint nothing over the picture.
      erase();
      curs_set(0);
      refresh();
      const std::string bytes = render(space);
      std::fwrite(bytes.data(), 1, bytes.size(), stdout);
      std::fflush(stdout);
      draw = false;
    }
    wint_t code = 0;
    errno = 0;
    const int status = get_wch(&code);
    if (status == ERR) {
      EndIfTerminalGone(&failedReads);
      continue;
    }
    failedReads = 0;
    if (status == KEY_CODE_YES && code == KEY_RESIZE) {
      draw = true;
      continue;
    }
    key = PcKeyFromTerminal(status == KEY_CODE_YES, static_cast<unsigned>(code));
  }
  // What is left of the key's sequence would otherwise reach the next screen.
  timeout(KeyDrainMilliseconds);
  wint_t rest = 0;
  while (get_wch(&rest) != ERR) {
  }
  timeout(-1);
  clearok(curscr, TRUE);
  Flush();
  return key;
}

void CursesConsole::Suspend() {
  if (!running_ || suspended_) {
    return;
  }
  def_prog_mode();
  endwin();
  cursesShowing = 0;
  suspended_ = true;
  std::fflush(stdout);
}

void CursesConsole::Resume() {
  if (!running_ || !suspended_) {
    return;
  }
  reset_prog_mode();
  suspended_ = false;
  cursesShowing = 1;
  clearok(curscr, TRUE);
  Flush();
}

void CursesConsole::Shutdown() {
  if (!running_) {
    return;
  }
  running_ = false;
  if (!suspended_) {
    curs_set(1);
    endwin();
  }
  suspended_ = false;
  cursesShowing = 0;
  RemoveSignalHandlers();
  delscreen(runningScreen);
  runningScreen = nullptr;
  std::fflush(stdout);
}

}  // namespace toolkit
