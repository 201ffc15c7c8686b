// dm: the directory lister that "View Directory" runs. Lists the current folder (name,
// size, date) a page at a time on a terminal, waiting for a key after each page and at the
// end; with input that is not a terminal it only lists. Plain standard output, no screen
// library: it is handed the terminal in line mode.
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
#include <vector>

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

// A name as it can be shown on one line: control characters become "?", and a name too
// long for its column ends in "~".
std::string ShownName(const std::string& name) {
  std::string shown;
  for (char c : name) {
    unsigned char code = static_cast<unsigned char>(c);
    shown.push_back(code < 32 || code == 127 ? '?' : c);
  }
  if (shown.size() > NameWidth) {
    shown.resize(NameWidth - 1);
    shown.push_back('~');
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
  char line[160];
  std::snprintf(line, sizeof line, " %-*s %14s  %s", static_cast<int>(NameWidth),
                ShownName(entry.name).c_str(), size.c_str(), date);
  return line;
}

// Waits for one key on the terminal, without echo; the rest of a key that sends several
// characters (an arrow key, say) is read too, so it does not reach the next program.
void WaitForKey() {
  termios saved;
  if (tcgetattr(STDIN_FILENO, &saved) != 0) {
    return;
  }
  termios raw = saved;
  raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO | ISIG));
  raw.c_iflag &= static_cast<tcflag_t>(~(IXON | ICRNL));
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  char key = 0;
  if (read(STDIN_FILENO, &key, 1) == 1) {
    raw.c_cc[VMIN] = 0;
    raw.c_cc[VTIME] = 1;  // a tenth of a second for the rest of a sequence
    tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    char rest[16];
    while (read(STDIN_FILENO, rest, sizeof rest) > 0) {
    }
  }
  tcsetattr(STDIN_FILENO, TCSANOW, &saved);
}

int TerminalRows() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 2) {
    return size.ws_row;
  }
  return DefaultRows;
}

}  // namespace

int main() {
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
  for (const std::string& line : lines) {
    if (interactive && onPage == pageLines) {
      std::fputs("Press any key to continue . . .", stdout);
      std::fflush(stdout);
      WaitForKey();
      std::fputs("\r\033[K", stdout);
      onPage = 0;
    }
    std::printf("%s\n", line.c_str());
    ++onPage;
  }
  if (interactive) {
    std::fputs("Press any key to return . . .", stdout);
    std::fflush(stdout);
    WaitForKey();
    std::fputs("\033[2J\033[?1049l", stdout);
  }
  std::fflush(stdout);
  return error.empty() ? 0 : 1;
}
