// dm: the directory lister that "View Directory" runs. Lists the current folder (name,
// size, date) a page at a time on a terminal, waiting for a key after each page (Esc ends
// the listing there) and at the end; with input that is not a terminal it only lists. Plain
// standard output in UTF-8, no screen library: it is handed the terminal in line mode.
#include <dirent.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "common/command_line.h"
#include "toolkit/console.h"

namespace {

constexpr int DefaultRows = 25;
constexpr size_t NameWidth = 40;

struct Entry {
  std::string name;
  bool folder = false;
  long long size = 0;
  time_t modified = 0;
};

std::string Lowered(std::string text) {
  for (char& c : text) {
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return text;
}

// The next character of the UTF-8 text `text` from `*at`, which moves past it; -1 (and one
// byte further) for a byte that does not start a well-formed character.
long NextCharacter(std::string_view text, size_t* at) {
  const unsigned char lead = static_cast<unsigned char>(text[*at]);
  size_t length = 0;
  long c = 0;
  long least = 0;
  if (lead < 0x80) {
    ++*at;
    return lead;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    c = lead & 0x1F;
    least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    c = lead & 0x0F;
    least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    c = lead & 0x07;
    least = 0x10000;
  } else {
    ++*at;
    return -1;
  }
  if (*at + length > text.size()) {
    ++*at;
    return -1;
  }
  for (size_t i = 1; i < length; ++i) {
    const unsigned char next = static_cast<unsigned char>(text[*at + i]);
    if ((next & 0xC0) != 0x80) {
      ++*at;
      return -1;
    }
    c = (c << 6) | (next & 0x3F);
  }
  if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    ++*at;
    return -1;
  }
  *at += length;
  return c;
}

// A name as one line of the listing shows it, and the cells it takes. The file system holds
// names as UTF-8; every character that the screens can show (one with a PC character code)
// takes one cell and is kept, anything else (a control character, a character the screens
// have no form for, bytes that are not UTF-8) shows as "?". A name too long for its column
// ends in "~".
struct ShownName {
  std::string Text;
  size_t Cells = 0;
};

ShownName ShownNameOf(std::string_view name) {
  ShownName shown;
  size_t at = 0;
  while (at < name.size()) {
    const size_t start = at;
    const long c = NextCharacter(name, &at);
    if (shown.Cells == NameWidth - 1 && at < name.size()) {
      shown.Text.push_back('~');
      ++shown.Cells;
      break;
    }
    const bool showable =
        c >= 32 && c != 127 && toolkit::UnicodeToCp437(static_cast<char32_t>(c)) > 0;
    if (showable) {
      shown.Text.append(name.substr(start, at - start));
    } else {
      shown.Text.push_back('?');
    }
    ++shown.Cells;
  }
  return shown;
}

// 1234567 as "1,234,567".
std::string GroupedDigits(long long value) {
  std::string digits = std::to_string(value);
  std::string grouped;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0 && digits[i - 1] != '-') {
      grouped.push_back(',');
    }
    grouped.push_back(digits[i]);
  }
  return grouped;
}

std::vector<Entry> ReadFolder(std::string* error) {
  std::vector<Entry> entries;
  DIR* dir = opendir(".");
  if (dir == nullptr) {
    *error = "The current folder cannot be read.";
    return entries;
  }
  while (dirent* item = readdir(dir)) {
    std::string name = item->d_name;
    // Hidden files, the folder itself and its parent are left out.
    if (name.empty() || name[0] == '.') {
      continue;
    }
    Entry entry;
    entry.name = name;
    struct stat info;
    if (stat(name.c_str(), &info) == 0) {
      entry.folder = S_ISDIR(info.st_mode);
      entry.size = static_cast<long long>(info.st_size);
      entry.modified = info.st_mtime;
    }
    entries.push_back(entry);
  }
  closedir(dir);
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    std::string x = Lowered(a.name);
    std::string y = Lowered(b.name);
    return x != y ? x < y : a.name < b.name;
  });
  return entries;
}

