// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot_windows.h"

#include <algorithm>
#include <cmath>

namespace explain {

// Cuts out the part of a conversion that each plot enlarges, clamping it to the code range or the
// stream. Only the cycle functions depend on each other: cycle_window takes its upper limit from
// latest_window_start.
StepZoom step_zoom(const engine::ConversionTrace& trace, int shown_steps) {
    const int bits = trace.settings.bits;
    const int shown = std::clamp(shown_steps, 0, bits);
    StepZoom zoom;
    zoom.first_step = std::max(0, shown - kZoomedSteps);
    zoom.last_step = std::min(bits, zoom.first_step + kZoomedSteps);
    // The first steps decide the final code's top bits, one each.
    const int undecided = bits - zoom.first_step;
    // Shifting down and back clears the undecided bits: with 8 bits, 5 shown and final code 181,
    // first_step is 2, so the band starts at 128 and spans 64 codes.
    zoom.low_code = trace.final_code >> undecided << undecided;
    zoom.codes = std::uint32_t{1} << undecided;
    return zoom;
}

CodeWindow transfer_window(const engine::ConversionTrace& trace) {
    const std::uint32_t all = std::uint32_t{1} << trace.settings.bits;
    const std::uint32_t codes = std::min(kTransferWindowCodes, all);
    const std::uint32_t before = codes / 2;
    // The codes are unsigned, so subtracting near 0 would wrap round to a huge start.
    const std::uint32_t first = trace.final_code > before ? trace.final_code - before : 0;
    // Near the top the window slides down to keep its width: 8 bits and code 254 give 248 to 255.
    return {std::min(first, all - codes), codes};
}

double error_in_lsb(double estimate, double input, int bits) { return std::ldexp(estimate - input, bits); }

CycleWindow cycle_window(int cycles, int shown, int wanted_first) {
    if (cycles <= kCycleWindowWidth) return {0, cycles};
    return {std::clamp(wanted_first, 0, latest_window_start(cycles, shown)), kCycleWindowWidth};
}

int latest_window_start(int cycles, int shown) {
    if (cycles <= kCycleWindowWidth) return 0;
    return std::clamp(shown, 0, cycles) > kCycleWindowWidth ? std::min(shown, cycles) - kCycleWindowWidth : 0;
}

}  // namespace explain
