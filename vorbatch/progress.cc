// The progress bar: a carriage return and the new text, never a line feed, so the bar stays
// on one line; an erase to the end of the line takes it away.
#include "vorbatch/progress.h"

#include <cmath>
#include <cstdio>

namespace vorbatch {
namespace {

// Keeps a one-line progress display on a terminal. Step counts items and decides whether a redraw
// is due, Draw writes the text built by ProgressText, and Clear and Finish erase it. The flag
// drawn_ ties them together: it tells whether the bar is on the screen now.
constexpr size_t BarCells = 30;
constexpr const char* EraseLine = "\r\x1b[K";

// Rounds up, so a wait of under a second shows as 0:01; 4995 seconds give 1:23:15.
std::string Duration(double seconds) {
  const long long whole = static_cast<long long>(std::ceil(seconds));
  char text[32];
  if (whole >= 3600) {
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", whole / 3600, whole / 60 % 60,
                  whole % 60);
  } else {
    std::snprintf(text, sizeof text, "%lld:%02lld", whole / 60, whole % 60);
  }
  return text;
}

}  // namespace

std::string ProgressText(size_t done, size_t total, double elapsedSeconds) {
  // An empty batch counts as complete, which avoids dividing by zero.
  const double share = total == 0 ? 1.0 : static_cast<double>(done) / static_cast<double>(total);
  // Cuts the fraction off: 2500 of 10000 fills 7 cells, not 7.5. `done` must not exceed `total`,
  // or the count of dots below would wrap.
  const size_t filled = static_cast<size_t>(share * static_cast<double>(BarCells));
  char percent[16];
  std::snprintf(percent, sizeof percent, "%3d%%", static_cast<int>(share * 100.0));
  std::string text = std::string(percent) + " [" + std::string(filled, '#') +
                     std::string(BarCells - filled, '.') + "] " + std::to_string(done) + " of " +
                     std::to_string(total);
  if (done > 0 && done < total) {
    const double left =
        elapsedSeconds / static_cast<double>(done) * static_cast<double>(total - done);
    text += ", " + Duration(left) + " left";
  }
  return text;
}

ProgressBar::ProgressBar(std::ostream& out, size_t total, bool shown)
    : out_(out), total_(total), shown_(shown), start_(std::chrono::steady_clock::now()) {
  lastDrawn_ = start_;
  if (shown_) {
    Draw();
  }
}

ProgressBar::~ProgressBar() { Finish(); }

void ProgressBar::Step() {
  ++done_;
  if (!shown_) {
    return;
  }
  const auto now = std::chrono::steady_clock::now();
  // After Clear the bar is redrawn at once, whatever the time.
  if (done_ >= total_ || !drawn_ || now - lastDrawn_ >= std::chrono::milliseconds(100)) {
    Draw();
  }
}

void ProgressBar::Clear() {
  if (shown_ && drawn_) {
    out_ << EraseLine << std::flush;
    drawn_ = false;
  }
}

void ProgressBar::Finish() {
  Clear();
  // Later Steps only count, and a second Finish writes nothing.
  shown_ = false;
}

void ProgressBar::Draw() {
  const auto now = std::chrono::steady_clock::now();
  const double elapsed = std::chrono::duration<double>(now - start_).count();
  // The erase follows the text, removing the tail of a longer earlier one.
  out_ << '\r' << ProgressText(done_, total_, elapsed) << "\x1b[K" << std::flush;
  drawn_ = true;
  lastDrawn_ = now;
}

}  // namespace vorbatch
