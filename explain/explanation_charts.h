#pragma once

#include <QChart>
#include <QString>
#include <memory>

#include "engine/conversion_trace.h"
#include "reveal.h"

namespace explain {

// The three plots of the explanation window, each drawn from a trace only. A chart
// needs no view: it paints on any QPainter through a QGraphicsScene, offscreen too.
enum class ChartKind {
    sar_staircase,   // each step's threshold closing in on the input; the final code's interval
    delta_sigma,     // integrator, the bits as pulses, the running average and the input
    transfer_curve,  // code/2^N over inputs 0 to 1, the current input marked
};

// Series names, by which the series of a chart can be found.
inline constexpr const char* kThresholdSeries = "しきい値";
inline constexpr const char* kInputSeries = "入力";
inline constexpr const char* kFinalIntervalSeries = "最終コードの区間";
inline constexpr const char* kIntegratorSeries = "積分器";
inline constexpr const char* kBitSeries = "出力ビット";
inline constexpr const char* kAverageSeries = "平均";
inline constexpr const char* kTransferSeries = "コード/2^N";
inline constexpr const char* kInputMarkerSeries = "現在の入力";

// A chart with its series and axes but no points yet.
std::unique_ptr<QChart> make_chart(ChartKind kind);

// Puts the trace's points into a chart from make_chart, as far as the reveal goes.
// Staircase: two points per shown step, (k-1, threshold) and (k, threshold).
// Delta-sigma: integrator (0, before of cycle 1) then (n, after); bits as pulses,
// two points per cycle (n-1, bit) and (n, bit); average (n, ones/n). Past 1024
// cycles a plot has fewer pixel columns than cycles, so the cycles are cut into
// 320 runs (about one a column at the window's size) and each series keeps the
// lowest and highest (n, value) of every run: every point drawn is one of the
// stream's, and the lines span the same values.
// Transfer curve: the converter's code/2^N for inputs 0 to 1 as a staircase; with
// more than 1024 codes the steps are finer than a plot can show and the curve joins
// the corners of every 2^(N-10)-th step.
void fill_chart(QChart& chart, ChartKind kind, const engine::ConversionTrace& trace, const Reveal& reveal);

// True when the chart holds more points than a plot has pixel columns: dense
// lines draw several times faster, and look the same, without antialiasing.
bool is_dense(ChartKind kind, const engine::ConversionTrace& trace);

// The chart's title, axes and legend written in the font (the title in bold, a
// little larger), so that a plot grows with the window's zoom.
void set_chart_font(QChart& chart, const QFont& font);

// make_chart and fill_chart with everything shown.
std::unique_ptr<QChart> build_chart(ChartKind kind, const engine::ConversionTrace& trace);

// A short text alternative for a screen reader: what the series show, in words.
QString chart_summary(ChartKind kind, const engine::ConversionTrace& trace, const Reveal& reveal);

// The chart's series of the given name, or nullptr.
QAbstractSeries* find_series(const QChart& chart, const QString& name);

}  // namespace explain
