// SPDX-License-Identifier: GPL-3.0-or-later
#include "kept_threads.h"

namespace parallel {

// The browser edition runs on the page's one thread: work started beside its owner
// is left to the owner, who does it when it waits for it (WorkBeside::get).
KeptThreads::KeptThreads(std::size_t most) : most_(most) {}

KeptThreads::~KeptThreads() = default;

// By value as the threads' start takes it, to keep the work: here none is kept.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void KeptThreads::start(std::function<void()> /*work*/) {}

KeptThreads& kept_threads() {
    static KeptThreads threads(1);
    return threads;
}

}  // namespace parallel
