// SPDX-License-Identifier: GPL-3.0-or-later
#include "signal_trace.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "bit_filters.h"

namespace engine {

// Clocks a modulator over input samples into a SignalTrace, then filters its bit stream at two
// lengths. Control runs from trace_signal to clock_signal, which checks, stores and clocks, and on
// to refilter, which plans and then runs the filters. The trace is the state they share:
// clock_signal empties the filter outputs, and their size is how plan_refilter knows that they
// must be made again, so clocking comes before filtering.
SignalTrace trace_signal(const SignalSettings& settings) {
    return trace_signal(settings, signal_samples(settings));
}

SignalTrace trace_signal(const SignalSettings& settings, std::vector<float> samples) {
    SignalTrace trace;
    trace.samples = std::move(samples);
    trace_signal(settings, trace.samples, trace);
    return trace;
}

void trace_signal(const SignalSettings& settings, std::span<const float> samples, SignalTrace& trace) {
    clock_signal(settings, samples, trace);
    refilter(trace, settings.filter_length, settings.sinc2_length);
}

void clock_signal(const SignalSettings& settings, std::span<const float> samples, SignalTrace& trace) {
    // Both checks come before the first write, so a throw from them leaves the trace as it was.
    // They also ensure at least 64 samples, so the minmax iterators below point at real elements.
    settings.require_valid();
    if (samples.size() != static_cast<std::size_t>(settings.cycles))
        throw std::invalid_argument("the samples must be one a cycle");
    trace.settings = settings;
    // One caller passes a view of trace.samples itself; equal data pointers then skip the copy, as
    // a vector must not be assigned from its own elements.
    if (samples.data() != trace.samples.data()) trace.samples.assign(samples.begin(), samples.end());
    // The extremes' values, not where they lie: the table's range and the plots' axes
    // need no more, and minmax finds both in one pass.
    const auto [lowest, highest] = std::minmax_element(trace.samples.begin(), trace.samples.end());
    trace.lowest = *lowest;
    trace.highest = *highest;
    trace.moving_average.clear();
    trace.sinc2.clear();
    trace.integrators.resize(samples.size());
    trace.bits.resize(samples.size());
    std::size_t n = 0;
    clock_modulator(settings.order, trace.samples, settings.cycles, 0,
                    [&trace, &n](const ModulatorCycle& cycle) {
                        trace.integrators[n] = cycle.after;
                        trace.bits[n] = cycle.bit ? 1 : 0;
                        ++n;
                    });
    trace.overload = find_overload(settings.order, trace.integrators);
}

std::optional<Overload> find_overload(int order, std::span<const std::array<float, 2>> integrators) {
    const float bound = kIntegratorBound[static_cast<std::size_t>(order == 2 ? 1 : 0)];
    std::optional<Overload> overload;
    // Holds a magnitude, while overload->largest keeps the sign. With bound 1 and values 0.5, 1.2,
    // 1.1, -1.5, first_cycle is 2 and the largest is -1.5 at cycle 4. A tie keeps the earlier
    // cycle.
    float largest = 0;
    for (std::size_t n = 0; n < integrators.size(); ++n) {
        for (std::size_t i = 0; i < static_cast<std::size_t>(order); ++i) {
            const float value = integrators[n][i];
            const float magnitude = std::fabs(value);
            // Every earlier magnitude is within the bound: the largest lies from here on.
            if (magnitude > bound && !overload) overload = Overload{static_cast<int>(n + 1), 0, 0};
            if (overload && magnitude > largest) {
                largest = magnitude;
                overload->largest = value;
                overload->largest_cycle = static_cast<int>(n + 1);
            }
        }
    }
    return overload;
}

ModulatorCycle SignalTrace::cycle(std::size_t n) const {
    // From reset: cycle 1 starts from zeroed integrators and a DAC output of 0; each
    // later one from the last one's integrators and bit.
    ModulatorCycle record;
    record.number = static_cast<int>(n + 1);
    record.input = samples[n];
    // Index n - 1 exists only from the second cycle on; for n = 0 the record's initial feedback
    // and integrators stand.
    if (n > 0) {
        record.feedback = bits[n - 1] != 0 ? -1 : 0;
        record.before = integrators[n - 1];
    }
    record.after = integrators[n];
    record.bit = bits[n] != 0;
    return record;
}

void refilter(SignalTrace& trace, int filter_length, int sinc2_length) {
    run_refilter(trace, plan_refilter(trace, filter_length, sinc2_length));
}

Refiltering plan_refilter(SignalTrace& trace, int filter_length, int sinc2_length) {
    // The lengths go into a copy, so one out of range throws before the trace changes.
    SignalSettings settings = trace.settings;
    settings.filter_length = filter_length;
    settings.sinc2_length = sinc2_length;
    settings.require_valid();
    // Outputs of a length are kept only when there are outputs: a new trace has none yet.
    const bool average_kept =
        trace.moving_average.size() == trace.bits.size() && trace.settings.filter_length == filter_length;
    const bool sinc2_kept =
        trace.sinc2.size() == trace.bits.size() && trace.settings.sinc2_length == sinc2_length;
    // Stored only after the comparisons above, which need the old lengths. On a filtered trace,
    // going from 64 and 64 to 32 and 64 returns {true, false}.
    trace.settings = settings;
    return {!average_kept, !sinc2_kept};
}

// Takes the lengths from trace.settings, so plan_refilter must have stored them first.
void run_refilter(SignalTrace& trace, Refiltering filters) {
    if (filters.average) {
        trace.moving_average.resize(trace.bits.size());
        moving_average(trace.bits, trace.settings.filter_length, trace.moving_average);
    }
    if (filters.sinc2) {
        trace.sinc2.resize(trace.bits.size());
        sinc2_filter(trace.bits, trace.settings.sinc2_length, trace.sinc2);
    }
}

}  // namespace engine
