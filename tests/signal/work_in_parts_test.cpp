// SPDX-License-Identifier: GPL-3.0-or-later
// The parts a record is worked in: together every item once, each part starting on
// a whole number of steps.
#include "signal/work_in_parts.h"

#include <gtest/gtest.h>

#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

TEST(WorkInParts, EveryItemIsWorkedOnceInPartsThatStartOnAStep) {
    const struct {
        std::size_t count;
        std::size_t step;
    } cases[] = {{0, 1}, {1, 1}, {3, 1}, {65536, 1}, {65536, 9}, {1000, 17}, {5, 8}, {8, 8}, {4097, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " in steps of " + std::to_string(c.step));
        std::vector<int> worked(c.count, 0);
        std::mutex parts_lock;
        std::vector<std::pair<std::size_t, std::size_t>> parts;
        signal_ui::work_in_parts(c.count, c.step, [&](std::size_t first, std::size_t count) {
            for (std::size_t i = first; i < first + count; ++i) ++worked[i];
            const std::scoped_lock lock(parts_lock);
            parts.emplace_back(first, count);
        });
        EXPECT_EQ(worked, std::vector<int>(c.count, 1));
        for (const auto& [first, count] : parts) {
            EXPECT_EQ(first % c.step, 0U) << first;
            if (first + count < c.count) {
                EXPECT_EQ(count % c.step, 0U) << first;
            }
        }
    }
}

// The last part runs beside the caller whenever there are parts to run beside it.
TEST(WorkInParts, TheLastPartsFailureReachesTheCaller) {
    EXPECT_THROW(signal_ui::work_in_parts(4096, 1,
                                          [](std::size_t first, std::size_t count) {
                                              if (first + count == 4096)
                                                  throw std::runtime_error("part failed");
                                          }),
                 std::runtime_error);
}

}  // namespace
