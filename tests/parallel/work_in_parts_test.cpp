// SPDX-License-Identifier: GPL-3.0-or-later
// The parts a record is worked in: together every item once, each part starting on
// a whole number of steps. The work beside them: waited for, its failure told, and
// never waiting for a free thread.
#include "parallel/work_in_parts.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "parallel/work_beside.h"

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
        parallel::work_in_parts(c.count, c.step, [&](std::size_t first, std::size_t count) {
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
    EXPECT_THROW(parallel::work_in_parts(4096, 1,
                                         [](std::size_t first, std::size_t count) {
                                             if (first + count == 4096)
                                                 throw std::runtime_error("part failed");
                                         }),
                 std::runtime_error);
}

// Work that has started is waited for by get() and by its owner's end alike, and what
// it throws reaches get().
TEST(WorkBeside, IsWaitedForAndItsFailureReachesTheOwner) {
    std::promise<void> started;
    std::atomic<bool> finished{false};
    {
        parallel::WorkBeside work([&] {
            started.set_value();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            finished = true;
        });
        started.get_future().wait();
    }
    EXPECT_TRUE(finished);

    parallel::WorkBeside done([&] { finished = false; });
    done.get();
    EXPECT_FALSE(finished);

    parallel::WorkBeside failing([] { throw std::runtime_error("beside failed"); });
    EXPECT_THROW(failing.get(), std::runtime_error);
}

// Work still waiting for a thread when its owner goes is done by the owner: what it
// writes is there afterwards, as if a thread had done it.
TEST(WorkBeside, WorkNoThreadTookUpIsDoneWhenItsOwnerGoes) {
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    std::vector<parallel::WorkBeside> blocking;
    for (unsigned i = 0; i < 2 * std::max(1U, std::thread::hardware_concurrency()); ++i)
        blocking.emplace_back([released] { released.wait(); });
    bool done = false;
    {
        parallel::WorkBeside waiting([&] { done = true; });
    }
    EXPECT_TRUE(done);
    release.set_value();
}

// Many more pieces than threads, each waiting for pieces of its own: every piece is
// done, those no thread has taken up by the waiting thread itself.
TEST(WorkBeside, WorkThatWaitsForWorkNeverWaitsForAThread) {
    const unsigned pieces = 4 * std::max(1U, std::thread::hardware_concurrency());
    std::atomic<unsigned> done{0};
    std::vector<parallel::WorkBeside> outer;
    for (unsigned i = 0; i < pieces; ++i) {
        outer.emplace_back([&] {
            std::vector<parallel::WorkBeside> inner;
            inner.reserve(4);
            for (int j = 0; j < 4; ++j) inner.emplace_back([&] { ++done; });
            for (auto& w : inner) w.get();
        });
    }
    for (auto& w : outer) w.get();
    EXPECT_EQ(done, pieces * 4);
}

}  // namespace
