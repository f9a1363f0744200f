// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include <algorithm>
#include <bit>
#include <thread>

#include "usable_cores.h"

namespace parallel {

// Counts the bits set in the process's affinity mask; if the call fails or the mask is 0, the
// hardware's count stands in, raised to 1 where unknown.
std::size_t usable_cores() {
    DWORD_PTR process = 0, system = 0;
    if (GetProcessAffinityMask(GetCurrentProcess(), &process, &system) != 0 && process != 0)
        return static_cast<std::size_t>(std::popcount(static_cast<unsigned long long>(process)));
    return std::max(1U, std::thread::hardware_concurrency());
}

}  // namespace parallel
