// SPDX-License-Identifier: GPL-3.0-or-later
#include "signal_analysis.h"

#include <bit>
#include <cmath>
#include <limits>
#include <span>
#include <utility>

#include "engine/bit_filters.h"
#include "engine/successive_approximation.h"
#include "parallel/work_beside.h"
#include "parallel/work_in_parts.h"
#include "spectrum/noise_shaping.h"

namespace oversampling {

bool moves(engine::SignalShape shape) { return shape != engine::SignalShape::constant; }

namespace {

// Every cycle's held step. Into held, whose storage is kept.
void held_conversions(const std::vector<float>& samples, int bits, std::vector<double>& held) {
    held.resize(samples.size());
    held_steps(samples, bits, 0, held);
}

}  // namespace

int sar_sample_spacing(int bits) { return bits + 1; }

void held_steps(std::span<const float> samples, int bits, std::size_t first, std::span<double> outputs) {
    const auto spacing = static_cast<std::size_t>(sar_sample_spacing(bits));
    const std::size_t end = first + outputs.size();
    // A conversion ends the clock the next sample is taken, N + 1 clocks after its own:
    // from there its code is held until the next one ends. Before the first ends there
    // is no code to hold.
    for (std::size_t ends = first - first % spacing; ends < end; ends += spacing) {
        const double value =
            ends >= spacing
                ? engine::code_fraction(engine::converted_code(samples[ends - spacing], bits), bits)
                : std::numeric_limits<double>::quiet_NaN();
        const std::size_t from = std::max(ends, first);
        const std::size_t to = std::min(ends + spacing, end);
        std::fill(outputs.begin() + static_cast<std::ptrdiff_t>(from - first),
                  outputs.begin() + static_cast<std::ptrdiff_t>(to - first), value);
    }
}

SignalAnalyser::SignalAnalyser() = default;
SignalAnalyser::~SignalAnalyser() = default;

namespace {

// The noise is the in-band power of the bits less the input. Both modulators pass the
// input unchanged and shape only the quantiser's error e = y - u_L (u_L the last
// integrator), by (1 - z^-1)^L: at order 1, U = z^-1 U + X - z^-1 Y gives
// (Y - E)(1 - z^-1) = X - z^-1 Y, so Y = X + (1 - z^-1) E; at order 2, U1 = (X - z^-1 Y)
// / (1 - z^-1) and U2 = (U1 - z^-1 Y) / (1 - z^-1) give (Y - E)(1 - z^-1)^2 = X -
// z^-1 Y (2 - z^-1), so Y = X + (1 - z^-1)^2 E. From reset, with no state before, this
// holds cycle by cycle but for the integrators' rounding to single precision.
std::optional<double> sqnr_at(const spectrum::Spectrum& input, const spectrum::Spectrum& error,
                              std::size_t lowest_bin, int osr) {
    const std::size_t length = 2 * (input.bins() - 1);
    if (!spectrum::band_holds(length, lowest_bin, osr)) return std::nullopt;
    return spectrum::in_band_sqnr(input, error, osr);
}

std::vector<OsrPoint> measured_points(const spectrum::Spectrum& input, const spectrum::Spectrum& error,
                                      std::size_t lowest_bin) {
    std::vector<OsrPoint> points;
    for (int osr = kLeastOsr; osr <= kMostOsr; osr *= 2) {
        if (const auto sqnr = sqnr_at(input, error, lowest_bin, osr)) points.push_back({osr, *sqnr});
    }
    return points;
}

bool same_shape(const engine::SignalSettings& a, const engine::SignalSettings& b) {
    return a.shape == b.shape && a.frequency == b.frequency && a.cycles == b.cycles;
}

// What the amplitude sweep reads: all but the amplitude, the order and the filters.
bool same_sweep(const engine::SignalSettings& a, const engine::SignalSettings& b) {
    return same_shape(a, b) && a.offset == b.offset;
}

bool same_input(const engine::SignalSettings& a, const engine::SignalSettings& b) {
    return same_shape(a, b) && a.amplitude == b.amplitude && a.offset == b.offset;
}

// The shape's values, a sine's made in parts at once: a sine a cycle is most of a new
// input's time, and each cycle's stands alone. The other shapes take a few operations
// a cycle, less than handing out the parts.
void make_shape(const engine::SignalSettings& settings, std::vector<double>& shape) {
    shape.resize(static_cast<std::size_t>(settings.cycles));
    if (settings.shape != engine::SignalShape::sine) {
        engine::shape_values(settings, 0, shape);
        return;
    }
    parallel::work_in_parts(shape.size(), 1, [&](std::size_t first, std::size_t count) {
        engine::shape_values(settings, first, std::span<double>(shape).subspan(first, count));
    });
}

}  // namespace

void SignalAnalyser::take_input(const engine::SignalSettings& settings) {
    if (!input_ || !same_shape(*input_, settings)) {
        const auto cycles = static_cast<std::size_t>(settings.cycles);
        // Over a record of 2^j cycles a frequency of k/2^j whole periods is exact, and so is
        // each cycle's phase, (k n mod 2^j)/2^j: cycle n's sine is the one of a single
        // period's at cycle k n mod 2^j, the same sine of the same phase. A new number of
        // periods then takes no sine at all.
        const double periods = settings.frequency * settings.cycles;
        if (settings.shape == engine::SignalShape::sine && std::has_single_bit(cycles) &&
            periods == std::floor(periods)) {
            if (one_period_.size() != cycles) {
                engine::SignalSettings one = settings;
                one.frequency = 1.0 / settings.cycles;
                make_shape(one, one_period_);
            }
            const auto k = static_cast<std::size_t>(periods);
            shape_.resize(cycles);
            for (std::size_t n = 0; n < cycles; ++n) shape_[n] = one_period_[(k * n) & (cycles - 1)];
        } else {
            make_shape(settings, shape_);
        }
    }
    engine::signal_samples(settings, shape_, samples_);
    input_ = settings;
}

// One order's stream, written over the analysis of the last input so that its storage
// is kept: its trace without the filters here, its spectrum and measured points in
// run_spectrum(), its idle tone and the ideal curve's offset in the describe_ calls.
// The filters, the choice's other fields and the held steps are filled in by analyse().
void SignalAnalyser::run_stream(const engine::SignalSettings& settings, SignalAnalysis& analysis) const {
    analysis.choice.signal = settings;
    engine::clock_signal(settings, samples_, analysis.trace);
    const auto own = static_cast<std::size_t>(settings.order - 1);
    analysis.overloaded = {};
    analysis.overloaded[own] = analysis.trace.overload.has_value();
    analysis.measured = {};
    analysis.period.reset();
    analysis.stuck.reset();
    analysis.noise_transfer_offset_db = 0;
    analysis.sqnr_db.reset();
    analysis.spectrum.power.clear();
    analysis.error.power.clear();
}

void SignalAnalyser::run_spectrum(const engine::SignalSettings& settings, spectrum::Analyser& transform,
                                  SignalAnalysis& analysis) const {
    const auto own = static_cast<std::size_t>(settings.order - 1);
    transform.run(analysis.trace.bits, analysis.spectrum);
    transform.run_error(analysis.trace.bits, samples_, analysis.error);
    if (!analysis.trace.silent())
        analysis.measured[own] = measured_points(input_spectrum_, analysis.error, settings.lowest_bin());
}

// What only the order shown needs, made once for its stream: the other order's are
// made when it is shown.
void SignalAnalyser::describe_time(SignalAnalysis& analysis) {
    const auto own = static_cast<std::size_t>(analysis.choice.signal.order - 1);
    if (std::exchange(described_[own].period, true)) return;
    analysis.period = engine::repeating_period(analysis.trace.bits);
    // A stream of one bit over and over is stuck at all ones or all zeros: it holds no
    // tone at all, whatever its integrators do.
    if (analysis.period && analysis.period->period == 1) {
        analysis.stuck = analysis.period->first_cycle;
        analysis.period.reset();
    }
}

void SignalAnalyser::describe_spectrum(const engine::SignalSettings& settings, SignalAnalysis& analysis) {
    const auto own = static_cast<std::size_t>(settings.order - 1);
    if (std::exchange(described_[own].curve, true) || analysis.spectrum.bins() < 2) return;
    std::vector<double>& curve = curves_[samples_.size()][own];
    if (curve.empty()) curve = spectrum::noise_transfer_bins(settings.order, samples_.size());
    analysis.noise_transfer_offset_db =
        spectrum::noise_transfer_offset_db(analysis.spectrum, curve, settings.tone_bin());
}

const SignalAnalysis& SignalAnalyser::analyse(const SignalChoice& choice) {
    return analyse(choice, [](AnalysisPart) {});
}

void SignalAnalyser::take_sweep(const SignalChoice& choice, AmplitudeSweep sweep) {
    swept_ = {choice.signal, choice.osr};
    sweep_ = std::move(sweep);
}

// What runs beside the parts drawn meanwhile: the other order, and the order shown's
// spectrum and its whole records of the filters and the held steps, which the time
// plots do not wait for: they make their window's own.
struct SignalAnalyser::Running {
    std::optional<parallel::WorkBeside> beside, held, filters, spectrum_part, sweep;
};

void SignalAnalyser::start_new_input(const SignalChoice& choice, SignalAnalysis& analysis, Running& running) {
    const bool even = choice.signal.cycles % 2 == 0;
    const std::size_t other = 1 - shown_;
    take_input(choice.signal);
    described_ = {};
    Transforms* transforms = nullptr;
    if (even) {
        // Planning is not safe on two threads at once: both plans are made here first.
        const auto length = static_cast<std::size_t>(choice.signal.cycles);
        transforms = &transforms_[length];
        for (std::unique_ptr<spectrum::Analyser>& plan : *transforms) {
            if (!plan) plan = std::make_unique<spectrum::Analyser>(length);
        }
        // The input's own spectrum, the SQNR's signal, which both orders read.
        const std::vector<double> input(samples_.begin(), samples_.end());
        (*transforms)[0]->run(input, input_spectrum_);
    } else {
        input_spectrum_.power.clear();
    }
    engine::SignalSettings other_settings = choice.signal;
    other_settings.order = static_cast<int>(other) + 1;
    running.beside.emplace([this, other, other_settings, transforms] {
        SignalAnalysis& beside_order = orders_[other];
        run_stream(other_settings, beside_order);
        if (transforms != nullptr) run_spectrum(other_settings, *(*transforms)[1], beside_order);
    });
    // The converter's steps are the input's, not an order's, and stand with the order shown.
    orders_[other].sar_held.clear();
    running.held.emplace(
        [this, &analysis, bits = choice.sar_bits] { held_conversions(samples_, bits, analysis.sar_held); });
    held_bits_ = choice.sar_bits;
    run_stream(choice.signal, analysis);
    if (transforms != nullptr) {
        running.spectrum_part.emplace([this, &choice, transforms, &analysis] {
            run_spectrum(choice.signal, *(*transforms)[0], analysis);
            describe_spectrum(choice.signal, analysis);
        });
    }
}

void SignalAnalyser::keep_held_steps(const SignalChoice& choice, SignalAnalysis& analysis) {
    const std::size_t other = 1 - shown_;
    // A change of order takes the held steps along.
    if (analysis.sar_held.empty()) std::swap(analysis.sar_held, orders_[other].sar_held);
    if (analysis.sar_held.empty() || held_bits_ != choice.sar_bits) {
        held_conversions(analysis.trace.samples, choice.sar_bits, analysis.sar_held);
        held_bits_ = choice.sar_bits;
    }
}

const SignalAnalysis& SignalAnalyser::analyse(const SignalChoice& choice, PartReady ready) {
    choice.signal.require_valid();
    // The converter refuses a word length before anything kept is touched.
    engine::SuccessiveApproximation(0.0f, choice.sar_bits);
    const bool even = choice.signal.cycles % 2 == 0;
    const auto shown = static_cast<std::size_t>(choice.signal.order - 1);
    const std::size_t other = 1 - shown;
    const bool new_input = !input_ || !same_input(*input_, choice.signal);
    shown_ = shown;
    SignalAnalysis& analysis = orders_[shown];
    Running running;
    // The sweep reads the settings alone: it runs beside everything else from the start.
    const bool sweep_due =
        !swept_ || !same_sweep(swept_->first, choice.signal) || swept_->second != choice.osr;
    sweep_pending_ = sweep_due && !choice.sweep_amplitudes;
    if (sweep_due && choice.sweep_amplitudes) {
        swept_ = {choice.signal, choice.osr};
        sweeper_.plan(choice.signal.cycles);
        running.sweep.emplace(
            [this, signal = choice.signal, osr = choice.osr] { sweep_ = sweeper_.sweep(signal, osr); });
    }
    if (new_input)
        start_new_input(choice, analysis, running);
    else
        keep_held_steps(choice, analysis);
    // The filters of a new stream, of new lengths, or of an order shown for the first time
    // since its stream was made: the other order's are made only when it is shown.
    if (const engine::Refiltering run =
            engine::plan_refilter(analysis.trace, choice.signal.filter_length, choice.signal.sinc2_length);
        run.average || run.sinc2)
        running.filters.emplace([&trace = analysis.trace, run] { engine::run_refilter(trace, run); });
    analysis.choice = choice;
    describe_time(analysis);
    // Should a part throw, the work beside is waited for as it goes.
    ready(AnalysisPart::time);
    if (running.spectrum_part) running.spectrum_part->get();
    // Of an order shown again, made here.
    describe_spectrum(choice.signal, analysis);
    const bool measured = even && !analysis.trace.silent();
    analysis.sqnr_db = measured
                           ? sqnr_at(input_spectrum_, analysis.error, choice.signal.lowest_bin(), choice.osr)
                           : std::nullopt;
    if (running.filters) running.filters->get();
    analysis.decimation = decimator_.decimate(analysis.trace, choice.osr);
    ready(AnalysisPart::spectrum);
    if (running.beside) running.beside->get();
    if (running.held) running.held->get();
    const SignalAnalysis& beside_order = orders_[other];
    analysis.measured[other] = measured ? beside_order.measured[other] : std::vector<OsrPoint>{};
    analysis.overloaded[other] = beside_order.overloaded[other];
    ready(AnalysisPart::orders);
    if (running.sweep) running.sweep->get();
    analysis.amplitudes = sweep_;
    ready(AnalysisPart::amplitudes);
    return analysis;
}

}  // namespace oversampling
