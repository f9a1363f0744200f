// SPDX-License-Identifier: GPL-3.0-or-later
#include "amplitude_sweep.h"

#include <cmath>
#include <span>
#include <utility>

#include "engine/signal_trace.h"
#include "parallel/work_beside.h"
#include "parallel/work_in_parts.h"

namespace oversampling {

namespace {

// The most parts a sweep is run in at once, each with a transform of its own: planning
// is not safe on two threads at once, so all are planned before the parts start.
constexpr std::size_t kParts = 8;

engine::SignalSettings at_amplitude(engine::SignalSettings settings, int order, double amplitude) {
    settings.order = order;
    settings.amplitude = amplitude;
    return settings;
}

// One level of both orders as --spectrum --osr measures it: the input's spectrum, which
// both orders share, each modulator's error's, the ratio of their band. Only the
// modulators where the band cannot hold the input.
void measure(const engine::SignalSettings& settings, std::span<const double> shape, int osr, bool in_band,
             spectrum::Analyser& transform, std::array<AmplitudePoint*, 2> points) {
    const std::vector<float> samples = engine::signal_samples(settings, shape);
    engine::SignalTrace trace;
    spectrum::Spectrum input_spectrum, error;
    bool input_run = false;
    for (std::size_t i : {0U, 1U}) {
        engine::SignalSettings order = settings;
        order.order = static_cast<int>(i) + 1;
        engine::clock_signal(order, samples, trace);
        if (trace.overload) points[i]->overload = trace.overload->first_cycle;
        if (trace.silent() || !in_band) continue;
        if (!std::exchange(input_run, true))
            transform.run(std::vector<double>(samples.begin(), samples.end()), input_spectrum);
        transform.run_error(trace.bits, samples, error);
        points[i]->sqnr_db = spectrum::in_band_sqnr(input_spectrum, error, osr);
    }
}

bool overloads(const engine::SignalSettings& settings, std::span<const double> shape,
               engine::SignalTrace& trace) {
    engine::clock_signal(settings, engine::signal_samples(settings, shape), trace);
    return trace.overload.has_value();
}

// The largest amplitude followed below the lowest point that overloads.
std::optional<double> largest_followed(const engine::SignalSettings& settings, int order,
                                       std::span<const double> shape,
                                       const std::vector<AmplitudePoint>& points) {
    std::size_t first = 0;
    while (first < points.size() && !points[first].overload) ++first;
    if (first == points.size()) return points.back().dbfs;
    if (first == 0) return std::nullopt;
    double followed = points[first - 1].dbfs, overloaded = points[first].dbfs;
    engine::SignalTrace trace;
    for (int i = 0; i < kRefinements; ++i) {
        const double middle = (followed + overloaded) / 2;
        (overloads(at_amplitude(settings, order, amplitude_at(middle)), shape, trace) ? overloaded
                                                                                      : followed) = middle;
    }
    return followed;
}

}  // namespace

double amplitude_at(double dbfs) { return kFullScaleAmplitude * std::pow(10.0, dbfs / 20.0); }

AmplitudeSweeper::AmplitudeSweeper() = default;
AmplitudeSweeper::~AmplitudeSweeper() = default;

void AmplitudeSweeper::plan(int cycles) {
    const auto length = static_cast<std::size_t>(cycles);
    if (length % 2 != 0) return;
    std::vector<std::unique_ptr<spectrum::Analyser>>& transforms = transforms_[length];
    while (transforms.size() < kParts) transforms.push_back(std::make_unique<spectrum::Analyser>(length));
}

AmplitudeSweep AmplitudeSweeper::sweep(const engine::SignalSettings& settings, int osr) {
    AmplitudeSweep sweep;
    const auto cycles = static_cast<std::size_t>(settings.cycles);
    if (settings.shape == engine::SignalShape::constant || cycles % 2 != 0) return sweep;
    engine::SignalSettings valid = settings;
    valid.amplitude = kFullScaleAmplitude;
    valid.require_valid();
    plan(settings.cycles);
    std::vector<std::unique_ptr<spectrum::Analyser>>& transforms = transforms_[cycles];
    const std::vector<double> shape = engine::shape_values(valid);
    const bool in_band = spectrum::band_holds(cycles, valid.lowest_bin(), osr);
    const auto levels = static_cast<std::size_t>(1 - kLowestAmplitudeDbfs);
    for (auto& points : sweep.points) {
        points.resize(levels);
        for (std::size_t i = 0; i < levels; ++i) {
            points[i].dbfs = kLowestAmplitudeDbfs + static_cast<int>(i);
            points[i].amplitude = amplitude_at(points[i].dbfs);
        }
    }
    // The levels in parts of whole steps: part p, from p · step, takes transform p.
    const std::size_t step = (levels + kParts - 1) / kParts;
    parallel::work_in_parts(levels, step, [&](std::size_t first, std::size_t n) {
        spectrum::Analyser& transform = *transforms[first / step];
        for (std::size_t level = first; level < first + n; ++level) {
            measure(at_amplitude(valid, 1, sweep.points[0][level].amplitude), shape, osr, in_band, transform,
                    {&sweep.points[0][level], &sweep.points[1][level]});
        }
    });
    parallel::WorkBeside second(
        [&] { sweep.largest_followed_dbfs[1] = largest_followed(valid, 2, shape, sweep.points[1]); });
    sweep.largest_followed_dbfs[0] = largest_followed(valid, 1, shape, sweep.points[0]);
    second.get();
    return sweep;
}

}  // namespace oversampling
