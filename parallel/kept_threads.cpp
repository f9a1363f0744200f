// SPDX-License-Identifier: GPL-3.0-or-later
#include "kept_threads.h"

#include <algorithm>
#include <utility>

#include "usable_cores.h"

namespace parallel {

// Keeps a queue of work and the threads that serve it, both guarded by one lock. start() appends a
// piece and either adds a thread or wakes an idle one; the threads loop in serve() until the queue
// is empty and the destructor has announced the end. At least one thread is allowed even for a
// limit of 0, as queued work would otherwise never run.
KeptThreads::KeptThreads(std::size_t most) : most_(std::max<std::size_t>(1, most)) {}

KeptThreads::~KeptThreads() {
    {
        const std::scoped_lock hold(lock_);
        ending_ = true;
    }
    given_.notify_all();
    for (auto& thread : threads_) thread.join();
}

void KeptThreads::start(std::function<void()> work) {
    {
        const std::scoped_lock hold(lock_);
        waiting_.push_back(std::move(work));
        // Each idle thread takes one piece: work beyond them gets a thread of its own.
        if (waiting_.size() > idle_ && threads_.size() < most_) {
            threads_.emplace_back([this] { serve(); });
            return;
        }
    }
    given_.notify_one();
}

void KeptThreads::serve() {
    std::unique_lock hold(lock_);
    for (;;) {
        ++idle_;
        given_.wait(hold, [this] { return ending_ || !waiting_.empty(); });
        --idle_;
        // An empty queue after the wait means the end was announced. While work is left the thread
        // goes on, so the destructor joins only after the last piece.
        if (waiting_.empty()) return;
        auto work = std::move(waiting_.front());
        waiting_.pop_front();
        // Unlocked while the work runs, so that others can queue and take pieces meanwhile and the
        // work itself may call start().
        hold.unlock();
        work();
        hold.lock();
    }
}

KeptThreads& kept_threads() {
    static KeptThreads threads(usable_cores());
    return threads;
}

}  // namespace parallel
