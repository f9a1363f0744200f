// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "engine/conversion_trace.h"

namespace explain {

// The parts of a conversion the plots zoom into, so that a step, a code or a cycle
// stays wider than a line whatever the word length and the number of cycles.

// Successive approximation: the last shown steps drawn again inside the codes
// that were left before them, where the final code's band is a few pixels high.
inline constexpr int kZoomedSteps = 3;
struct StepZoom {
    int first_step = 0;  // the zoom runs from step first_step to last_step on its x axis
    int last_step = 0;
    std::uint32_t low_code = 0;  // the codes low_code to low_code + codes remained after first_step
    std::uint32_t codes = 0;
};
// The zoom of the last kZoomedSteps of the first shown_steps steps.
StepZoom step_zoom(const engine::ConversionTrace& trace, int shown_steps);

// Transfer curve: this many codes around the final code, so that its steps show at
// every word length (all of them below 3 bits).
inline constexpr std::uint32_t kTransferWindowCodes = 8;
struct CodeWindow {
    std::uint32_t first_code = 0;
    std::uint32_t codes = 0;
};
CodeWindow transfer_window(const engine::ConversionTrace& trace);

// The quantisation error estimate − input in LSB of the word length.
double error_in_lsb(double estimate, double input, int bits);

// Delta-sigma: past this many cycles the plot shows this many at a time, a window
// the user moves along the stream.
inline constexpr int kCycleWindowWidth = 100;
struct CycleWindow {
    int first = 0;  // the window shows cycles first + 1 to first + width
    int width = 0;
};
// The window onto the stream's first shown cycles that starts after cycle
// wanted_first, kept inside the stream.
CycleWindow cycle_window(int cycles, int shown, int wanted_first);
// The window's latest start: the one that ends at the last shown cycle.
int latest_window_start(int cycles, int shown);

}  // namespace explain
