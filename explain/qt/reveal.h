// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/conversion_trace.h"

namespace explain::qt {

// How much of a conversion is shown while a lesson steps through it. Tables show
// their first sar_steps and cycles rows, the plots only those points; the final
// code, its interval, the comparison and the transfer curve's marker appear only
// once every step and every cycle is shown.
struct Reveal {
    enum class Current {
        none,
        sar_step,  // the last shown successive-approximation row is highlighted
        cycle,     // the last shown delta-sigma row is highlighted
    };

    int sar_steps = 0;  // 0 to the word length
    int cycles = 0;     // 0 to the number of cycles
    Current current = Current::none;
    // Predict mode: the next decision waits for the student's answer, so nothing
    // may give it away; at the harder level its threshold is kept back too.
    bool asking = false;
    bool threshold_hidden = false;

    // Every step and every cycle of the trace.
    static Reveal everything(const engine::ConversionTrace& trace) {
        return {static_cast<int>(trace.steps.size()), static_cast<int>(trace.cycles.size()), Current::none};
    }
    bool shows_everything(const engine::ConversionTrace& trace) const {
        return sar_steps >= static_cast<int>(trace.steps.size()) &&
               cycles >= static_cast<int>(trace.cycles.size());
    }
};

}  // namespace explain::qt
