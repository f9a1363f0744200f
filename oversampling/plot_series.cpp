// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot_series.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/bit_filters.h"
#include "spectrum/noise_shaping.h"

namespace oversampling {

namespace {

// The ideal noise transfer is drawn through this many spaces, evenly on the log axis.
constexpr int kIdealPoints = 96;
// The lowest level drawn: below it a bin holds no power worth showing.
constexpr double kLowestDrawnDbfs = -200.0;

// A value held from one cycle's edge to the next, on a line of steps. A run of equal
// values is one level, two points: a plot outlines a line point by point on each new
// input. Edges are whole cycles and the values codes/2^N or bits, so equal is exact.
void append_step(PlotLine& steps, double from, double to, double value) {
    if (steps.size() >= 2 && steps.back().x == from && steps.back().y == value &&
        steps[steps.size() - 2].y == value) {
        steps.back().x = to;
        return;
    }
    steps.push_back({from, value});
    steps.push_back({to, value});
}

// A vertical line at the cycle the overload begins, across the values drawn, if the
// window shows that cycle.
PlotLine overload_mark(const engine::SignalTrace& t, CycleWindow w, double low, double high) {
    if (!t.overload || t.overload->first_cycle <= w.first || t.overload->first_cycle > w.first + w.count)
        return {};
    const double x = t.overload->first_cycle;
    return {{x, low}, {x, high}};
}

}  // namespace

CycleWindow opening_window(const engine::SignalSettings& settings, int most_shown) {
    const int start_up = std::max(settings.filter_length - 1, 2 * (settings.sinc2_length - 1));
    const std::size_t bin = settings.lowest_bin();
    int count = kConstantView;
    if (bin > 0) {
        const auto period =
            static_cast<int>(std::ceil(static_cast<double>(settings.cycles) / static_cast<double>(bin)));
        count = (period + kViewStep - 1) / kViewStep * kViewStep;
    }
    count = std::min({count, most_shown, settings.cycles});
    return {std::clamp(start_up, 0, settings.cycles - count), count};
}

WaveformLines waveform_lines(const SignalAnalysis& a, CycleWindow w) {
    const engine::SignalTrace& t = a.trace;
    // The shown cycles' filters and held steps made here from the stream and the input:
    // the whole records may still be being made beside.
    const auto first = static_cast<std::size_t>(w.first);
    const auto count = static_cast<std::size_t>(w.count);
    std::vector<double> held(count), averages(count), sinc2s(count);
    held_steps(t.samples, a.choice.sar_bits, first, held);
    engine::moving_average(t.bits, t.settings.filter_length, first, averages);
    engine::sinc2_filter(t.bits, t.settings.sinc2_length, first, sinc2s);
    WaveformLines lines;
    lines.input.reserve(count);
    lines.average.reserve(averages.size());
    lines.sinc2.reserve(averages.size());
    for (std::size_t i = 0; i < count; ++i) {
        const double n = static_cast<double>(first + i);
        lines.input.push_back({n + 1.0, t.samples[first + i]});
        if (!std::isnan(held[i])) append_step(lines.sar, n, n + 1.0, held[i]);
        lines.average.push_back({n + 1.0, averages[i]});
        lines.sinc2.push_back({n + 1.0, sinc2s[i]});
        if (decimated_at(first + i, a.choice.osr)) lines.decimated.push_back({n + 1.0, sinc2s[i]});
    }
    lines.low = std::min({0.0, static_cast<double>(t.lowest)});
    lines.high = std::max({1.0, static_cast<double>(t.highest)});
    lines.overload = overload_mark(t, w, lines.low - 0.05, lines.high + 0.05);
    return lines;
}

ModulatorLines modulator_lines(const SignalAnalysis& a, CycleWindow w) {
    const engine::SignalTrace& t = a.trace;
    ModulatorLines lines;
    for (int n = w.first; n < w.first + w.count; ++n) {
        const auto i = static_cast<std::size_t>(n);
        const std::array<float, 2>& after = t.integrators[i];
        const double bit = t.bits[i];
        lines.integrator_1.push_back({n + 1.0, after[0]});
        if (t.settings.order == 2) lines.integrator_2.push_back({n + 1.0, after[1]});
        append_step(lines.bits, n, n + 1.0, bit);
        for (float v : {after[0], t.settings.order == 2 ? after[1] : 0.0f}) {
            lines.low = std::min(lines.low, static_cast<double>(v));
            lines.high = std::max(lines.high, static_cast<double>(v));
        }
    }
    if (a.period) {
        // Each repeat of the pattern starts a period after the last.
        const auto period = static_cast<int>(a.period->period);
        const auto from = static_cast<int>(a.period->first_cycle);
        int start = from + std::max(0, (w.first - from + period - 1) / period) * period;
        for (; start < w.first + w.count; start += period) lines.repeats.push_back({start + 0.5, 1.15});
    }
    lines.overload = overload_mark(t, w, lines.low - 0.1, std::max(lines.high, 1.2) + 0.1);
    return lines;
}

SpectrumLines spectrum_lines(const SignalAnalysis& a, int runs) {
    const spectrum::Spectrum& s = a.spectrum;
    SpectrumLines lines;
    if (s.bins() <= 1) return lines;
    const std::size_t last = s.bins() - 1;
    const double length = 2.0 * static_cast<double>(last);
    const int order = a.choice.signal.order;
    const double top_run = std::log(static_cast<double>(last));
    const auto run_of = [&](std::size_t bin) {
        return static_cast<int>(std::log(static_cast<double>(bin)) / top_run * runs);
    };
    // Bins 1 to last in runs of equal width on the log axis: a run ends where the next
    // starts. The next run's first bin is guessed from its edge and settled by run_of,
    // a few logarithms a run rather than one a bin.
    std::size_t k = 1;
    while (k <= last) {
        const int run = run_of(k);
        const double next_edge = std::exp((run + 1) * top_run / runs);
        std::size_t end = std::clamp(static_cast<std::size_t>(std::ceil(next_edge)), k + 1, last + 1);
        while (end > k + 1 && run_of(end - 1) != run) --end;
        while (end <= last && run_of(end) == run) ++end;
        double power = 0.0, bins = 0.0;
        for (std::size_t j = k; j < end; ++j) {
            power += s.power[j];
            bins += static_cast<double>(j);
        }
        const double count = static_cast<double>(end - k);
        const double frequency = bins / count / length;
        const double level =
            std::max(10.0 * std::log10(std::max(power / count, spectrum::kFloorPower)), kLowestDrawnDbfs);
        lines.lowest = std::min(lines.lowest, level);
        lines.levels.push_back({frequency, level});
        k = end;
    }
    // The ideal curve is smooth on the log axis: a point every few columns draws it.
    lines.ideal.reserve(kIdealPoints + 1);
    for (int i = 0; i <= kIdealPoints; ++i) {
        const double frequency = std::exp(std::log(1.0 / length) * (1.0 - i / double(kIdealPoints)) +
                                          std::log(0.5) * (i / double(kIdealPoints)));
        lines.ideal.push_back({frequency, spectrum::ideal_noise_dbfs(order, frequency, 2 * last)});
    }
    lines.lowest_frequency = 1.0 / length;
    lines.band_edge = static_cast<double>(spectrum::band_edge_bin(last * 2, a.choice.osr)) / length;
    return lines;
}

SqnrLines sqnr_lines(const SignalAnalysis& a) {
    const double amplitude = a.choice.signal.amplitude;
    SqnrLines lines;
    const auto take = [&](double v) {
        lines.low = std::min(lines.low, v);
        lines.high = std::max(lines.high, v);
    };
    for (int order : {1, 2}) {
        const auto i = static_cast<std::size_t>(order - 1);
        for (const OsrPoint& p : a.measured[i]) {
            lines.measured[i].push_back({static_cast<double>(p.osr), p.sqnr_db});
            take(p.sqnr_db);
        }
        // At amplitude 0 the lines have no value, and are left out.
        for (int osr = kLeastOsr; osr <= kMostOsr; osr *= 2) {
            const double v = spectrum::textbook_sqnr_db(order, osr, amplitude);
            if (!std::isfinite(v)) continue;
            lines.textbook[i].push_back({static_cast<double>(osr), v});
            take(v);
        }
    }
    const double sar = spectrum::successive_approximation_sqnr_db(a.choice.sar_bits, amplitude);
    if (std::isfinite(sar)) {
        take(sar);
        lines.successive_approximation = {{double(kLeastOsr), sar}, {double(kMostOsr), sar}};
    }
    return lines;
}

double amplitude_dbfs(double amplitude) { return 20.0 * std::log10(amplitude / kFullScaleAmplitude); }

AmplitudeLines amplitude_lines(const SignalAnalysis& a) {
    AmplitudeLines lines;
    for (std::size_t i : {0U, 1U}) {
        for (const AmplitudePoint& p : a.amplitudes.points[i]) {
            if (!p.sqnr_db) continue;
            lines.measured[i].push_back({static_cast<double>(p.dbfs), *p.sqnr_db});
            lines.low = std::min(lines.low, *p.sqnr_db);
            lines.high = std::max(lines.high, *p.sqnr_db);
        }
    }
    const double low = std::floor(lines.low / 20.0) * 20.0, high = std::ceil(lines.high / 20.0) * 20.0;
    for (std::size_t i : {0U, 1U}) {
        if (const auto level = a.amplitudes.largest_followed_dbfs[i]; level && !lines.measured[i].empty()) {
            const double x = *level;
            lines.followed[i] = {{x, low}, {x, high}};
        }
    }
    lines.low = low;
    lines.high = high;
    return lines;
}

}  // namespace oversampling
