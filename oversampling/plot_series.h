// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <vector>

#include "signal_analysis.h"

namespace oversampling {

// The cycles the time plots show: from first (0-based) for count cycles.
struct CycleWindow {
    int first = 0;
    int count = 256;
};

// The time plots' first view of a record: past the filters' start-up (the moving
// average is whole from cycle L, the sinc² from cycle 2L'-1), then one whole period of
// the input's lowest frequency, rounded up to a step of the view's length, at most
// most_shown cycles; a constant has no period and shows kConstantView. The view ends
// inside the record.
inline constexpr int kViewStep = 64;
inline constexpr int kConstantView = 256;
CycleWindow opening_window(const engine::SignalSettings& settings, int most_shown);

// A point of a plotted line, in the axes' values.
struct PlotPoint {
    double x = 0;
    double y = 0;
};
using PlotLine = std::vector<PlotPoint>;

// Every plot's lines as plain data, the numbers a front end draws. The time plots
// hold every shown cycle: the input, filters and integrators one point a cycle (n,
// value) for cycles n = first + 1 … first + count, the bits and the held steps as
// steps, (n - 1, v) and (n, v), a run of equal values one level of two points.

// Both time plots mark the cycle their overload begins (engine::Overload) with a
// vertical line across the plot, when the window shows it.

// 入力と復元: the input, the bits turned back by both filters, the sinc² output taken
// every OSR clocks (a point at each cycle the decimation takes, Decimation), the
// converter's held code/2^N; low and high span the values, 0 to 1 at least.
struct WaveformLines {
    PlotLine input, average, sinc2, decimated, sar, overload;
    double low = 0, high = 1;
};
WaveformLines waveform_lines(const SignalAnalysis& analysis, CycleWindow window);

// 変調器: both integrators after each cycle (the second at order 2), the bits, and a
// marker above each start of the repeating pattern; low and high span the
// integrators, 0 to 1 at least.
struct ModulatorLines {
    PlotLine integrator_1, integrator_2, bits, repeats, overload;
    double low = 0, high = 1;
};
ModulatorLines modulator_lines(const SignalAnalysis& analysis, CycleWindow window);

// スペクトル: bins 1 up to the highest in `runs` runs of equal width on a logarithmic
// frequency axis, each at its mean frequency with its mean power in dBFS (a run of
// one bin is that bin), and the ideal noise, unfitted (spectrum::ideal_noise_dbfs).
// Empty with no bins beyond the mean's; lowest is the lowest level, at most 0.
struct SpectrumLines {
    PlotLine levels, ideal;
    double lowest = 0;
    double lowest_frequency = 0;  // bin 1's
    double band_edge = 0;         // the signal band's upper edge, as a frequency; 0 below bin 1
};
SpectrumLines spectrum_lines(const SignalAnalysis& analysis, int runs);

// SQNR と OSR: the measured in-band SQNR of each order, the textbook lines and the
// successive-approximation converter's level, from kLeastOsr to kMostOsr; low and
// high span them, 0 to 20 dB at least.
struct SqnrLines {
    std::array<PlotLine, 2> measured, textbook;
    PlotLine successive_approximation;
    double low = 0, high = 20;
};
SqnrLines sqnr_lines(const SignalAnalysis& analysis);

// SQNR と振幅: each order's in-band SQNR against the amplitude in dBFS, the points that
// have one, and a vertical line at the largest amplitude each order follows; low and
// high span the points, 0 to 20 dB at least.
struct AmplitudeLines {
    std::array<PlotLine, 2> measured, followed;
    double low = 0, high = 20;
};
AmplitudeLines amplitude_lines(const SignalAnalysis& analysis);
// An amplitude in dBFS: 20 log10(A / 0.5).
double amplitude_dbfs(double amplitude);

}  // namespace oversampling
