// Help texts, the help line on row 25 and the message that waits for a key.
#include "toolkit/help_line.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "toolkit/box.h"

namespace toolkit {
namespace {

// The arrow characters of the PC character set.
constexpr const char* UpDown = "\x18\x19";
constexpr const char* AllArrows = "\x18\x19\x1b\x1a";

// Prints row 25 piece by piece and never past column 80, so the row never wraps or scrolls
// whatever the length of the text.
class HelpRow {
 public:
  explicit HelpRow(Console& console) : console_(console) {
    console_.Locate(ScreenRows, 1);
    console_.SetColour(15, 0);
  }
  void Put(std::string_view text) {
    const size_t room = static_cast<size_t>(ScreenColumns - used_);
    text = text.substr(0, std::min(room, text.size()));
    console_.Print(text);
    used_ += static_cast<int>(text.size());
  }
  void Colour(int fg) { console_.SetColour(fg, 0); }
  void Blanks(int count) {
    if (count > 0) {
      Put(std::string(static_cast<size_t>(count), ' '));
    }
  }
  int Used() const { return used_; }

 private:
  Console& console_;
  int used_ = 0;
};

int CentringPad(size_t length) {
  return std::max(0, (ScreenColumns - static_cast<int>(length)) / 2);
}

// Centred text with its first "\" marking a yellow hot letter.
void ShowHotLetterLine(Console& console, std::string_view text) {
  HelpRow row(console);
  const size_t backslash = text.find('\\');
  row.Blanks(CentringPad(text.size()));
  if (backslash == std::string_view::npos) {
    row.Put(text);
  } else {
    row.Put(text.substr(0, backslash));
    row.Colour(14);
    row.Put(text.substr(backslash + 1, 1));
    row.Colour(15);
    if (backslash + 2 < text.size()) {
      row.Put(text.substr(backslash + 2));
    }
  }
  row.Blanks(ScreenColumns - row.Used());
}

// Centred status text followed by a blinking mark and blanks up to `lastColumn`, all in the
// blinking colour, which stays set.
void ShowStatusLine(Console& console, std::string_view text, std::string_view mark,
                    int lastColumn) {
  HelpRow row(console);
  row.Blanks(CentringPad(text.size()));
  row.Put(text);
  row.Colour(31);
  row.Put(mark);
  row.Blanks(lastColumn - row.Used());
}

}  // namespace

void InitHelpTexts(ScreenSlots& slots) {
  slots.HelpTexts.fill(std::string());
  slots.HelpTexts[HelpOneField] = "<Enter> accepts , <Esc> quits";
  slots.HelpTexts[HelpBoxedMenu] =
      std::string(UpDown) + " highlights , <Enter> or \\Letter accepts , <Esc> exits";
  slots.HelpTexts[HelpOneColumn] =
      std::string(AllArrows) +
      " moves Cursor , <Enter> at last line OR <PgDn> accepts , <Esc> Quits";
  slots.HelpTexts[HelpGrid] = "<Enter> to Change Field, " + std::string(AllArrows) +
                              " moves Cursor , <PgDn> accepts, <Esc> Quits";
  slots.HelpTexts[HelpAnyKey] = "Enter any key to continue";
  slots.HelpTexts[HelpMainMenu] = std::string(UpDown) + " highlights , <Enter> or \\Letter accepts";
  slots.Variant = ToolkitVariant::Vorlane;
}

void InitMultrexHelpTexts(ScreenSlots& slots) {
  slots.HelpTexts.fill(std::string());
  slots.HelpTexts[HelpOneField] = "<Enter> accepts, <Esc> quits";
  slots.HelpTexts[HelpBoxedMenu] =
      std::string(UpDown) + " highlights, <Enter> or \\Letter accepts, <Esc> exits";
  slots.HelpTexts[HelpOneColumn] =
      std::string(AllArrows) + " moves Cursor, <Enter> at last line OR <PgDn> accepts, <Esc> quits";
  slots.HelpTexts[HelpGrid] = "<Enter> to Change Field, " + std::string(AllArrows) +
                              " moves Cursor, <PgDn> accepts, <Esc> quits";
  slots.HelpTexts[HelpAnyKey] = "Enter any key to continue";
  slots.HelpTexts[HelpMainMenu] = std::string(UpDown) + " highlights, <Enter> or \\Letter accepts";
  slots.Variant = ToolkitVariant::Multrex;
}

void ShowHelpLine(Console& console, const ScreenSlots& slots, int index) {
  const std::string& text =
      slots.HelpTexts[static_cast<size_t>(std::clamp(index, 0, HelpSlots - 1))];
  // Indices above 9 are status texts, marked by a blinking " !".
  if (index > 9) {
    ShowStatusLine(console, text, " !", ScreenColumns);
  } else {
    ShowHotLetterLine(console, text);
  }
}

void ShowHelpText(Console& console, std::string_view text) {
  if (!text.empty() && text.back() == '!') {
    // The range program's status line leaves column 80 alone.
    ShowStatusLine(console, text.substr(0, text.size() - 1), "!", ScreenColumns - 1);
  } else {
    ShowHotLetterLine(console, text);
  }
}

void ShowHelp(Console& console, const ScreenSlots& slots, int index) {
  if (slots.Variant == ToolkitVariant::Multrex) {
    ShowHelpText(console,
                 slots.HelpTexts[static_cast<size_t>(std::clamp(index, 0, HelpSlots - 1))]);
  } else {
    ShowHelpLine(console, slots, index);
  }
}

void ShowMessage(Console& console, const ScreenSlots& slots, std::string_view text) {
  constexpr int MessageRow = 20;
  constexpr int MessageColumn = 64;
  constexpr size_t MessageRoom = 16;  // columns 64..79
  if (text.size() <= MessageRoom) {
    console.Locate(MessageRow, MessageColumn);
    console.SetColour(31, 0);
    console.Print(text);
    console.NewLine();
    ShowHelp(console, slots, HelpAnyKey);
    console.ReadKey();
    DrawBox(console, 11, 11, MessageColumn, MessageRow, 79, MessageRow);
    return;
  }
  // A longer message (one naming a file and a line) would run off the screen at column 64:
  // it gets a box of its own ending on row 23, as many rows high as its lines need.
  const std::vector<std::string> lines = MessageBoxLines(text);
  const int top = MessageBoxBottom - 1 - static_cast<int>(lines.size());
  const CoveredCells covered(console, top, MessageBoxBottom);
  DrawBox(console, 15, 4, 1, static_cast<float>(top), 80, MessageBoxBottom);
  console.SetColour(31, 4);
  for (size_t i = 0; i < lines.size(); ++i) {
    console.Locate(top + 1 + static_cast<int>(i), 3);
    console.Print(lines[i]);
  }
  ShowHelp(console, slots, HelpAnyKey);
  console.ReadKey();
  covered.DrawAgain(console);
}

std::vector<std::string> MessageBoxLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size() && lines.size() < MessageBoxMaxLines) {
    // The blanks at a break belong to neither line.
    while (start < text.size() && text[start] == ' ') {
      ++start;
    }
    if (start == text.size()) {
      break;
    }
    size_t end = std::min(text.size(), start + MessageBoxRoom);
    if (end < text.size() && text[end] != ' ') {
      // Break at the last blank that fits; a word longer than a whole line is split.
      const size_t blank = text.find_last_of(' ', end - 1);
      if (blank != std::string_view::npos && blank > start) {
        end = blank;
      }
    }
    std::string line(text.substr(start, end - start));
    while (!line.empty() && line.back() == ' ') {
      line.pop_back();
    }
    lines.push_back(line);
    start = end;
  }
  if (lines.empty()) {
    lines.emplace_back();
  }
  return lines;
}

}  // namespace toolkit
