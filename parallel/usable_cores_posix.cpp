// SPDX-License-Identifier: GPL-3.0-or-later
#include <sched.h>

#include <algorithm>
#include <thread>

#include "usable_cores.h"

namespace parallel {

// Counts the cores in the calling thread's affinity mask, or takes the hardware's count, raised to
// 1 where unknown, if the mask can't be read.
std::size_t usable_cores() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof(cores), &cores) == 0) return std::max(1, CPU_COUNT(&cores));
    return std::max(1U, std::thread::hardware_concurrency());
}

}  // namespace parallel
