// A locale whose decimal mark is a comma (de_DE.UTF-8), for the tests that check that numbers
// keep their point under any user locale. CTest makes it once per run in the build folder
// (scripts/make_comma_locale, the CommaLocale fixture) and gives the tests whose names hold
// "CommaLocale" that folder as LOCPATH. It needs neither root nor a change to the system.
// For tests only.
#pragma once

#include <stdlib.h>

#include <clocale>
#include <filesystem>
#include <string>
#include <system_error>

namespace common {

class CommaLocale {
 public:
  static constexpr const char* Name = "de_DE.UTF-8";

  // Finds the locale in the folder LOCPATH names. Ready() is false when LOCPATH is not set
  // or holds no such locale (the caller skips its test then, with SkipReason()).
  CommaLocale() {
    const char* folder = getenv("LOCPATH");
    if (folder != nullptr && *folder != '\0') {
      folder_ = folder;
      std::error_code ignored;
      ready_ = std::filesystem::is_regular_file(folder_ / Name / "LC_NUMERIC", ignored);
    }
  }
  ~CommaLocale() { std::setlocale(LC_ALL, "C"); }
  CommaLocale(const CommaLocale&) = delete;
  CommaLocale& operator=(const CommaLocale&) = delete;

  bool Ready() const { return ready_; }
  // Why the locale is not there, for the message of a skipped test.
  static std::string SkipReason() {
    return std::string("no ") + Name +
           " in LOCPATH (ctest makes it with scripts/make_comma_locale)";
  }
  // The folder to give as LOCPATH.
  std::string Folder() const { return folder_.string(); }

  // Sets LANG to the locale, clears LC_ALL, and makes the locale that of the whole process,
  // as a user's login would; false when it cannot be selected.
  bool SelectForProcess() const {
    if (!ready_) {
      return false;
    }
    setenv("LANG", Name, 1);
    unsetenv("LC_ALL");
    unsetenv("LC_NUMERIC");
    unsetenv("LC_CTYPE");
    return std::setlocale(LC_ALL, "") != nullptr;
  }

 private:
  std::filesystem::path folder_;
  bool ready_ = false;
};

}  // namespace common
