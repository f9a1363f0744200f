// SPDX-License-Identifier: GPL-3.0-or-later
// The kept threads: no more at once than they are allowed, every piece of work done,
// and allowed one a core the process may run on.
#include "parallel/kept_threads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "parallel/usable_cores.h"

#ifndef _WIN32
#include <sched.h>
#endif

namespace {

using namespace std::chrono_literals;

TEST(KeptThreads, RunNoMoreAtOnceThanAllowedAndDoEveryPieceInTheEnd) {
    std::mutex lock;
    std::condition_variable changed;
    int running = 0, most_running = 0, done = 0;
    bool released = false;
    {
        parallel::KeptThreads threads(2);
        for (int i = 0; i < 5; ++i) {
            threads.start([&] {
                std::unique_lock hold(lock);
                most_running = std::max(most_running, ++running);
                changed.notify_all();
                changed.wait(hold, [&] { return released; });
                --running;
                ++done;
            });
        }
        std::unique_lock hold(lock);
        ASSERT_TRUE(changed.wait_for(hold, 10s, [&] { return running == 2; }));
        // Given time, a third thread would have taken up the third piece.
        changed.wait_for(hold, 100ms, [&] { return running > 2; });
        EXPECT_EQ(running, 2);
        released = true;
        changed.notify_all();
    }
    EXPECT_EQ(most_running, 2);
    EXPECT_EQ(done, 5);
}

#ifndef _WIN32
TEST(UsableCores, AreTheCoresTheProcessIsPinnedTo) {
    cpu_set_t before;
    ASSERT_EQ(sched_getaffinity(0, sizeof(before), &before), 0);
    EXPECT_EQ(parallel::usable_cores(), static_cast<std::size_t>(CPU_COUNT(&before)));
    int first = 0;
    while (!CPU_ISSET(first, &before)) ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof(one), &one), 0);
    EXPECT_EQ(parallel::usable_cores(), 1U);
    ASSERT_EQ(sched_setaffinity(0, sizeof(before), &before), 0);
}
#endif

}  // namespace
