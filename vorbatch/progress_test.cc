// The progress bar's text and its silence when not shown; the in-order hand-over of jobs.
#include "vorbatch/progress.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <atomic>
#include <chrono>
#include <sstream>
#include <thread>
#include <vector>

#include "vorbatch/jobs.h"

namespace vorbatch {
namespace {

// Checks the bar's text for fixed counts and times, what the bar writes to a stream, the order in
// which RunInOrder hands over its items, and the CPU count under a narrowed affinity mask. The bar
// tests use string streams, so every control character can be compared.
TEST(ProgressText, ShareBarCountAndTimeLeft) {
  struct Case {
    size_t done, total;
    double elapsed;
    const char* text;
  };
  // The time left is the time per item so far times the items to go: 1 of 3 after 100 s leaves 200
  // s, shown as 3:20. At 0 and at the full count no time is given.
  const Case cases[] = {
      {0, 10000, 0.0, "  0% [..............................] 0 of 10000"},
      {2500, 10000, 1.0, " 25% [#######.......................] 2500 of 10000, 0:03 left"},
      {1, 3, 100.0, " 33% [##########....................] 1 of 3, 3:20 left"},
      {1, 1000, 5.0, "  0% [..............................] 1 of 1000, 1:23:15 left"},
      {3, 3, 9.0, "100% [##############################] 3 of 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.text, ProgressText(c.done, c.total, c.elapsed));
  }
}

TEST(ProgressBar, NothingWhenNotShownAndAClearedLineWhenShown) {
  std::ostringstream quiet;
  {
    ProgressBar bar(quiet, 3, false);
    bar.Step();
    bar.Clear();
    bar.Step();
    bar.Step();
  }
  EXPECT_EQ("", quiet.str());
  std::ostringstream shown;
  {
    ProgressBar bar(shown, 2, true);
    bar.Step();
    // The first Step may come within 100 ms of the opening draw and be skipped, so only the 0%
    // text and the final count are looked for.
    bar.Step();
  }
  const std::string text = shown.str();
  EXPECT_EQ(0u, text.find("\r  0% [")) << text;
  EXPECT_NE(std::string::npos, text.find("2 of 2"));
  EXPECT_EQ(std::string::npos, text.find('\n'));
  // The erase written by the destructor. A drawn bar also ends in an erase, but without the
  // carriage return straight before it.
  EXPECT_EQ("\r\x1b[K", text.substr(text.size() - 4));
}

TEST(RunInOrder, TakesEveryItemInOrderAfterItsWork) {
  for (const int jobs : {1, 8}) {
    SCOPED_TRACE(jobs);
    const size_t count = 200;
    // Atomic because the work may run on several threads while the other function reads the marks.
    std::vector<std::atomic<int>> worked(count);
    std::vector<size_t> taken;
    bool takenAfterWork = true;
    EXPECT_TRUE(RunInOrder(
        count, jobs,
        [&](size_t i) {
          // Later items finish first now and then.
          if (i % 7 == 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(300));
          }
          worked[i] = 1;
        },
        [&](size_t i) {
          takenAfterWork = takenAfterWork && worked[i] == 1;
          // The vector has no lock, so this relies on the hand-over calls never overlapping.
          taken.push_back(i);
        }));
    ASSERT_EQ(count, taken.size());
    for (size_t i = 0; i < count; ++i) {
      EXPECT_EQ(i, taken[i]);
    }
    EXPECT_TRUE(takenAfterWork);
  }
}

// The CPUs the process may run on, not those of the machine: one or two when the affinity
// mask allows no more.
TEST(AvailableCpus, FollowsTheAffinityMask) {
  cpu_set_t saved;
  ASSERT_EQ(0, sched_getaffinity(0, sizeof saved, &saved));
  // The CPU numbers allowed need not start at 0 or be consecutive, so the smaller masks are built
  // from this list.
  std::vector<int> allowed;
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
    if (CPU_ISSET(cpu, &saved)) {
      allowed.push_back(cpu);
    }
  }
  ASSERT_FALSE(allowed.empty());
  EXPECT_EQ(static_cast<int>(allowed.size()), AvailableCpus());
  for (const size_t count : {size_t{1}, size_t{2}}) {
    if (count > allowed.size()) {
      continue;
    }
    cpu_set_t fewer;
    CPU_ZERO(&fewer);
    for (size_t i = 0; i < count; ++i) {
      CPU_SET(allowed[i], &fewer);
    }
    ASSERT_EQ(0, sched_setaffinity(0, sizeof fewer, &fewer));
    EXPECT_EQ(static_cast<int>(count), AvailableCpus());
  }
  // Gives the thread its CPUs back, so that later tests do not run under the narrowed mask.
  ASSERT_EQ(0, sched_setaffinity(0, sizeof saved, &saved));
}

}  // namespace
}  // namespace vorbatch
