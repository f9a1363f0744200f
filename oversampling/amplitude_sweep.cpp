// SPDX-License-Identifier: GPL-3.0-or-later
#include "amplitude_sweep.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>
#include <utility>

#include "engine/signal_trace.h"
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

// Where an order's edge is sought: the last level followed below the first that overloads.
struct Edge {
    double followed = 0, overloaded = 0;
    bool sought = false;
};

// Each order's largest level followed below the lowest point that overloads: the interval
// from the point below it is quartered, its three inner levels of both orders run at once,
// and the lowest of them that overloads, with the level below it, is the next interval,
// until it is 2^-kRefinements dB wide.
std::array<std::optional<double>, 2> largest_followed(
    const engine::SignalSettings& settings, std::span<const double> shape,
    const std::array<std::vector<AmplitudePoint>, 2>& points) {
    std::array<std::optional<double>, 2> largest;
    std::array<Edge, 2> edges;
    for (std::size_t i : {0U, 1U}) {
        const std::vector<AmplitudePoint>& p = points[i];
        std::size_t first = 0;
        while (first < p.size() && !p[first].overload) ++first;
        if (first == p.size()) largest[i] = p.back().dbfs;
        if (first == 0 || first == p.size()) continue;
        edges[i] = {static_cast<double>(p[first - 1].dbfs), static_cast<double>(p[first].dbfs), true};
    }
    constexpr std::size_t kInner = 3;
    for (int round = 0; round < kRefinements / 2; ++round) {
        std::array<std::array<bool, kInner>, 2> overloaded{};
        parallel::work_in_parts(2 * kInner, 1, [&](std::size_t first, std::size_t n) {
            engine::SignalTrace trace;
            for (std::size_t item = first; item < first + n; ++item) {
                const Edge& e = edges[item / kInner];
                if (!e.sought) continue;
                const double level =
                    e.followed + (e.overloaded - e.followed) * static_cast<double>(item % kInner + 1) / 4;
                overloaded[item / kInner][item % kInner] = overloads(
                    at_amplitude(settings, static_cast<int>(item / kInner) + 1, amplitude_at(level)), shape,
                    trace);
            }
        });
        for (std::size_t i : {0U, 1U}) {
            Edge& e = edges[i];
            const double quarter = (e.overloaded - e.followed) / 4;
            std::size_t q = 0;
            while (q < kInner && !overloaded[i][q]) ++q;
            e = {e.followed + quarter * static_cast<double>(q),
                 e.followed + quarter * static_cast<double>(q + 1), e.sought};
        }
    }
    for (std::size_t i : {0U, 1U}) {
        if (edges[i].sought) largest[i] = edges[i].followed;
    }
    return largest;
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

// What every level of a sweep reads: the settings at full scale, the shape's values,
// whether the band holds the input. None for a constant or a record of odd length.
struct AmplitudeSweeper::Levels {
    engine::SignalSettings valid;
    std::vector<double> shape;
    bool in_band = false;
    std::vector<std::unique_ptr<spectrum::Analyser>>* transforms = nullptr;
};

std::optional<AmplitudeSweeper::Levels> AmplitudeSweeper::levels_of(const engine::SignalSettings& settings,
                                                                    int osr) {
    const auto cycles = static_cast<std::size_t>(settings.cycles);
    if (settings.shape == engine::SignalShape::constant || cycles % 2 != 0) return std::nullopt;
    Levels levels;
    levels.valid = settings;
    levels.valid.amplitude = kFullScaleAmplitude;
    levels.valid.require_valid();
    plan(settings.cycles);
    levels.transforms = &transforms_[cycles];
    levels.shape = engine::shape_values(levels.valid);
    levels.in_band = spectrum::band_holds(cycles, levels.valid.lowest_bin(), osr);
    return levels;
}

namespace {

std::array<std::vector<AmplitudePoint>, 2> unmeasured(std::size_t first, std::size_t count) {
    std::array<std::vector<AmplitudePoint>, 2> points;
    for (auto& order : points) {
        order.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            order[i].dbfs = kLowestAmplitudeDbfs + static_cast<int>(first + i);
            order[i].amplitude = amplitude_at(order[i].dbfs);
        }
    }
    return points;
}

}  // namespace

AmplitudeSweep AmplitudeSweeper::sweep(const engine::SignalSettings& settings, int osr) {
    const std::optional<Levels> levels = levels_of(settings, osr);
    if (!levels) return {};
    AmplitudeSweep sweep;
    sweep.points = unmeasured(0, kAmplitudeLevels);
    // The levels in parts of whole steps: part p, from p · step, takes transform p.
    const std::size_t step = (kAmplitudeLevels + kParts - 1) / kParts;
    parallel::work_in_parts(kAmplitudeLevels, step, [&](std::size_t first, std::size_t n) {
        spectrum::Analyser& transform = *(*levels->transforms)[first / step];
        for (std::size_t level = first; level < first + n; ++level) {
            measure(at_amplitude(levels->valid, 1, sweep.points[0][level].amplitude), levels->shape, osr,
                    levels->in_band, transform, {&sweep.points[0][level], &sweep.points[1][level]});
        }
    });
    sweep.largest_followed_dbfs = largest_followed(levels->valid, levels->shape, sweep.points);
    return sweep;
}

std::array<std::vector<AmplitudePoint>, 2> AmplitudeSweeper::sweep_levels(
    const engine::SignalSettings& settings, int osr, std::size_t first, std::size_t count) {
    const std::optional<Levels> levels = levels_of(settings, osr);
    if (!levels || first >= kAmplitudeLevels) return {};
    count = std::min(count, kAmplitudeLevels - first);
    std::array<std::vector<AmplitudePoint>, 2> points = unmeasured(first, count);
    for (std::size_t i = 0; i < count; ++i) {
        measure(at_amplitude(levels->valid, 1, points[0][i].amplitude), levels->shape, osr, levels->in_band,
                *levels->transforms->front(), {&points[0][i], &points[1][i]});
    }
    return points;
}

AmplitudeSweep AmplitudeSweeper::finish_sweep(const engine::SignalSettings& settings,
                                              std::array<std::vector<AmplitudePoint>, 2> points) {
    AmplitudeSweep sweep;
    if (points[0].empty() && points[1].empty()) return sweep;  // a constant, a record of odd length
    for (const auto& order : points) {
        bool whole = order.size() == kAmplitudeLevels;
        for (std::size_t i = 0; whole && i < order.size(); ++i)
            whole = order[i].dbfs == kLowestAmplitudeDbfs + static_cast<int>(i);
        if (!whole)
            throw std::invalid_argument("a sweep is finished from every level of both orders, in order");
    }
    engine::SignalSettings valid = settings;
    valid.amplitude = kFullScaleAmplitude;
    valid.require_valid();
    sweep.points = std::move(points);
    sweep.largest_followed_dbfs = largest_followed(valid, engine::shape_values(valid), sweep.points);
    return sweep;
}

}  // namespace oversampling
