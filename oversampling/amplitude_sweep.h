// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/signal_input.h"
#include "spectrum/spectrum.h"

namespace oversampling {

// The amplitudes the SQNR is measured at: every whole dB from kLowestAmplitudeDbfs up to
// full scale, 0 dBFS, a sine of amplitude 0.5 (from 0 to 1 around 0.5).
inline constexpr int kLowestAmplitudeDbfs = -60;
inline constexpr double kFullScaleAmplitude = 0.5;
// The amplitude of a level in dBFS: 0.5 · 10^(dBFS/20).
double amplitude_at(double dbfs);

struct AmplitudePoint {
    int dbfs = 0;
    double amplitude = 0;           // amplitude_at(dbfs), as --amplitude takes it
    std::optional<double> sqnr_db;  // as --spectrum --osr gives it; none where it gives none
    std::optional<int> overload;    // the first cycle past the integrators' bound
};

// The in-band SQNR of both orders (1 at [0], 2 at [1]) against the amplitude of an input
// of the settings' shape, offset, frequency and cycles at one oversampling ratio, and the
// largest amplitude each order follows, as a level in dBFS: below the lowest point at
// which it overloads, narrowed between it and the point below to 2^-kRefinements dB, the
// level followed whose level 2^-kRefinements dB higher overloads, the lowest such edge
// among the levels tried; full scale where no point overloads, none where the lowest
// does. Near the edge an order may follow some amplitudes above one it overloads at.
inline constexpr int kRefinements = 10;
struct AmplitudeSweep {
    std::array<std::vector<AmplitudePoint>, 2> points;
    std::array<std::optional<double>, 2> largest_followed_dbfs;
};

// The levels a sweep measures, kLowestAmplitudeDbfs to 0 dBFS.
inline constexpr std::size_t kAmplitudeLevels = 1 - kLowestAmplitudeDbfs;

// Sweeps for settings and ratios, keeping a transform for each part run at once between
// sweeps of one length.
class AmplitudeSweeper {
public:
    AmplitudeSweeper();
    ~AmplitudeSweeper();
    // settings.amplitude and settings.order are not read. A constant, which has no
    // amplitude, and a record of odd length, which has no spectrum, have no points.
    // Plans the transforms of its length first, unless plan() made them: planning is not
    // safe on two threads at once, so a sweep run beside other planning is planned first.
    AmplitudeSweep sweep(const engine::SignalSettings& settings, int osr);
    void plan(int cycles);

    // The same sweep in parts, as a front end without threads spreads it over workers of
    // its own: the points of levels first to first + count - 1 of kAmplitudeLevels, both
    // orders, on one thread; then the sweep of all the levels' points, each order's
    // largest level followed sought from them (std::invalid_argument for points that are
    // not every level of both orders, in order).
    std::array<std::vector<AmplitudePoint>, 2> sweep_levels(const engine::SignalSettings& settings, int osr,
                                                            std::size_t first, std::size_t count);
    static AmplitudeSweep finish_sweep(const engine::SignalSettings& settings,
                                       std::array<std::vector<AmplitudePoint>, 2> points);

private:
    struct Levels;
    std::optional<Levels> levels_of(const engine::SignalSettings& settings, int osr);

    std::map<std::size_t, std::vector<std::unique_ptr<spectrum::Analyser>>> transforms_;
};

}  // namespace oversampling
