// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChart>
#include <QCoreApplication>
#include <QGraphicsSimpleTextItem>
#include <QString>
#include <memory>

#include "drawn_series.h"
#include "forms/qt/chart_style.h"
#include "language/translatable.h"
#include "oversampling/plot_series.h"
#include "oversampling/signal_analysis.h"

namespace oversampling {

// The five plots of the window 信号.
enum class PlotKind {
    waveforms,  // the input, the bits turned back by both filters, the converter's held steps
    modulator,  // the integrators and the bits as pulses, the repeating pattern marked
    spectrum,   // the bit stream's spectrum, the ideal noise transfer, the signal band
    sqnr,       // the in-band SQNR against the oversampling ratio, measured and textbook
    amplitude,  // the in-band SQNR against the amplitude, both orders, the largest each follows
};

// Series names in the program's own words, by which a plot's series can be found
// in any language; the legend shows them translated.
inline constexpr const char* kInputSeries = KELVASTO_TRANSLATABLE("signal_ui::plots", "入力");
inline constexpr const char* kAverageSeries = KELVASTO_TRANSLATABLE("signal_ui::plots", "移動平均");
inline constexpr const char* kSinc2Series = KELVASTO_TRANSLATABLE("signal_ui::plots", "sinc² 間引きフィルタ");
inline constexpr const char* kDecimatedSeries =
    KELVASTO_TRANSLATABLE("signal_ui::plots", "間引いた出力 (OSR クロックごと)");
inline constexpr const char* kSarSeries = KELVASTO_TRANSLATABLE("signal_ui::plots", "逐次比較 (保持)");
inline constexpr const char* kIntegrator1Series = KELVASTO_TRANSLATABLE("signal_ui::plots", "積分器 1");
inline constexpr const char* kIntegrator2Series = KELVASTO_TRANSLATABLE("signal_ui::plots", "積分器 2");
inline constexpr const char* kBitSeries = KELVASTO_TRANSLATABLE("signal_ui::plots", "出力ビット");
inline constexpr const char* kPeriodSeries = KELVASTO_TRANSLATABLE("signal_ui::plots", "繰り返しの始まり");
inline constexpr const char* kOverloadSeries = KELVASTO_TRANSLATABLE("signal_ui::plots", "過負荷の始まり");
inline constexpr const char* kLevelSeries = KELVASTO_TRANSLATABLE("signal_ui::plots", "ビット列のスペクトル");
inline constexpr const char* kIdealSeries = KELVASTO_TRANSLATABLE("signal_ui::plots", "理想の雑音伝達");
inline constexpr const char* kBandSeries = KELVASTO_TRANSLATABLE("signal_ui::plots", "信号帯域");
inline constexpr const char* kMeasured1Series = KELVASTO_TRANSLATABLE("signal_ui::plots", "測定 1 次");
inline constexpr const char* kMeasured2Series = KELVASTO_TRANSLATABLE("signal_ui::plots", "測定 2 次");
inline constexpr const char* kTextbook1Series = KELVASTO_TRANSLATABLE("signal_ui::plots", "教科書 1 次");
inline constexpr const char* kTextbook2Series = KELVASTO_TRANSLATABLE("signal_ui::plots", "教科書 2 次");
inline constexpr const char* kFollowed1Series =
    KELVASTO_TRANSLATABLE("signal_ui::plots", "1 次が追従する最大振幅");
inline constexpr const char* kFollowed2Series =
    KELVASTO_TRANSLATABLE("signal_ui::plots", "2 次が追従する最大振幅");
inline constexpr const char* kSarLineSeries = KELVASTO_TRANSLATABLE("signal_ui::plots", "逐次比較");

// A plot with its series and axes but no points.
std::unique_ptr<QChart> make_plot(PlotKind kind);

// Puts the analysis' lines (plot_series.h) into a plot from make_plot. The spectrum's
// bins are taken in runs of a pixel column's width of the plot's area: fill it again
// when its area's width changes.
void fill_plot(QChart& chart, PlotKind kind, const SignalAnalysis& analysis, CycleWindow window);

// The plot in words, for a screen reader: what it shows and its chief numbers.
QString plot_summary(PlotKind kind, const SignalAnalysis& analysis, CycleWindow window);

// The plot's title, axes and legend in the font (the title bold), for the zoom.
void set_plot_font(QChart& chart, const QFont& font);

// The spectrum's note of the in-band SQNR beside the signal band; nullptr on the other plots.
QGraphicsSimpleTextItem* band_note(const QChart& chart);

// The plot's series of that name (one of the names above, untranslated), or nullptr.
// The plots' lines and markers are drawn apart from their series, which hold no
// points: find_drawn() gives what draws them.
using forms::find_series;
DrawnSeries* find_drawn(const QChart& chart, const QString& name);

}  // namespace oversampling
