// SPDX-License-Identifier: GPL-3.0-or-later
#include "work_in_parts.h"

#include <algorithm>
#include <future>
#include <thread>
#include <vector>

namespace signal_ui {

namespace {

// More parts than this gain little on a record of 65,536 cycles: starting a thread
// costs about what a part of it then saves.
constexpr std::size_t kMostParts = 4;

}  // namespace

void work_in_parts(std::size_t count, std::size_t step,
                   engine::FunctionRef<void(std::size_t first, std::size_t count)> work) {
    const std::size_t parts = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, kMostParts);
    const std::size_t steps = (count + step - 1) / step;
    const std::size_t part = std::max<std::size_t>(1, (steps + parts - 1) / parts) * step;
    std::vector<std::future<void>> beside;
    for (std::size_t first = part; first < count; first += part) {
        beside.push_back(std::async(
            std::launch::async, [&work, first, part, count] { work(first, std::min(part, count - first)); }));
    }
    work(0, std::min(part, count));
    for (auto& f : beside) f.get();
}

}  // namespace signal_ui
