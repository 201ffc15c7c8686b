// How the engine shows its progress on the screen: zolt echoes every heading and row,
// zolto only the empty line that ends each slab case.
#pragma once

#include <ostream>
#include <string>

#include "common/number_text.h"

namespace engine {

// Receives the screen side of a run. The analyses call ShowLine with each heading line
// (blank marker) and each year row, and EndCase once after the rows of every slab case.
class Echo {
 public:
  virtual ~Echo() = default;
  // One line of the results; its first character is line control (always a blank) and is
  // not shown.
  virtual void ShowLine(const std::string& line) = 0;
  // The empty line after the last year of a slab case.
  virtual void EndCase() = 0;
  // Called once after the analysis, before any results file is replaced: sends on what is
  // buffered and returns false when any of the echo could not be written (a full disk
  // behind the standard output), which fails the run.
  virtual bool Flush() { return true; }
};

// The echo of zolt: every line on `out`, without its line-control character. A control
// character in a line (from the project name of the input) is shown as "?", so that no
// escape sequence from a file reaches the terminal.
class ScreenEcho : public Echo {
 public:
  explicit ScreenEcho(std::ostream& out) : out_(out) {}
  void ShowLine(const std::string& line) override {
    out_ << common::PrintableText(line.empty() ? line : line.substr(1)) << '\n';
  }
  void EndCase() override { out_ << '\n'; }
  bool Flush() override { return static_cast<bool>(out_.flush()); }

 private:
  std::ostream& out_;
};

// The echo of zolto: only the empty line after each slab case goes to `out`.
class CaseEndEcho : public Echo {
 public:
  explicit CaseEndEcho(std::ostream& out) : out_(out) {}
  void ShowLine(const std::string&) override {}
  void EndCase() override { out_ << '\n'; }
  bool Flush() override { return static_cast<bool>(out_.flush()); }

 private:
  std::ostream& out_;
};

}  // namespace engine
