// SPDX-License-Identifier: GPL-3.0-or-later
#include "signal_plots.h"

#include <QAreaSeries>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "drawn_series.h"
#include "explain/qt/message_text.h"
#include "forms/qt/axis_ticks.h"
#include "forms/qt/chart_style.h"
#include "oversampling/signal_sentences.h"
#include "spectrum/noise_shaping.h"

namespace oversampling {

namespace {

struct PlotWords {
    Q_DECLARE_TR_FUNCTIONS(signal_ui::plots)
};

using forms::okabe_ito::kBlack;
using forms::okabe_ito::kBlue;
using forms::okabe_ito::kGreen;
using forms::okabe_ito::kSkyBlue;
using forms::okabe_ito::kVermillion;
using forms::okabe_ito::kYellow;

// Runs of bins on the logarithmic axis: one a pixel column of the plot's area, within
// these bounds (the least for a plot not yet laid out).
constexpr int kLeastSpectrumRuns = 64;
constexpr int kMostSpectrumRuns = 2400;
// An axis set to round steps: at most this many spaces between its ticks, each at
// least as wide as the plot's least step.
constexpr double kMostTicks = 6.0;
constexpr double kLeastSignalStep = 0.1;
constexpr double kLeastModulatorStep = 0.5;
// The level axis ends on a whole step of this many dB below the lowest level, and may
// stay this many steps lower.
constexpr double kLevelStep = 20.0;
// The level axis' upper end, in dBFS: a full-scale tone stands just under it.
constexpr double kLevelTop = 10.0;
constexpr double kSpareLevelSteps = 1.0;
// The SQNR axis ends on, and is labelled at, whole steps of this many dB.
constexpr double kSqnrStep = 20.0;

// Known by its name in the program's own words, shown in the run's language.
void name_series(QAbstractSeries& series, const char* name) {
    series.setObjectName(QString::fromUtf8(name));
    series.setName(PlotWords::tr(name));
}

QLineSeries* add_line(QChart& chart, const char* name, const QColor& colour, Qt::PenStyle style,
                      double width) {
    QLineSeries* series = forms::add_line(chart, name, colour, style, width);
    name_series(*series, name);
    return series;
}

QScatterSeries* add_points(QChart& chart, const char* name, const QColor& colour,
                           QScatterSeries::MarkerShape shape) {
    auto* series = new QScatterSeries(&chart);
    name_series(*series, name);
    series->setColor(colour);
    series->setMarkerShape(shape);
    series->setMarkerSize(9.0);
    chart.addSeries(series);
    return series;
}

void attach_axes(QChart& chart, QAbstractAxis* x, QAbstractAxis* y, const QString& x_title,
                 const QString& y_title) {
    x->setTitleText(x_title);
    y->setTitleText(y_title);
    forms::attach_axes(chart, x, y);
}

template <class Series>
Series* series_named(const QChart& chart, const char* name) {
    return static_cast<Series*>(find_series(chart, QString::fromUtf8(name)));
}

DrawnSeries* drawn_named(const QChart& chart, const char* name) {
    return find_drawn(chart, QString::fromUtf8(name));
}

// Each line and each set of markers of the plot drawn by a DrawnSeries, its series kept
// for the legend: they change at every new input.
void draw_series_apart(QChart& chart) {
    for (QAbstractSeries* series : chart.series()) {
        if (auto* points = qobject_cast<QXYSeries*>(series)) new DrawnSeries(chart, *points);
    }
}

// A plot's new series points and axis ranges put in so that each series is stroked once:
// Qt Charts strokes a series again on each refill of it and every series on each change
// of an axis' range. So a series is refilled only where its points differ, and the series
// about to change are emptied first only when an axis is about to move; apply() puts the
// new points in. A DrawnSeries takes its points at once: it is placed when drawn.
class Refill {
public:
    void set(QXYSeries* series, QList<QPointF> points) {
        if (series->points() == points) return;
        pending_.push_back({series, std::move(points)});
    }
    // For a QValueAxis or a QLogValueAxis.
    template <class Axis>
    void set_range(Axis& axis, double min, double max) {
        if (axis.min() == min && axis.max() == max) return;
        for (auto& [series, points] : pending_) {
            if (series->count() > 0) series->clear();
        }
        axis.setRange(min, max);
    }
    void apply() {
        for (auto& [series, points] : pending_) series->replace(points);
        pending_.clear();
    }

private:
    std::vector<std::pair<QXYSeries*, QList<QPointF>>> pending_;
};

// The spectrum's in-band SQNR, written beside the signal band. A text of its own: a
// change of the plot's title would lay the whole plot out again at every new input.
constexpr const char* kBandNoteKey = "band-sqnr";
// Room between the band's edge and its note, and above the note, in pixels.
constexpr double kNoteGap = 4.0;

// Beside the band's upper edge at the top of the plot area; where neither side is wide
// enough for it (a large zoom on a small plot), written smaller on the roomier one.
void place_band_note(QChart& chart) {
    QGraphicsSimpleTextItem* note = band_note(chart);
    auto* band = static_cast<QAreaSeries*>(find_series(chart, QString::fromUtf8(kBandSeries)));
    if (note == nullptr || band == nullptr || band->upperSeries()->count() < 2) return;
    const QRectF area = chart.plotArea();
    const double edge = chart.mapToPosition(band->upperSeries()->at(1), band).x();
    const double right = area.right() - edge - 2 * kNoteGap;
    const double left = edge - area.left() - 2 * kNoteGap;
    const double width = note->boundingRect().width();
    // Outside the band where it fits, then inside it, then on the roomier side.
    const bool on_right = width <= right || (width > left && right >= left);
    const double room = on_right ? right : left;
    const double scale = width > room && width > 0 ? std::max(room, 0.0) / width : 1.0;
    note->setScale(scale);
    note->setPos(on_right ? edge + kNoteGap : edge - kNoteGap - width * scale, area.top() + kNoteGap);
}

QValueAxis* value_axis(const QChart& chart, Qt::Orientation orientation) {
    return static_cast<QValueAxis*>(chart.axes(orientation).front());
}

QList<QPointF> points_of(const PlotLine& line) {
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(line.size()));
    for (const PlotPoint& p : line) points.append({p.x, p.y});
    return points;
}

// The range out to whole ticks of a round step, labelled at each. An axis that moves
// strokes every line again, so the range stays while it holds the values and they fill
// at least half of it: a small change of the input leaves the axis where it was.
void set_round_range(Refill& refill, QValueAxis& axis, double low, double high, double least_step) {
    const bool round = axis.tickType() == QValueAxis::TicksDynamic;
    const double span = axis.max() - axis.min();
    if (round && axis.min() <= low && high <= axis.max() && 2.0 * (high - low) >= span) return;
    double step = least_step;
    const auto ticks = [&] { return std::ceil(high / step) - std::floor(low / step); };
    while (ticks() > kMostTicks) step = forms::round_step(step * 1.5);
    forms::set_round_ticks(axis, step);
    refill.set_range(axis, std::floor(low / step) * step, std::ceil(high / step) * step);
}

// The window's cycles, labelled in whole cycles at round steps: near this many of them.
constexpr double kCycleTicks = 7.0;

void set_cycle_range(Refill& refill, QValueAxis& axis, CycleWindow w) {
    forms::set_round_ticks(axis, std::max(1.0, forms::round_step(w.count / kCycleTicks)));
    refill.set_range(axis, w.first, w.first + w.count);
}

void fill_signals(QChart& chart, const SignalAnalysis& a, CycleWindow w) {
    const WaveformLines lines = waveform_lines(a, w);
    Refill refill;
    drawn_named(chart, kInputSeries)->set_points(points_of(lines.input));
    drawn_named(chart, kAverageSeries)->set_points(points_of(lines.average));
    drawn_named(chart, kSinc2Series)->set_points(points_of(lines.sinc2));
    drawn_named(chart, kDecimatedSeries)->set_points(points_of(lines.decimated));
    drawn_named(chart, kSarSeries)->set_points(points_of(lines.sar));
    drawn_named(chart, kOverloadSeries)->set_points(points_of(lines.overload));
    set_cycle_range(refill, *value_axis(chart, Qt::Horizontal), w);
    set_round_range(refill, *value_axis(chart, Qt::Vertical), lines.low - 0.05, lines.high + 0.05,
                    kLeastSignalStep);
    refill.apply();
}

void fill_modulator(QChart& chart, const SignalAnalysis& a, CycleWindow w) {
    const ModulatorLines lines = modulator_lines(a, w);
    Refill refill;
    drawn_named(chart, kIntegrator1Series)->set_points(points_of(lines.integrator_1));
    drawn_named(chart, kIntegrator2Series)->set_points(points_of(lines.integrator_2));
    drawn_named(chart, kBitSeries)->set_points(points_of(lines.bits));
    drawn_named(chart, kPeriodSeries)->set_points(points_of(lines.repeats));
    drawn_named(chart, kOverloadSeries)->set_points(points_of(lines.overload));
    set_cycle_range(refill, *value_axis(chart, Qt::Horizontal), w);
    set_round_range(refill, *value_axis(chart, Qt::Vertical), lines.low - 0.1,
                    std::max(lines.high, 1.2) + 0.1, kLeastModulatorStep);
    refill.apply();
}

// The level axis' lower end. It stays while it holds the levels with at most
// kSpareLevelSteps to spare, as a new input mostly moves the lowest run a little: an
// axis that moves strokes every line again and lays its labels out anew.
double level_floor(const QValueAxis& axis, double lowest) {
    const double needed = std::floor(lowest / kLevelStep) * kLevelStep;
    const double kept = axis.min();
    return kept <= needed && needed - kept <= kSpareLevelSteps * kLevelStep ? kept : needed;
}

// The level axis' step: kLevelStep, or a rounder one where the plot is too low for its
// labels two lines apart, since Qt Charts writes crowded labels as "...".
double level_step(const QChart& chart, const QValueAxis& axis, double bottom) {
    const double label = QFontMetricsF(axis.labelsFont()).height();
    const double most = std::max(3.0, std::floor(chart.plotArea().height() / (2.0 * label)));
    double step = kLevelStep;
    while ((kLevelTop - bottom) / step > most) step = forms::round_step(step * 1.5);
    return step;
}

void fill_spectrum(QChart& chart, const SignalAnalysis& a) {
    const int runs = std::clamp(static_cast<int>(std::ceil(chart.plotArea().width())), kLeastSpectrumRuns,
                                kMostSpectrumRuns);
    const SpectrumLines lines = spectrum_lines(a, runs);
    const QList<QPointF> levels = points_of(lines.levels), ideal = points_of(lines.ideal);
    QList<QPointF> band_top, band_bottom;
    std::optional<std::pair<double, double>> x_range, y_range;
    if (!lines.levels.empty()) {
        QValueAxis& level = *value_axis(chart, Qt::Vertical);
        const double bottom = level_floor(level, lines.lowest);
        if (const double step = level_step(chart, level, bottom); step != level.tickInterval())
            forms::set_round_ticks(level, step);
        // A band narrower than the first bin is not drawn: a log axis has no place for 0.
        if (lines.band_edge > 0.0) {
            for (double f : {lines.lowest_frequency, lines.band_edge}) {
                band_top.append({f, kLevelTop});
                band_bottom.append({f, bottom});
            }
        }
        x_range = {lines.lowest_frequency, 0.5};
        y_range = {bottom, kLevelTop};
    }
    Refill refill;
    drawn_named(chart, kLevelSeries)->set_points(levels);
    drawn_named(chart, kIdealSeries)->set_points(ideal);
    auto* band = series_named<QAreaSeries>(chart, kBandSeries);
    refill.set(band->upperSeries(), band_top);
    refill.set(band->lowerSeries(), band_bottom);
    if (x_range)
        refill.set_range(*static_cast<QLogValueAxis*>(chart.axes(Qt::Horizontal).front()), x_range->first,
                         x_range->second);
    if (y_range) refill.set_range(*value_axis(chart, Qt::Vertical), y_range->first, y_range->second);
    refill.apply();
    QGraphicsSimpleTextItem* note = band_note(chart);
    note->setVisible(a.sqnr_db.has_value());
    if (a.sqnr_db) {
        // The decimated samples' SQNR on a line of its own: the note stays as wide as before.
        QString text = PlotWords::tr("OSR %1 の帯域内 SQNR %2 dB")
                           .arg(a.choice.osr)
                           .arg(QString::number(*a.sqnr_db, 'f', 1));
        if (a.decimation.sqnr_db)
            text += QLatin1Char('\n') + PlotWords::tr("間引いた出力の SQNR %1 dB")
                                            .arg(QString::number(*a.decimation.sqnr_db, 'f', 1));
        note->setText(text);
        place_band_note(chart);
    }
}

void fill_sqnr(QChart& chart, const SignalAnalysis& a) {
    const SqnrLines lines = sqnr_lines(a);
    const char* measured_names[] = {kMeasured1Series, kMeasured2Series};
    const char* textbook_names[] = {kTextbook1Series, kTextbook2Series};
    Refill refill;
    for (std::size_t i : {0U, 1U}) {
        drawn_named(chart, measured_names[i])->set_points(points_of(lines.measured[i]));
        drawn_named(chart, textbook_names[i])->set_points(points_of(lines.textbook[i]));
    }
    drawn_named(chart, kSarLineSeries)->set_points(points_of(lines.successive_approximation));
    refill.set_range(*value_axis(chart, Qt::Vertical), std::floor(lines.low / kSqnrStep) * kSqnrStep,
                     std::ceil(lines.high / kSqnrStep) * kSqnrStep);
    refill.apply();
}

void fill_amplitude(QChart& chart, const SignalAnalysis& a) {
    const AmplitudeLines lines = amplitude_lines(a);
    const char* measured_names[] = {kMeasured1Series, kMeasured2Series};
    const char* followed_names[] = {kFollowed1Series, kFollowed2Series};
    Refill refill;
    for (std::size_t i : {0U, 1U}) {
        drawn_named(chart, measured_names[i])->set_points(points_of(lines.measured[i]));
        drawn_named(chart, followed_names[i])->set_points(points_of(lines.followed[i]));
    }
    refill.set_range(*value_axis(chart, Qt::Vertical), lines.low, lines.high);
    refill.apply();
}

QString number(double value, int decimals = 1) { return QString::number(value, 'f', decimals); }

// The modulator's order as an adjective: 「1 次」, "first-order".
QString order_text(int order) { return explain::qt::message_text(order_name(order)); }

}  // namespace

