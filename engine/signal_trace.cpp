// SPDX-License-Identifier: GPL-3.0-or-later
#include "signal_trace.h"

#include <algorithm>

#include "bit_filters.h"

namespace engine {

SignalTrace trace_signal(const SignalSettings& settings) {
    SignalTrace trace;
    trace.settings = settings;
    trace.samples = signal_samples(settings);
    const auto [lowest, highest] = std::ranges::minmax_element(trace.samples);
    trace.lowest = *lowest;
    trace.highest = *highest;
    trace.overloaded =
        settings.order == 2 && (trace.lowest < kSecondOrderLowest || trace.highest > kSecondOrderHighest);
    if (trace.overloaded) return trace;

    trace.cycles.reserve(trace.samples.size());
    trace.bits.reserve(trace.samples.size());
    run_modulator(settings.order, trace.samples, settings.cycles, 0, [&trace](const ModulatorCycle& cycle) {
        trace.cycles.push_back(cycle);
        trace.bits.push_back(cycle.bit ? 1 : 0);
    });
    trace.moving_average = moving_average(trace.bits, settings.filter_length);
    trace.sinc2 = sinc2_filter(trace.bits, settings.sinc2_length);
    return trace;
}

}  // namespace engine
