// Work on many items at once on worker threads, with the results taken in input order, so
// that what a batch writes does not depend on how many threads ran it.
#pragma once

#include <cstddef>
#include <functional>

namespace vorbatch {

// The number of CPUs this process may run on (its affinity mask), at least 1.
int AvailableCpus();

// Calls `work(i)` for every i in 0..count-1 on `jobs` threads (at least 1; the calling thread
// is one of them when jobs is 1) and `take(i)` on the calling thread for i = 0, 1, 2, ... in
// that order, each as soon as work(i) has returned. At most a few items per thread are worked
// on ahead of the next `take`, so the items' results need not all be held at once. `work`
// must be safe to call on several threads at once for different items; `take` never runs at
// the same time as another `take`. Returns true once every take has returned; false when a
// signal asked the program to stop (InterruptSignal): no item is begun after that, the items
// begun are finished but not taken, and it returns once the workers are done.
[[nodiscard]] bool RunInOrder(size_t count, int jobs, const std::function<void(size_t)>& work,
                              const std::function<void(size_t)>& take);

}  // namespace vorbatch
