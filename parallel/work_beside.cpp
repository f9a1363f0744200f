// SPDX-License-Identifier: GPL-3.0-or-later
#include "work_beside.h"

#include <atomic>
#include <chrono>
#include <exception>
#include <thread>

#include "kept_threads.h"

namespace parallel {

namespace {

// How long an owner watches for the end of work taken up before it sleeps: longer than
// any part of an analysis of the longest input.
constexpr std::chrono::milliseconds kWatched{2};

}  // namespace

// Shared by the owner and the thread's queue: whichever takes it up first does it,
// and the other finds it taken. The queue's share keeps it while a thread is in it.
struct WorkBeside::Task {
    std::function<void()> work;
    std::promise<void> done;
    std::atomic<bool> taken{false};
    std::atomic<bool> finished{false};

    bool take() { return !taken.exchange(true); }
    void run() {
        try {
            work();
            done.set_value();
        } catch (...) {
            done.set_exception(std::current_exception());
        }
        finished.store(true, std::memory_order_release);
    }
    // A thread put to sleep on the result takes a tenth of a millisecond or more to
    // wake on some machines, as long as a part of an analysis: the owner, which has
    // nothing else to do, watches for the end a while before it sleeps. It yields as it
    // watches, so that on a machine of fewer cores than work it gives its core away.
    void watch() const {
        const auto until = std::chrono::steady_clock::now() + kWatched;
        while (!finished.load(std::memory_order_acquire) && std::chrono::steady_clock::now() < until)
            std::this_thread::yield();
    }
};

WorkBeside::WorkBeside(std::function<void()> work) : task_(std::make_shared<Task>()) {
    task_->work = std::move(work);
    done_ = task_->done.get_future();
    kept_threads().start([task = task_] {
        if (task->take()) task->run();
    });
}

WorkBeside::~WorkBeside() {
    if (!done_.valid()) return;
    // Done all the same, as what it writes may be read later; what it throws is dropped.
    if (task_->take()) task_->run();
    done_.wait();
}

void WorkBeside::get() {
    if (task_->take())
        task_->run();
    else
        task_->watch();
    done_.get();
}

}  // namespace parallel
