// The progress bar of a batch on the standard error of a terminal: how many items of how many
// are done and the time left, redrawn on one line and cleared at the end.
#pragma once

#include <chrono>
#include <cstddef>
#include <ostream>
#include <string>

namespace vorbatch {

// The text of the bar for `done` of `total` items after `elapsedSeconds`: the share done, a
// bar of 30 cells, "done of total" and the time left at the rate so far ("0:07 left", or
// "1:02:03 left" past an hour; nothing yet before the first item is done). No line end.
std::string ProgressText(size_t done, size_t total, double elapsedSeconds);

class ProgressBar {
 public:
  // Shows nothing unless `shown` (the caller's test that `out` is a terminal and that there is
  // more than one item).
  ProgressBar(std::ostream& out, size_t total, bool shown);
  ~ProgressBar();  // clears the line, as Finish does
  ProgressBar(const ProgressBar&) = delete;
  ProgressBar& operator=(const ProgressBar&) = delete;

  // Counts one more item done; redraws at most ten times a second and at the last item.
  void Step();

  // Clears the bar's line before other text goes to the same terminal; the next Step draws
  // it again.
  void Clear();

  // Clears the bar for good.
  void Finish();

 private:
  void Draw();

  std::ostream& out_;
  size_t total_;
  size_t done_ = 0;
  bool shown_;
  bool drawn_ = false;
  std::chrono::steady_clock::time_point start_;
  std::chrono::steady_clock::time_point lastDrawn_;
};

}  // namespace vorbatch