std::unique_ptr<QChart> make_plot(PlotKind kind) {
    auto chart = std::make_unique<QChart>();
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));
    QChart& c = *chart;
    switch (kind) {
        case PlotKind::waveforms:
            c.setTitle(PlotWords::tr("入力とビット列から戻した信号"));
            add_line(c, kInputSeries, kVermillion, Qt::DashLine, 2.0);
            add_line(c, kAverageSeries, kBlue, Qt::SolidLine, 1.5);
            add_line(c, kSinc2Series, kGreen, Qt::DashDotLine, 2.0);
            add_points(c, kDecimatedSeries, kGreen, QScatterSeries::MarkerShapeCircle);
            add_line(c, kSarSeries, kBlack, Qt::DotLine, 2.0);
            add_line(c, kOverloadSeries, kVermillion, Qt::SolidLine, 2.5);
            attach_axes(c, new QValueAxis(&c), new QValueAxis(&c), PlotWords::tr("サイクル"),
                        PlotWords::tr("値 (フルスケール 1)"));
            draw_series_apart(c);
            break;
        case PlotKind::modulator:
            c.setTitle(PlotWords::tr("積分器と出力ビット"));
            add_line(c, kIntegrator1Series, kBlue, Qt::SolidLine, 1.5);
            add_line(c, kIntegrator2Series, kSkyBlue, Qt::DashLine, 1.5);
            add_line(c, kBitSeries, kBlack, Qt::SolidLine, 1.0);
            add_points(c, kPeriodSeries, kVermillion, QScatterSeries::MarkerShapeTriangle);
            add_line(c, kOverloadSeries, kVermillion, Qt::SolidLine, 2.5);
            attach_axes(c, new QValueAxis(&c), new QValueAxis(&c), PlotWords::tr("サイクル"),
                        PlotWords::tr("値"));
            draw_series_apart(c);
            break;
        case PlotKind::spectrum: {
            c.setTitle(PlotWords::tr("ビット列のスペクトル"));
            auto* band = new QAreaSeries(new QLineSeries(&c), new QLineSeries(&c));
            name_series(*band, kBandSeries);
            QColor fill = kYellow;
            fill.setAlpha(110);
            band->setBrush(fill);
            auto* note = new QGraphicsSimpleTextItem(&c);
            note->setData(0, QString::fromUtf8(kBandNoteKey));
            note->setBrush(kBlack);
            note->setZValue(c.zValue() + 100);
            // The plot area moves as the plot is laid out: the note follows it.
            QObject::connect(&c, &QChart::plotAreaChanged, &c, [&c] { place_band_note(c); });
            band->setPen(QPen(Qt::NoPen));
            c.addSeries(band);
            add_line(c, kLevelSeries, kBlue, Qt::SolidLine, 1.0);
            add_line(c, kIdealSeries, kVermillion, Qt::DashLine, 2.0);
            auto* x = new QLogValueAxis(&c);
            x->setBase(10.0);
            x->setMinorTickCount(8);
            auto* level = new QValueAxis(&c);
            forms::set_round_ticks(*level, kLevelStep);
            attach_axes(c, x, level, PlotWords::tr("周波数 (クロックに対する比)"),
                        PlotWords::tr("レベル (dBFS)"));
            forms::label_decades(c, *x);
            draw_series_apart(c);
            break;
        }
        case PlotKind::sqnr: {
            c.setTitle(PlotWords::tr("帯域内 SQNR とオーバーサンプリング比"));
            add_points(c, kMeasured1Series, kBlue, QScatterSeries::MarkerShapeCircle);
            add_points(c, kMeasured2Series, kVermillion, QScatterSeries::MarkerShapeRectangle);
            add_line(c, kTextbook1Series, kBlue, Qt::DashLine, 1.5);
            add_line(c, kTextbook2Series, kVermillion, Qt::DashDotLine, 1.5);
            add_line(c, kSarLineSeries, kBlack, Qt::DotLine, 2.0);
            auto* x = new QLogValueAxis(&c);
            x->setBase(2.0);
            x->setLabelFormat(QStringLiteral("%g"));
            x->setRange(kLeastOsr / 1.2, kMostOsr * 1.2);
            auto* sqnr = new QValueAxis(&c);
            forms::set_round_ticks(*sqnr, kSqnrStep);
            attach_axes(c, x, sqnr, PlotWords::tr("オーバーサンプリング比 (OSR)"),
                        PlotWords::tr("SQNR (dB)"));
            draw_series_apart(c);
            break;
        }
        case PlotKind::amplitude: {
            c.setTitle(PlotWords::tr("帯域内 SQNR と入力の振幅"));
            add_points(c, kMeasured1Series, kBlue, QScatterSeries::MarkerShapeCircle);
            add_points(c, kMeasured2Series, kVermillion, QScatterSeries::MarkerShapeRectangle);
            add_line(c, kFollowed1Series, kBlue, Qt::DashLine, 2.0);
            add_line(c, kFollowed2Series, kVermillion, Qt::DashDotLine, 2.0);
            auto* x = new QValueAxis(&c);
            x->setRange(kLowestAmplitudeDbfs - 2.0, 2.0);
            x->setTickType(QValueAxis::TicksDynamic);
            x->setTickAnchor(0.0);
            x->setTickInterval(10.0);
            x->setLabelFormat(QStringLiteral("%g"));
            auto* y = new QValueAxis(&c);
            y->setTickType(QValueAxis::TicksDynamic);
            y->setTickAnchor(0.0);
            y->setTickInterval(20.0);
            y->setLabelFormat(QStringLiteral("%g"));
            attach_axes(c, x, y, PlotWords::tr("入力の振幅 (dBFS)"), PlotWords::tr("SQNR (dB)"));
            draw_series_apart(c);
            break;
        }
    }
    return chart;
}

