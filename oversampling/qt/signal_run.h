// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "oversampling/signal_analysis.h"

namespace oversampling {

// Opens 信号 on the choice at the zoom remembered and runs it until it is closed;
// the exit status.
int run_signal_window(const SignalChoice& choice);

}  // namespace oversampling
