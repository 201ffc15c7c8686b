// A console for random-key ("monkey") runs of a whole program: keys come from a seeded
// picker weighted toward what the screens take (menu letters, Enter, Esc, arrows, digits,
// large numbers and file names), a fixed number of them, after which any request for a key
// throws KeysEnded. Before each key the screen is searched for a value that is not a number,
// and appended to the file VORLANE_MONKEY_DUMP names, when set. With the helpers that run
// a program on it until its keys end and judge the run. For tests only.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "common/test_files.h"
#include "toolkit/memory_console.h"

namespace toolkit {

// Thrown (not a std::exception, so nothing takes it for a failure of the program) when a
// run has had all its keys.
struct KeysEnded {};

// True when `text` holds a value that is not a number as a number formatter would print it:
// "nan", "inf" or "infinity" in any case (a sign before it or not) as a word of its own,
// between characters that are not ASCII letters or digits. A plain scan: the regular
// expression library warns inside its own headers in an optimised sanitizer build.
inline bool HoldsNotANumber(std::string_view text) {
  const auto isWordCharacter = [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
  };
  size_t at = 0;
  while (at < text.size()) {
    if (!isWordCharacter(text[at])) {
      ++at;
      continue;
    }
    size_t end = at;
    std::string word;
    while (end < text.size() && isWordCharacter(text[end])) {
      word.push_back(
          static_cast<char>(text[end] >= 'A' && text[end] <= 'Z' ? text[end] + 32 : text[end]));
      ++end;
    }
    if (word == "nan" || word == "inf" || word == "infinity") {
      return true;
    }
    at = end;
  }
  return false;
}

// The key texts the monkey picks from, by weight: menu letters, Enter, Esc, the arrows and
// the editing keys, digits and parts of numbers, large numbers and the sample files' names.
class KeyPicker {
 public:
  KeyPicker(unsigned seed, std::vector<std::string> names)
      : random_(seed), names_(std::move(names)) {}

  std::vector<std::string> Next() {
    static const std::string letters = "SJTVPEGDLRBFCAMYNIOWXKsjtvpegdlrbfcamyniowxk";
    static const std::vector<std::string> numbers = {
        "1E+38", "-1E+38", "3.5E+38", "1E-38", "99999999", "0",   "-0", "1",  "-1",
        "40",    "0.5",    "12",      "1E+10", "-.",       "1e5", "E",  "9E9"};
    static const std::vector<char> extended = {KeyUp,   KeyDown, KeyLeft, KeyRight,
                                               KeyPgDn, KeyPgUp, KeyHome, KeyEnd,
                                               KeyDel,  KeyIns,  KeyF1,   KeyShiftTab};
    const int pick = Below(100);
    std::vector<std::string> keys;
    if (pick < 22) {
      keys.push_back(std::string(1, letters[static_cast<size_t>(Below(letters.size()))]));
    } else if (pick < 42) {
      keys.push_back(std::string(1, KeyEnter));
    } else if (pick < 50) {
      keys.push_back(std::string(1, KeyEsc));
    } else if (pick < 64) {
      keys.push_back(ExtendedKey(extended[static_cast<size_t>(Below(extended.size()))]));
    } else if (pick < 68) {
      keys.push_back(std::string(1, Below(2) == 0 ? KeyBackspace : KeyTab));
    } else if (pick < 80) {
      keys.push_back(std::string(1, "0123456789-.E"[Below(13)]));
    } else if (pick < 90) {
      for (char c : numbers[static_cast<size_t>(Below(numbers.size()))]) {
        keys.push_back(std::string(1, c));
      }
      keys.push_back(std::string(1, KeyEnter));
    } else {
      for (char c : names_[static_cast<size_t>(Below(names_.size()))]) {
        keys.push_back(std::string(1, c));
      }
      keys.push_back(std::string(1, KeyEnter));
    }
    return keys;
  }

 private:
  // 0..count-1 from the engine's own output, which the standard fixes for a seed (the
  // distributions of the library are not), so that a seed means the same keys everywhere.
  int Below(size_t count) { return static_cast<int>(random_() % count); }
  std::mt19937 random_;
  std::vector<std::string> names_;
};

// A console whose keys come from a KeyPicker, `limit` of them; then every request for a key
// ends the run. Before each key it looks at the screen for a value that is not a number.
class MonkeyConsole : public MemoryConsole {
 public:
  // `names`: the file names typed (each followed by Enter).
  MonkeyConsole(unsigned seed, int limit, std::vector<std::string> names)
      : picker_(seed, std::move(names)), limit_(limit) {}

