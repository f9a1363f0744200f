// SPDX-License-Identifier: GPL-3.0-or-later
#include "signal_trace.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "bit_filters.h"

namespace engine {

SignalTrace trace_signal(const SignalSettings& settings) {
    return trace_signal(settings, signal_samples(settings));
}

SignalTrace trace_signal(const SignalSettings& settings, std::vector<float> samples) {
    settings.require_valid();
    if (samples.size() != static_cast<std::size_t>(settings.cycles))
        throw std::invalid_argument("the samples must be one a cycle");
    SignalTrace trace;
    trace.settings = settings;
    trace.samples = std::move(samples);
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
    refilter(trace, settings.filter_length, settings.sinc2_length);
    return trace;
}

void refilter(SignalTrace& trace, int filter_length, int sinc2_length) {
    SignalSettings settings = trace.settings;
    settings.filter_length = filter_length;
    settings.sinc2_length = sinc2_length;
    settings.require_valid();
    // Outputs of a length are kept only when there are outputs: a new trace has none yet.
    const bool average_kept =
        trace.moving_average.size() == trace.bits.size() && trace.settings.filter_length == filter_length;
    const bool sinc2_kept =
        trace.sinc2.size() == trace.bits.size() && trace.settings.sinc2_length == sinc2_length;
    trace.settings = settings;
    if (trace.overloaded) return;
    if (!average_kept) trace.moving_average = moving_average(trace.bits, filter_length);
    if (!sinc2_kept) trace.sinc2 = sinc2_filter(trace.bits, sinc2_length);
}

}  // namespace engine