std::string EntryLine(const Entry& entry) {
  char date[32] = "";
  std::tm local{};
  if (localtime_r(&entry.modified, &local) != nullptr) {
    std::strftime(date, sizeof date, "%Y-%m-%d %H:%M", &local);
  }
  std::string size = entry.folder ? "<DIR>" : GroupedDigits(entry.size);
  // The name is padded by the cells it takes, not its bytes, so the sizes stay in one column.
  const ShownName name = ShownNameOf(entry.name);
  char rest[64];
  std::snprintf(rest, sizeof rest, " %14s  %s", size.c_str(), date);
  return " " + name.Text + std::string(NameWidth - std::min(name.Cells, NameWidth), ' ') + rest;
}

// Waits for one key on the terminal, without echo; the rest of a key that sends several
// characters (an arrow key, say) is read too, so it does not reach the next program. True
// when the key was Esc alone.
bool WaitForKey() {
  termios saved;
  if (tcgetattr(STDIN_FILENO, &saved) != 0) {
    return false;
  }
  termios raw = saved;
  raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO | ISIG));
  raw.c_iflag &= static_cast<tcflag_t>(~(IXON | ICRNL));
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  char key = 0;
  bool sequence = false;
  if (read(STDIN_FILENO, &key, 1) == 1) {
    raw.c_cc[VMIN] = 0;
    raw.c_cc[VTIME] = 1;  // a tenth of a second for the rest of a sequence
    tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    char rest[16];
    while (read(STDIN_FILENO, rest, sizeof rest) > 0) {
      sequence = true;
    }
  }
  tcsetattr(STDIN_FILENO, TCSANOW, &saved);
  return key == 27 && !sequence;
}

int TerminalRows() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 2) {
    return size.ws_row;
  }
  return DefaultRows;
}

}  // namespace

// What dm --help says; without arguments it lists the folder as always.
constexpr common::ProgramUsage DmUsage{
    "dm", "", "Lists the current folder (name, size, date), a page at a time on a terminal.\n", ""};

int main(int argc, char** argv) {
  if (const int status = common::HandleProgramArguments(argc, argv, DmUsage); status >= 0) {
    return status;
  }
  // A write past a file-size limit fails with EFBIG and is reported, instead of ending
  // the program.
  signal(SIGXFSZ, SIG_IGN);
  bool interactive = isatty(STDIN_FILENO) && isatty(STDOUT_FILENO);
  std::string error;
  std::vector<Entry> entries = ReadFolder(&error);

  std::vector<std::string> lines;
  char folder[4096];
  lines.push_back(std::string(" Folder ") + (getcwd(folder, sizeof folder) ? folder : "."));
  lines.push_back("");
  if (!error.empty()) {
    lines.push_back(" " + error);
  }
  long long files = 0;
  long long bytes = 0;
  long long folders = 0;
  for (const Entry& entry : entries) {
    lines.push_back(EntryLine(entry));
    if (entry.folder) {
      ++folders;
    } else {
      ++files;
      bytes += entry.size;
    }
  }
  lines.push_back("");
  lines.push_back("   " + std::to_string(files) + " file(s), " + GroupedDigits(bytes) + " bytes; " +
                  std::to_string(folders) + " folder(s)");

  // On a terminal the listing gets a screen of its own, so the user's earlier screen is
  // there again afterwards.
  if (interactive) {
    std::fputs("\033[?1049h\033[H\033[2J", stdout);
  }
  // One row of each page is kept for the prompt.
  int pageLines = TerminalRows() - 1;
  int onPage = 0;
  bool ended = false;
  for (const std::string& line : lines) {
    if (interactive && onPage == pageLines) {
      std::fputs("Press any key to continue . . .", stdout);
      std::fflush(stdout);
      // Esc ends a long listing here and goes straight back.
      ended = WaitForKey();
      std::fputs("\r\033[K", stdout);
      if (ended) {
        break;
      }
      onPage = 0;
    }
    std::printf("%s\n", line.c_str());
    ++onPage;
  }
  if (interactive) {
    if (!ended) {
      std::fputs("Press any key to return . . .", stdout);
      std::fflush(stdout);
      WaitForKey();
    }
    std::fputs("\033[2J\033[?1049l", stdout);
  }
  std::fflush(stdout);
  return error.empty() ? 0 : 1;
}
