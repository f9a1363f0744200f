// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace parallel {

// Threads that wait for work as long as the program runs, one a core at most: a
// thread is started only when every one kept is busy, and none ends before the
// program does. Work is taken up in the order it was given.
class KeptThreads {
public:
    explicit KeptThreads(std::size_t most);
    KeptThreads(const KeptThreads&) = delete;
    KeptThreads& operator=(const KeptThreads&) = delete;
    // Does the work left, then ends every thread.
    ~KeptThreads();

    void start(std::function<void()> work);

private:
    void serve();

    const std::size_t most_;
    std::mutex lock_;
    std::condition_variable given_;
    std::deque<std::function<void()>> waiting_;
    std::vector<std::thread> threads_;
    std::size_t idle_ = 0;
    bool ending_ = false;
};

// The program's threads, one a core it may run on.
KeptThreads& kept_threads();

}  // namespace parallel
