// SPDX-License-Identifier: GPL-3.0-or-later
#include "signal_analysis.h"

#include <future>

#include "engine/successive_approximation.h"
#include "spectrum/noise_shaping.h"

namespace signal_ui {

namespace {

// Turns one choice of signal and settings into the results to show: the modulator's trace, the
// successive-approximation converter's held values and, for an even number of cycles, the spectrum
// and, for a tone, its SQNR. analyse() works out the chosen order on the calling thread while a
// second thread measures the other order of a tone. Each order has a Transform of its own, kept by
// record length, so a later call of the same length needs no new plan. If the chosen order
// overloads, period, spectrum and SQNR are left at their defaults.
bool is_tone(engine::SignalShape shape) {
    return shape == engine::SignalShape::sine || shape == engine::SignalShape::triangle;
}

// Converts one sample, holds its value until the next is taken, and skips the samples between: at
// 8 bits the spacing is 9, so samples 0, 9 and 18 are converted and held[0] to held[8] carry the
// first. A record that ends within a stretch cuts the last one short.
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

// The plan must already be made, for a record as long as bits, as analyse() sees to. The record
// buffer is refilled at each call, so a Transform can serve only one thread at a time.
spectrum::Spectrum SignalAnalyser::Transform::of(const std::vector<std::uint8_t>& bits) {
    record.assign(bits.begin(), bits.end());
    spectrum::Spectrum result;
    plan->run(record, result);
    return result;
}

namespace {

// The ratio doubles at each step; one for which in_band_sqnr() gives no value is left out, so
// there may be fewer points than ratios and a point is found by its osr, not its index.
std::vector<OsrPoint> measured_points(const spectrum::Spectrum& spectrum, std::size_t tone) {
    std::vector<OsrPoint> points;
    for (int osr = kLeastOsr; osr <= kMostOsr; osr *= 2) {
        if (const auto sqnr = spectrum::in_band_sqnr(spectrum, tone, osr)) points.push_back({osr, *sqnr});
    }
    return points;
}

// The other order's stream, for its measured points only.
struct OtherOrder {
    bool overloaded = false;
    std::vector<OsrPoint> points;
};

}  // namespace

SignalAnalysis SignalAnalyser::analyse(const SignalChoice& choice) {
    choice.signal.require_valid();
    const bool even = choice.signal.cycles % 2 == 0;
    const bool tone = is_tone(choice.signal.shape);
    const std::size_t tone_bin = choice.signal.tone_bin();
    engine::SignalSettings other_settings = choice.signal;
    // The orders are 1 and 2, so 3 less the one gives the other. An order less 1 is its index in
    // the result's overloaded and measured.
    other_settings.order = 3 - choice.signal.order;
    std::array<Transform, 2>* transforms = nullptr;
    std::future<OtherOrder> other;
    if (even) {
        // Planning is not safe on two threads at once: both plans are made here first.
        const auto length = static_cast<std::size_t>(choice.signal.cycles);
        transforms = &transforms_[length];
        for (Transform& t : *transforms) {
            if (!t.plan) t.plan = std::make_unique<spectrum::Analyser>(length);
        }
        if (tone) {
            // The task borrows other_settings and the second Transform, while this thread uses
            // only the first. The borrowed settings outlive it: the future is declared after them,
            // so it is destroyed before them, and a future from std::async waits for its task when
            // destroyed, also when an exception leaves this function.
            other = std::async(std::launch::async, [&other_settings, tone_bin, &t = (*transforms)[1]] {
                const engine::SignalTrace trace = engine::trace_signal(other_settings);
                if (trace.overloaded) return OtherOrder{true, {}};
                return OtherOrder{false, measured_points(t.of(trace.bits), tone_bin)};
            });
        }
    }

    SignalAnalysis analysis;
    analysis.choice = choice;
    analysis.trace = engine::trace_signal(choice.signal);
    analysis.sar_held = held_conversions(analysis.trace.samples, choice.sar_bits);
    const auto shown = static_cast<std::size_t>(choice.signal.order - 1);
    analysis.overloaded[shown] = analysis.trace.overloaded;
    if (!analysis.trace.overloaded) {
        analysis.period = engine::repeating_period(analysis.trace.bits);
        if (even) {
            analysis.spectrum = (*transforms)[0].of(analysis.trace.bits);
            analysis.noise_transfer_offset_db =
                spectrum::noise_transfer_offset_db(analysis.spectrum, choice.signal.order, tone_bin);
        }
        if (even && tone) {
            analysis.sqnr_db = spectrum::in_band_sqnr(analysis.spectrum, tone_bin, choice.osr);
            analysis.measured[shown] = measured_points(analysis.spectrum, tone_bin);
        }
    }
    // Beside an overloaded order shown, neither order's points are measured.
    if (other.valid() && !analysis.trace.overloaded) {
        // Waits for the other order and throws here what its task threw. Where this is skipped,
        // the future's destructor still waits for a task that was started.
        OtherOrder measured = other.get();
        const auto index = static_cast<std::size_t>(other_settings.order - 1);
        analysis.overloaded[index] = measured.overloaded;
        analysis.measured[index] = std::move(measured.points);
    }
    return analysis;
}

}  // namespace signal_ui
