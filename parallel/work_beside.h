// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <future>
#include <memory>

namespace parallel {

// Work done on one of the threads kept for the analysis, beside its owner, which waits
// for it with get() or at the latest when it goes. The threads stay between changes of
// a setting: starting one for each piece of work cost about as much as a small piece.
// Work that no thread has taken up by the time it is waited for is done by the waiting
// thread itself, so work that waits for other work never waits for a free thread.
class WorkBeside {
public:
    explicit WorkBeside(std::function<void()> work);
    WorkBeside(WorkBeside&&) noexcept = default;
    WorkBeside& operator=(WorkBeside&&) = delete;
    // Waits for the work, doing it here if no thread has taken it up.
    ~WorkBeside();
    // Waits for the work to end, doing it here if no thread has taken it up; throws
    // what it threw.
    void get();

private:
    struct Task;
    std::shared_ptr<Task> task_;
    std::future<void> done_;
};

}  // namespace parallel
