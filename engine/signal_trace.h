// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "delta_sigma.h"
#include "signal_input.h"

namespace engine {

// The largest magnitude an integrator of each order (1 at [0], 2 at [1]) holds while
// the modulator follows its input; beyond it the modulator overloads. Order 1 holds
// |u1| <= 1 for every input x of 0 to 1: from u1 of 0 to 1 it adds x - 1, from u1 of -1
// to 0 it adds x, so u1 stays within x - 1 to x.
// Order 2: the exact model's largest |u| over the inputs it follows (README) is 30.63,
// a step from 0.025 to 0.875; a sine around 0.5 stays below 17.3 up to amplitude 0.49
// and reaches 76 at 0.5.
inline constexpr std::array<float, 2> kIntegratorBound{1.0f, 32.0f};

// Where a stream passes its order's bound: the first cycle (1-based) any integrator's
// magnitude exceeds it, and the integrator of the largest magnitude over the whole
// record, with its cycle.
struct Overload {
    int first_cycle = 0;
    float largest = 0;
    int largest_cycle = 0;
};
// None for a record whose integrators all stay within the order's bound.
std::optional<Overload> find_overload(int order, std::span<const std::array<float, 2>> integrators);

// A modulator from reset driven by a moving input, with its filtered outputs.
struct SignalTrace {
    SignalSettings settings;
    std::vector<float> samples;  // the input, one sample a cycle, as the modulator adds it
    float lowest = 0;            // the lowest and highest sample
    float highest = 0;
    // Where its integrators pass their order's bound, if they do. Every input is
    // clocked: the record shows what the modulator does beyond its bound too.
    std::optional<Overload> overload;
    std::vector<std::uint8_t> bits;  // 1 or 0, one a cycle
    // Each cycle's integrators as it stored them, [1] unused at order 1. With the bits
    // and the samples they are the whole of each cycle's record, which cycle() gives:
    // the record kept whole cost as much again as the modulator.
    std::vector<std::array<float, 2>> integrators;
    std::vector<double> moving_average;  // one output a cycle
    std::vector<double> sinc2;

    // Cycle n + 1 as the modulator ran it from reset: what it started from, added and
    // stored. n is below bits.size().
    ModulatorCycle cycle(std::size_t n) const;
    // Whether the input never moves: a constant, or a tone of amplitude 0 or too small to
    // move a single-precision sample. Such an input holds no tone to measure an SQNR of.
    bool silent() const { return lowest == highest; }
};

// Runs the modulator of the settings' order from reset on the settings' input.
// Throws std::invalid_argument for settings outside their ranges.
SignalTrace trace_signal(const SignalSettings& settings);
// The same on the settings' samples already made (signal_samples(settings)).
SignalTrace trace_signal(const SignalSettings& settings, std::vector<float> samples);
// The same into a trace made before, whose vectors are kept and written over: a new
// record of the same length then needs no new memory.
void trace_signal(const SignalSettings& settings, std::span<const float> samples, SignalTrace& trace);
// The modulator alone into a trace made before: the filters' outputs are left empty,
// for refilter() or for filters run beside whatever reads the stream meanwhile.
void clock_signal(const SignalSettings& settings, std::span<const float> samples, SignalTrace& trace);
// The filters run again at new lengths on the same stream, the settings following;
// a filter whose length stays keeps its outputs.
// Throws std::invalid_argument for a length outside 1 to the number of cycles.
void refilter(SignalTrace& trace, int filter_length, int sinc2_length);

// refilter() in two steps, so that the filters can run beside whatever reads the
// stream meanwhile: the lengths taken into the settings, then the filters whose
// outputs they leave missing or wrong run, reading only the bits and the settings.
struct Refiltering {
    bool average = false;
    bool sinc2 = false;
};
Refiltering plan_refilter(SignalTrace& trace, int filter_length, int sinc2_length);
void run_refilter(SignalTrace& trace, Refiltering filters);

}  // namespace engine
