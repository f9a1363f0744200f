// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChart>
#include <QLineSeries>
#include <QSize>
#include <QString>
#include <memory>

#include "engine/conversion_trace.h"
#include "explain/message.h"
#include "forms/qt/chart_style.h"
#include "reveal.h"

namespace explain::qt {

// The three plots of the explanation window, each drawn from a trace only. A chart
// needs no view: it paints on any QPainter through a QGraphicsScene, offscreen too.
enum class ChartKind {
    sar_staircase,   // each step's threshold closing in on the input; the final code's interval
    delta_sigma,     // integrator, the bits as pulses, the running average and the input
    transfer_curve,  // the code over the inputs around the current one, marked, and the error
};

// The smallest size of a chart at the application's font size, at which every
// title and tick label fits; it grows with the font.
QSize smallest_chart_size(ChartKind kind);

// Series keys, by which the series of a chart can be found; each is shown in the
// legend in the language the application speaks.
inline constexpr const char* kThresholdSeries = KELVASTO_TRANSLATABLE("explain::charts", "しきい値");
inline constexpr const char* kInputSeries = KELVASTO_TRANSLATABLE("explain::charts", "入力");
inline constexpr const char* kFinalIntervalSeries =
    KELVASTO_TRANSLATABLE("explain::charts", "最終コードの区間");
inline constexpr const char* kIntegratorSeries = KELVASTO_TRANSLATABLE("explain::charts", "積分器");
inline constexpr const char* kBitSeries = KELVASTO_TRANSLATABLE("explain::charts", "出力ビット");
inline constexpr const char* kAverageSeries = KELVASTO_TRANSLATABLE("explain::charts", "平均");
inline constexpr const char* kTransferSeries = KELVASTO_TRANSLATABLE("explain::charts", "出力コード");
inline constexpr const char* kInputMarkerSeries = KELVASTO_TRANSLATABLE("explain::charts", "現在の入力");
inline constexpr const char* kErrorSeries = KELVASTO_TRANSLATABLE("explain::charts", "量子化誤差");
inline constexpr const char* kInputErrorSeries = KELVASTO_TRANSLATABLE("explain::charts", "現在の入力の誤差");

// A chart with its series and axes but no points yet. The staircase and the
// transfer curve each hold a second chart (inner_chart in inner_chart.h): under
// the staircase its last steps zoomed, under the transfer curve its error.
std::unique_ptr<QChart> make_chart(ChartKind kind);

// Puts the trace's points into a chart from make_chart, as far as the reveal goes.
// Staircase: two points per shown step, (k-1, threshold) and (k, threshold); its
// zoom the last explain::kZoomedSteps shown steps in codes, (k-1, trial code)
// and (k, trial code), on the codes left before them (explain::step_zoom).
// Delta-sigma: the cycles of show_cycles from first_shown_cycle.
// Transfer curve: in LSB, the converter's code for the inputs of the codes around
// the final code (explain::transfer_window) as a staircase, (c, code of c) and
// (c + 1, code of c); under it the error (code of c)/2^N − input in LSB at the same
// inputs, and the current input's error.
void fill_chart(QChart& chart, ChartKind kind, const engine::ConversionTrace& trace, const Reveal& reveal);

// The delta-sigma chart's window of cycles after cycle first_cycle
// (explain::cycle_window): integrator (first, before of the next cycle) then
// (n, after); bits as pulses, (n-1, bit) and (n, bit); average (n, ones/n). The
// height spans every shown cycle, so that moving the window keeps the scale.
void show_cycles(QChart& chart, const engine::ConversionTrace& trace, const Reveal& reveal, int first_cycle);
// The window fill_chart shows: the stream's start once it is all shown, else the
// window ending at the last shown cycle.
int first_shown_cycle(const engine::ConversionTrace& trace, const Reveal& reveal);

// The chart's title, axes and legend written in the font (the title in bold, a
// little larger), its inner chart's too, so that a plot grows with the window's zoom.
void set_chart_font(QChart& chart, const QFont& font);

// make_chart and fill_chart with everything shown.
std::unique_ptr<QChart> build_chart(ChartKind kind, const engine::ConversionTrace& trace);

// A short text alternative for a screen reader: what the series show, in words.
QString chart_summary(ChartKind kind, const engine::ConversionTrace& trace, const Reveal& reveal);

// Gives the series its key, which find_series finds, and the key's words in the
// spoken language as the name the legend shows.
void set_series_key(QAbstractSeries& series, const char* key);
// forms::add_line with the line keyed so.
QLineSeries* add_keyed_line(QChart& chart, const char* key, const QColor& colour,
                            Qt::PenStyle style = Qt::SolidLine);

// The chart's series of the given key, or nullptr.
using forms::find_series;

}  // namespace explain::qt
