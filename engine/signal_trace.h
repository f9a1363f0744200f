// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "delta_sigma.h"
#include "signal_input.h"

namespace engine {

// The inputs the second-order modulator follows; outside them it overloads.
inline constexpr float kSecondOrderLowest = 0.1f;
inline constexpr float kSecondOrderHighest = 0.9f;

// A modulator from reset driven by a moving input, with its filtered outputs.
struct SignalTrace {
    SignalSettings settings;
    std::vector<float> samples;  // the input, one sample a cycle, as the modulator adds it
    float lowest = 0;            // the lowest and highest sample
    float highest = 0;
    // The second order with a sample outside [0.1, 0.9]: its integrators would run
    // away, so it is not clocked and the vectors below stay empty.
    bool overloaded = false;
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
