// SPDX-License-Identifier: GPL-3.0-or-later
#include "work_in_parts.h"

#include <algorithm>
#include <thread>
#include <vector>

#include "work_beside.h"

namespace parallel {

namespace {

// More parts than this gain little on a record of 65,536 cycles: a sine of them takes
// about 1.3 ms, an eighth of it 0.16 ms, and handing a part to a kept thread some 20 µs.
constexpr std::size_t kMostParts = 8;

}  // namespace

void work_in_parts(std::size_t count, std::size_t step,
                   engine::FunctionRef<void(std::size_t first, std::size_t count)> work) {
    // Asked once: the system is asked anew at each call, which cost as much as a part.
    static const std::size_t parts =
        std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, kMostParts);
    const std::size_t steps = (count + step - 1) / step;
    const std::size_t part = std::max<std::size_t>(1, (steps + parts - 1) / parts) * step;
    std::vector<WorkBeside> beside;
    beside.reserve(parts);
    for (std::size_t first = part; first < count; first += part)
        beside.emplace_back([&work, first, part, count] { work(first, std::min(part, count - first)); });
    work(0, std::min(part, count));
    for (auto& f : beside) f.get();
}

}  // namespace parallel
