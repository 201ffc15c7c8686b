// The text screen the toolkit draws on: 80 x 25 cells of PC character codes (code page 437)
// with PC colours, a cursor, and key reading in PC form. The base class holds the cells and
// the cursor rules; the terminal and the in-memory consoles only show the cells and deliver
// keys. No other code of the package knows the terminal.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace toolkit {

constexpr int ScreenColumns = 80;
constexpr int ScreenRows = 25;

// PC key codes, as the second character of an extended key ("\0" then the code).
constexpr char KeyUp = 72;
constexpr char KeyDown = 80;
constexpr char KeyLeft = 75;
constexpr char KeyRight = 77;
constexpr char KeyPgDn = 81;
constexpr char KeyIns = 82;
constexpr char KeyDel = 83;
constexpr char KeyShiftTab = 15;
constexpr char KeyHome = 71;
constexpr char KeyEnd = 79;
constexpr char KeyPgUp = 73;
constexpr char KeyF1 = 59;  // F1..F10 are 59..68
constexpr int FunctionKeyCount = 10;
// Ordinary keys.
constexpr char KeyEnter = 13;
constexpr char KeyTab = 9;
constexpr char KeyBackspace = 8;
constexpr char KeyEsc = 27;
constexpr char KeyCtrlU = 21;

// An extended key as the toolkit sees it: the character 0 followed by the scan code.
inline std::string ExtendedKey(char scanCode) { return std::string(1, '\0') + scanCode; }

// One screen cell: a PC character code, foreground 0..15, background 0..7, blinking.
struct Cell {
  uint8_t ch = ' ';
  uint8_t fg = 7;
  uint8_t bg = 0;
  bool blink = false;
  bool operator==(const Cell&) const = default;
};

// The Unicode form of PC character `code` (code page 437); 0 shows as a blank.
char32_t Cp437ToUnicode(uint8_t code);
// The code page 437 code of Unicode character `c`, or -1 when it has none (0 has none).
int UnicodeToCp437(char32_t c);
// The UTF-8 text of a string of PC character codes.
std::string Cp437ToUtf8(std::string_view codes);

// The terminal window that a full-screen picture is drawn for.
struct PictureSpace {
  int columns = ScreenColumns;
  int rows = ScreenRows;
  int cellWidth = 0;  // pixels of one cell, 0 when the terminal does not tell
  int cellHeight = 0;
  int colours = 16;    // text colours of the terminal: 16, 8, or 0 for none
  bool sixel = false;  // the terminal said at start-up that it shows sixel pictures
};

class Console {
 public:
  Console();
  virtual ~Console() = default;
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  // Sets the colour of what is printed next. fg 0..15, plus 16 for blinking; bg 0..15, a
  // background above 7 shows as that colour minus 8. Values are taken modulo 32 and 16.
  void SetColour(int fg, int bg);
  // Sets the foreground only (0..31), keeping the background.
  void SetForeground(int fg);
  int Foreground() const { return fg_; }  // 0..31, blink included
  int Background() const { return bg_; }  // 0..7

  // Moves the cursor to `row` 1..25, `column` 1..80 (clamped).
  void Locate(int row, int column);
  int CursorRow() const { return row_; }
  int CursorColumn() const { return column_; }

  // Prints PC character codes at the cursor in the current colour, advancing it. After the
  // last column the cursor waits there; the next character goes to column 1 of the next
  // row, and on row 25 that first scrolls rows 1 to 25 up. So printing up to column 80 of
  // row 25 never scrolls.
  void Print(std::string_view codes);
  // Ends the line: cursor to column 1 of the next row; on row 25 the screen scrolls up one
  // row and the new bottom row is blank in the current colour.
  void NewLine();
  // Blanks the whole screen in the current colour and puts the cursor at row 1, column 1.
  void Clear();

  void ShowCursor(bool visible) { cursorVisible_ = visible; }
  bool CursorVisible() const { return cursorVisible_; }

  // Shows what was drawn and waits for one key: a one-character text for an ordinary key
  // (Enter 13, Tab 9, Backspace 8, Esc 27) or "\0" and the scan code for an extended key.
  virtual std::string ReadKey() = 0;
  // A key already typed, without waiting: as ReadKey gives it, or empty when none is there
  // (keys without a PC form are skipped). For long work that a key may end. The base class
  // has none.
  virtual std::string PollKey() { return ""; }
  // Shows what was drawn so far without waiting.
  virtual void Flush() {}
  // Hands the terminal to a full-screen child program and takes it back afterwards; the
  // cells are kept and shown again on Resume.
  virtual void Suspend() {}
  virtual void Resume() {}
  // Gives the terminal back for good (before a fatal report or at exit); safe to call
  // more than once.
  virtual void Shutdown() {}
  // Leaves the text screen for a full-screen picture: blanks the window, writes the bytes
  // that `render` gives for it (drawn again at the new size when the window is resized),
  // waits for one key, drains what is left of that key's sequence and shows the cells
  // again. Returns the key as ReadKey does. The base class only reads a key.
  virtual std::string ShowPicture(const std::function<std::string(const PictureSpace&)>& render);

  const Cell& CellAt(int row, int column) const;
  // The character codes of `row`, all 80 of them.
  std::string RowText(int row) const;
  // The whole screen as UTF-8 lines, for a failing test.
  std::string Dump() const;

 private:
  void PutChar(uint8_t code);

  std::array<std::array<Cell, ScreenColumns>, ScreenRows> cells_{};
  int row_ = 1;
  int column_ = 1;
  bool pendingWrap_ = false;
  int fg_ = 7;
  int bg_ = 0;
  bool cursorVisible_ = true;
};

}  // namespace toolkit