  std::string ReadKey() override {
    CheckScreen();
    if (const char* dump = std::getenv("VORLANE_MONKEY_DUMP")) {
      std::ofstream(dump, std::ios::app) << "-- key " << given_ << "\n" << Dump();
    }
    if (given_ >= limit_) {
      throw KeysEnded();
    }
    if (pending_.empty()) {
      pending_ = picker_.Next();
    }
    std::string key = pending_.front();
    pending_.erase(pending_.begin());
    ++given_;
    history_.push_back(key);
    return key;
  }
  std::string ShowPicture(const std::function<std::string(const PictureSpace&)>& render) override {
    render(PictureSpace{});
    return ReadKey();
  }

  // The first screen that showed a value that is not a number, with the keys up to it.
  const std::string& Fault() const { return fault_; }
  int Given() const { return given_; }

 private:
  void CheckScreen() {
    if (!fault_.empty()) {
      return;
    }
    for (int row = 1; row <= ScreenRows; ++row) {
      if (HoldsNotANumber(RowText(row))) {
        fault_ = "after key " + std::to_string(given_) + " (" + Keys() + "):\n" + Dump();
        return;
      }
    }
  }
  std::string Keys() const {
    std::string text;
    for (const std::string& key : history_) {
      if (key.size() == 2 && key[0] == '\0') {
        text += "<" + std::to_string(static_cast<unsigned char>(key[1])) + ">";
      } else if (key[0] == KeyEnter) {
        text += "<Enter>";
      } else if (key[0] == KeyEsc) {
        text += "<Esc>";
      } else if (key[0] == KeyBackspace) {
        text += "<Bs>";
      } else if (key[0] == KeyTab) {
        text += "<Tab>";
      } else {
        text += key;
      }
    }
    return text;
  }

  KeyPicker picker_;
  int limit_;
  int given_ = 0;
  std::vector<std::string> pending_;
  std::vector<std::string> history_;
  std::string fault_;
};

// The files of the current folder that show a value that is not a number, each name
// after a blank.
inline std::string FilesWithNotANumber() {
  std::string found;
  for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(".")) {
    if (!entry.is_regular_file()) {
      continue;
    }
    const std::string text = common::ReadText(entry.path());
    // Pictures and other binary files hold no printed numbers.
    if (text.find('\0') == std::string::npos && HoldsNotANumber(text)) {
      found += " " + entry.path().filename().string();
    }
  }
  return found;
}

// Calls `runOnce` (one start of a whole program on a MonkeyConsole) again and again, as a
// user starts the program again after it ends, until the console's keys run out.
inline void RunUntilKeysEnd(const std::function<void()>& runOnce) {
  try {
    while (true) {
      runOnce();
    }
  } catch (const KeysEnded&) {
  }
}

// The end of a monkey run in its child: 0 when neither a screen of `console` nor a file of
// the current folder showed a value that is not a number; otherwise 1, with `*output`
// saying where.
inline int MonkeyVerdict(const MonkeyConsole& console, std::string* output) {
  if (!console.Fault().empty()) {
    *output = "the screen shows a value that is not a number " + console.Fault();
    return 1;
  }
  const std::string files = FilesWithNotANumber();
  if (!files.empty()) {
    *output = "files show a value that is not a number:" + files;
    return 1;
  }
  return 0;
}

// What went wrong in a monkey run's child (common::RunInChild): the signal that ended it
// (SIGALRM: the time bound), or its exit status and output; empty when it ended well.
inline std::string MonkeyFailure(const common::ChildResult& result) {
  if (result.Signal != 0) {
    return "ended by signal " + std::to_string(result.Signal) + " " + result.Output;
  }
  if (result.ExitCode != 0) {
    return result.Output.empty() ? "exit " + std::to_string(result.ExitCode) : result.Output;
  }
  return "";
}

// The size of the monkey runs that the environment variable `name` gives
// (VORLANE_MONKEY_SEEDS, VORLANE_MONKEY_KEYS, VORLANE_MONKEY_FIRST), else `fallback`.
inline int MonkeySize(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text != nullptr ? std::atoi(text) : fallback;
}

}  // namespace toolkit
