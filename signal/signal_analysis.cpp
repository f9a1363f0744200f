// SPDX-License-Identifier: GPL-3.0-or-later
#include "signal_analysis.h"

#include "engine/successive_approximation.h"
#include "spectrum/noise_shaping.h"

namespace signal_ui {

namespace {

bool is_tone(engine::SignalShape shape) {
    return shape == engine::SignalShape::sine || shape == engine::SignalShape::triangle;
}

std::vector<double> held_conversions(const std::vector<float>& samples, int bits) {
    std::vector<double> held(samples.size());
    const auto spacing = static_cast<std::size_t>(sar_sample_spacing(bits));
    for (std::size_t start = 0; start < samples.size(); start += spacing) {
        engine::SuccessiveApproximation converter(samples[start], bits);
        converter.convert();
        const double value = engine::code_fraction(converter.code(), bits);
        for (std::size_t n = start; n < std::min(start + spacing, samples.size()); ++n) held[n] = value;
    }
    return held;
}

}  // namespace

int sar_sample_spacing(int bits) { return bits + 1; }

SignalAnalyser::SignalAnalyser() = default;
SignalAnalyser::~SignalAnalyser() = default;

spectrum::Spectrum SignalAnalyser::spectrum_of(const std::vector<std::uint8_t>& bits) {
    auto& plan = plans_[bits.size()];
    if (!plan) plan = std::make_unique<spectrum::Analyser>(bits.size());
    record_.assign(bits.begin(), bits.end());
    spectrum::Spectrum result;
    plan->run(record_, result);
    return result;
}

SignalAnalysis SignalAnalyser::analyse(const SignalChoice& choice) {
    SignalAnalysis analysis;
    analysis.choice = choice;
    analysis.trace = engine::trace_signal(choice.signal);
    analysis.sar_held = held_conversions(analysis.trace.samples, choice.sar_bits);
    const int shown = choice.signal.order - 1;
    analysis.overloaded[static_cast<std::size_t>(shown)] = analysis.trace.overloaded;
    const bool even = choice.signal.cycles % 2 == 0;
    if (analysis.trace.overloaded) return analysis;

    analysis.period = engine::repeating_period(analysis.trace.bits);
    if (!even) return analysis;
    analysis.spectrum = spectrum_of(analysis.trace.bits);
    const std::size_t tone = choice.signal.tone_bin();
    analysis.noise_transfer_offset_db =
        spectrum::noise_transfer_offset_db(analysis.spectrum, choice.signal.order, tone);
    if (!is_tone(choice.signal.shape)) return analysis;
    analysis.sqnr_db = spectrum::in_band_sqnr(analysis.spectrum, tone, choice.osr);

    for (int order : {1, 2}) {
        const auto index = static_cast<std::size_t>(order - 1);
        spectrum::Spectrum other;
        const spectrum::Spectrum* measured = &analysis.spectrum;
        if (order != choice.signal.order) {
            engine::SignalSettings settings = choice.signal;
            settings.order = order;
            const engine::SignalTrace trace = engine::trace_signal(settings);
            analysis.overloaded[index] = trace.overloaded;
            if (trace.overloaded) continue;
            other = spectrum_of(trace.bits);
            measured = &other;
        }
        for (int osr = kLeastOsr; osr <= kMostOsr; osr *= 2) {
            if (const auto sqnr = spectrum::in_band_sqnr(*measured, tone, osr))
                analysis.measured[index].push_back({osr, *sqnr});
        }
    }
    return analysis;
}

}  // namespace signal_ui
