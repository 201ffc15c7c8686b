// A locale whose decimal mark is a comma (de_DE.UTF-8), made by localedef in a scratch
// folder, for the tests that check that numbers keep their point under any user locale.
// It needs neither root nor a change to the system. For tests only.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <clocale>
#include <filesystem>
#include <string>
#include <system_error>

extern char** environ;

namespace common {

class CommaLocale {
 public:
  static constexpr const char* Name = "de_DE.UTF-8";

  // Makes the locale in a fresh folder. Ready() is false when localedef is missing or fails
  // (the caller skips its test then).
  CommaLocale() {
    std::string pattern = std::filesystem::temp_directory_path() / "vorlane-locale-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
      return;
    }
    folder_ = pattern;
    const std::string target = (folder_ / Name).string();
    char program[] = "localedef";
    char input[] = "-i";
    char source[] = "de_DE";
    char charmapOption[] = "-f";
    char charmap[] = "UTF-8";
    std::string targetText = target;
    char* argv[] = {program, input, source, charmapOption, charmap, targetText.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    int status = -1;
    if (posix_spawnp(&child, "localedef", &actions, nullptr, argv, environ) == 0) {
      waitpid(child, &status, 0);
    }
    posix_spawn_file_actions_destroy(&actions);
    // localedef reports warnings about the source with status 1 and still writes the locale.
    ready_ = WIFEXITED(status) && WEXITSTATUS(status) <= 1 &&
             std::filesystem::exists(std::filesystem::path(target) / "LC_NUMERIC");
  }
  ~CommaLocale() {
    std::setlocale(LC_ALL, "C");
    std::error_code ignored;
    if (!folder_.empty()) {
      std::filesystem::remove_all(folder_, ignored);
    }
  }
  CommaLocale(const CommaLocale&) = delete;
  CommaLocale& operator=(const CommaLocale&) = delete;

  bool Ready() const { return ready_; }
  // The folder to give as LOCPATH.
  std::string Folder() const { return folder_.string(); }

  // Sets LOCPATH to the folder and LANG to the locale, clears LC_ALL, and makes the locale
  // that of the whole process, as a user's login would; false when it cannot be selected.
  bool SelectForProcess() const {
    if (!ready_) {
      return false;
    }
    setenv("LOCPATH", Folder().c_str(), 1);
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
