// A small pool of threads over one counter, and an in-order hand-over to the caller.
#include "vorbatch/jobs.h"

#include <sched.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "vorbatch/interrupt.h"

namespace vorbatch {

int AvailableCpus() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) {
    const int count = CPU_COUNT(&set);
    if (count > 0) {
      return count;
    }
  }
  const unsigned hardware = std::thread::hardware_concurrency();
  return hardware > 0 ? static_cast<int>(hardware) : 1;
}

bool RunInOrder(size_t count, int jobs, const std::function<void(size_t)>& work,
                const std::function<void(size_t)>& take) {
  if (jobs <= 1 || count <= 1) {
    for (size_t i = 0; i < count; ++i) {
      if (InterruptSignal() != 0) {
        return false;
      }
      work(i);
      take(i);
    }
    return InterruptSignal() == 0;
  }
  const size_t threads = std::min(static_cast<size_t>(jobs), count);
  // How far the workers may run ahead of the caller's takes.
  const size_t window = 4 * threads + 16;

  std::mutex mutex;
  std::condition_variable changed;
  std::vector<char> finished(count, 0);
  size_t next = 0;       // the next item a worker takes up
  size_t taken = 0;      // the items handed to `take` so far
  bool stopped = false;  // no item is begun any more

  auto worker = [&] {
    while (true) {
      size_t item;
      {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [&] { return stopped || next >= count || next < taken + window; });
        stopped |= InterruptSignal() != 0;
        if (stopped || next >= count) {
          changed.notify_all();
          return;
        }
        item = next++;
      }
      work(item);
      {
        std::lock_guard<std::mutex> lock(mutex);
        finished[item] = 1;
      }
      changed.notify_all();
    }
  };
  std::vector<std::thread> pool;
  pool.reserve(threads);
  for (size_t t = 0; t < threads; ++t) {
    pool.emplace_back(worker);
  }
  // A worker that sees the signal stops them all; the caller waits for no item after that,
  // and sees the signal itself at the latest when a worker finishes its item.
  bool complete = true;
  for (size_t i = 0; i < count; ++i) {
    {
      std::unique_lock<std::mutex> lock(mutex);
      changed.wait(lock, [&] { return finished[i] != 0 || stopped || InterruptSignal() != 0; });
      if (stopped || InterruptSignal() != 0) {
        stopped = true;
        complete = false;
        break;
      }
    }
    take(i);
    {
      std::lock_guard<std::mutex> lock(mutex);
      taken = i + 1;
    }
    changed.notify_all();
  }
  changed.notify_all();
  for (std::thread& t : pool) {
    t.join();
  }
  return complete && InterruptSignal() == 0;
}

}  // namespace vorbatch
