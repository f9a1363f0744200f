// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "signal_trace.h"

namespace engine {

// Cycle n + 1 of the trace as --signal-table writes it, and 信号's time table after it:
// the cycle, the input and each stored integrator as the shortest text that reads back
// as the same single-precision value, the bit, then the two filters' outputs as the
// shortest text of their double. n is below trace.bits.size().
std::vector<std::string> signal_row(const SignalTrace& trace, std::size_t n);

}  // namespace engine
