// Help texts, the help line on row 25 and the message that waits for a key.
#include "toolkit/help_line.h"

#include <algorithm>
#include <string>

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

// Centred status text followed by a blinking mark.
void ShowStatusLine(Console& console, std::string_view text, std::string_view mark) {
  HelpRow row(console);
  row.Blanks(CentringPad(text.size()));
  row.Put(text);
  row.Colour(31);
  row.Put(mark);
  row.Colour(15);
  row.Blanks(ScreenColumns - row.Used());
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
    ShowStatusLine(console, text, " !");
  } else {
    ShowHotLetterLine(console, text);
  }
}

void ShowHelpText(Console& console, std::string_view text) {
  if (!text.empty() && text.back() == '!') {
    ShowStatusLine(console, text.substr(0, text.size() - 1), "!");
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
  // it gets a box of its own across rows 21 to 23.
  constexpr size_t BoxRoom = 76;
  DrawBox(console, 15, 4, 1, 21, 80, 23);
  console.Locate(22, 3);
  console.SetColour(31, 4);
  console.Print(text.substr(0, BoxRoom));
  ShowHelp(console, slots, HelpAnyKey);
  console.ReadKey();
  DrawBox(console, 11, 11, 1, 21, 80, 23);
}

}  // namespace toolkit