void fill_plot(QChart& chart, PlotKind kind, const SignalAnalysis& analysis, CycleWindow window) {
    switch (kind) {
        case PlotKind::waveforms: fill_signals(chart, analysis, window); break;
        case PlotKind::modulator: fill_modulator(chart, analysis, window); break;
        case PlotKind::spectrum: fill_spectrum(chart, analysis); break;
        case PlotKind::sqnr: fill_sqnr(chart, analysis); break;
        case PlotKind::amplitude: fill_amplitude(chart, analysis); break;
    }
}

QString plot_summary(PlotKind kind, const SignalAnalysis& a, CycleWindow w) {
    const int order = a.choice.signal.order;
    const QString first = QString::number(w.first + 1);
    const QString last = QString::number(w.first + w.count);
    switch (kind) {
        case PlotKind::waveforms:
            return PlotWords::tr(
                       "サイクル %1 から %2：入力 %3 から %4、移動平均 (長さ %5) と "
                       "sinc² (長さ %6) で戻した信号、"
                       "%7 ビットの逐次比較型が %8 サイクルごとに取った値の保持")
                .arg(first, last, number(a.trace.lowest, 3), number(a.trace.highest, 3))
                .arg(a.choice.signal.filter_length)
                .arg(a.choice.signal.sinc2_length)
                .arg(a.choice.sar_bits)
                .arg(sar_sample_spacing(a.choice.sar_bits));
        case PlotKind::modulator:
            if (a.trace.overload)
                return PlotWords::tr(
                           "サイクル %1 から %2 の%3の変調器の積分器と出力ビット。"
                           "積分器の大きさが %4 を超えて過負荷になるサイクル %5 に印")
                    .arg(first, last)
                    .arg(order_text(order))
                    .arg(engine::kIntegratorBound[static_cast<std::size_t>(order - 1)])
                    .arg(a.trace.overload->first_cycle);
            if (a.period)
                return PlotWords::tr(
                           "サイクル %1 から %2：%3の変調器の積分器と出力ビット、"
                           "%4 サイクルごとに繰り返すパターンの始まりに印")
                    .arg(first, last)
                    .arg(order_text(order))
                    .arg(a.period->period);
            return PlotWords::tr("サイクル %1 から %2：%3の変調器の積分器と出力ビット")
                .arg(first, last)
                .arg(order_text(order));
        case PlotKind::spectrum:
            if (a.spectrum.bins() == 0) return PlotWords::tr("スペクトルはありません");
            if (a.sqnr_db)
                return PlotWords::tr(
                           "%1の変調器のビット列のスペクトル、対数の周波数軸。理想の雑音伝達曲線は"
                           "ずらさずに重ね、測定 − 理想は平均 %2 dB。OSR %3 の信号帯域、帯域内 SQNR %4 dB")
                    .arg(order_text(order))
                    .arg(number(a.noise_transfer_offset_db))
                    .arg(a.choice.osr)
                    .arg(number(*a.sqnr_db));
            return PlotWords::tr(
                       "%1の変調器のビット列のスペクトル、対数の周波数軸。理想の雑音伝達曲線は"
                       "ずらさずに重ね、測定 − 理想は平均 %2 dB。OSR %3 の信号帯域")
                .arg(order_text(order))
                .arg(number(a.noise_transfer_offset_db))
                .arg(a.choice.osr);
        case PlotKind::sqnr: {
            if (moves(a.choice.signal.shape) && a.trace.silent())
                return PlotWords::tr("振幅 %1 の入力は動かず、トーンがないので帯域内 SQNR はありません")
                    .arg(a.choice.signal.amplitude);
            // One clause an order that has measured points, in the sentence's middle.
            QString orders;
            for (int o : {1, 2}) {
                const auto& points = a.measured[static_cast<std::size_t>(o - 1)];
                if (points.empty()) continue;
                orders += PlotWords::tr("%1は OSR %2 で %3 dB から OSR %4 で %5 dB、")
                              .arg(order_text(o))
                              .arg(points.front().osr)
                              .arg(number(points.front().sqnr_db))
                              .arg(points.back().osr)
                              .arg(number(points.back().sqnr_db));
            }
            return PlotWords::tr("振幅 %1 の帯域内 SQNR は、%2逐次比較型 %3 ビットは %4 dB")
                .arg(a.choice.signal.amplitude)
                .arg(orders)
                .arg(a.choice.sar_bits)
                .arg(number(spectrum::successive_approximation_sqnr_db(a.choice.sar_bits,
                                                                       a.choice.signal.amplitude)));
        }
        case PlotKind::amplitude: {
            const AmplitudeSweep& sweep = a.amplitudes;
            if (sweep.points[0].empty())
                return PlotWords::tr("一定の入力には振幅がないので、振幅に対する SQNR はありません");
            return PlotWords::tr(
                       "OSR %1 の帯域内 SQNR を入力の振幅 %2 dBFS から 0 dBFS (振幅 0.5) まで、"
                       "1 次と 2 次で。%3")
                .arg(a.choice.osr)
                .arg(kLowestAmplitudeDbfs)
                .arg(explain::qt::message_texts(largest_followed_sentences(sweep)).join(QString()));
        }
    }
    return {};
}

void set_plot_font(QChart& chart, const QFont& font) {
    QFont title = font;
    title.setBold(true);
    chart.setTitleFont(title);
    chart.legend()->setFont(font);
    if (QGraphicsSimpleTextItem* note = band_note(chart)) {
        note->setFont(font);
        place_band_note(chart);
    }
    for (QAbstractAxis* axis : chart.axes()) {
        axis->setLabelsFont(font);
        axis->setTitleFont(font);
    }
}

QGraphicsSimpleTextItem* band_note(const QChart& chart) {
    for (QGraphicsItem* item : chart.childItems()) {
        if (item->data(0).toString() == QLatin1String(kBandNoteKey))
            return static_cast<QGraphicsSimpleTextItem*>(item);
    }
    return nullptr;
}

DrawnSeries* find_drawn(const QChart& chart, const QString& name) {
    for (QGraphicsItem* item : chart.childItems()) {
        auto* drawn = qobject_cast<DrawnSeries*>(item->toGraphicsObject());
        if (drawn != nullptr && drawn->series().objectName() == name) return drawn;
    }
    return nullptr;
}

}  // namespace oversampling
