// SPDX-License-Identifier: GPL-3.0-or-later
#include "signal_plots.h"

#include <QAreaSeries>
#include <QCoreApplication>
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
#include "engine/bit_filters.h"
#include "forms/qt/chart_style.h"
#include "spectrum/noise_shaping.h"

namespace oversampling {

namespace {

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
// least this wide.
constexpr double kMostTicks = 6.0;
constexpr double kLeastTickStep = 0.5;
// The ideal noise transfer is drawn through this many spaces, evenly on the log axis.
constexpr int kIdealPoints = 96;
// The lowest level drawn: below it a bin holds no power worth showing.
constexpr double kLowestDrawnDbfs = -200.0;
// The level axis ends on a whole step of this many dB below the lowest level, and may
// stay this many steps lower.
constexpr double kLevelStep = 20.0;
constexpr double kSpareLevelSteps = 1.0;

// Known by its name in the program's own words, shown in the run's language.
void name_series(QAbstractSeries& series, const char* name) {
    series.setObjectName(QString::fromUtf8(name));
    series.setName(QCoreApplication::translate("signal_ui::plots", name));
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
    chart.addAxis(x, Qt::AlignBottom);
    chart.addAxis(y, Qt::AlignLeft);
    for (QAbstractSeries* series : chart.series()) {
        series->attachAxis(x);
        series->attachAxis(y);
    }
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

// A value held from one cycle's edge to the next, on a line of steps. A run of equal
// values is one level, two points: Qt Charts outlines a line point by point on each
// new input.
void append_step(QList<QPointF>& steps, double from, double to, double value) {
    if (steps.size() >= 2 && steps.back() == QPointF(from, value) && steps[steps.size() - 2].y() == value) {
        steps.back().setX(to);
        return;
    }
    steps.append({from, value});
    steps.append({to, value});
}

void fill_signals(QChart& chart, const SignalAnalysis& a, CycleWindow w) {
    const engine::SignalTrace& t = a.trace;
    // The shown cycles' filters and held steps made here from the stream and the input:
    // the whole records are still being made beside.
    const auto first = static_cast<std::size_t>(w.first);
    const auto count = static_cast<std::size_t>(w.count);
    std::vector<double> held(count), averages(t.overloaded ? 0 : count), sinc2s(averages.size());
    held_steps(t.samples, a.choice.sar_bits, first, held);
    if (!t.overloaded) {
        engine::moving_average(t.bits, t.settings.filter_length, first, averages);
        engine::sinc2_filter(t.bits, t.settings.sinc2_length, first, sinc2s);
    }
    QList<QPointF> input, average, sinc2, sar;
    for (std::size_t i = 0; i < count; ++i) {
        const double n = static_cast<double>(first + i);
        input.append({n + 1.0, t.samples[first + i]});
        append_step(sar, n, n + 1.0, held[i]);
        if (t.overloaded) continue;
        average.append({n + 1.0, averages[i]});
        sinc2.append({n + 1.0, sinc2s[i]});
    }
    Refill refill;
    drawn_named(chart, kInputSeries)->set_points(input);
    drawn_named(chart, kAverageSeries)->set_points(average);
    drawn_named(chart, kSinc2Series)->set_points(sinc2);
    drawn_named(chart, kSarSeries)->set_points(sar);
    refill.set_range(*value_axis(chart, Qt::Horizontal), w.first, w.first + w.count);
    const double low = std::min({0.0, static_cast<double>(t.lowest)});
    const double high = std::max({1.0, static_cast<double>(t.highest)});
    refill.set_range(*value_axis(chart, Qt::Vertical), low - 0.05, high + 0.05);
    refill.apply();
}

// The range out to whole ticks of a round step, labelled at each. An axis that moves
// strokes every line again, so the range stays while it holds the values and they fill
// at least half of it: a small change of the input leaves the axis where it was.
void set_round_range(Refill& refill, QValueAxis& axis, double low, double high) {
    const bool round = axis.tickType() == QValueAxis::TicksDynamic;
    const double span = axis.max() - axis.min();
    if (round && axis.min() <= low && high <= axis.max() && 2.0 * (high - low) >= span) return;
    double step = kLeastTickStep;
    const auto ticks = [&] { return std::ceil(high / step) - std::floor(low / step); };
    while (ticks() > kMostTicks) step *= 2.0;
    axis.setTickType(QValueAxis::TicksDynamic);
    axis.setTickAnchor(0.0);
    axis.setTickInterval(step);
    refill.set_range(axis, std::floor(low / step) * step, std::ceil(high / step) * step);
}

void fill_modulator(QChart& chart, const SignalAnalysis& a, CycleWindow w) {
    const engine::SignalTrace& t = a.trace;
    QList<QPointF> first, second, bits, starts;
    double low = 0.0, high = 1.0;
    if (!t.overloaded) {
        for (int n = w.first; n < w.first + w.count; ++n) {
            const auto i = static_cast<std::size_t>(n);
            const std::array<float, 2>& after = t.integrators[i];
            const double bit = t.bits[i];
            first.append({n + 1.0, after[0]});
            if (t.settings.order == 2) second.append({n + 1.0, after[1]});
            append_step(bits, n, n + 1.0, bit);
            for (float v : {after[0], t.settings.order == 2 ? after[1] : 0.0f}) {
                low = std::min(low, static_cast<double>(v));
                high = std::max(high, static_cast<double>(v));
            }
        }
        if (a.period) {
            // Each repeat of the pattern starts a period after the last.
            const auto period = static_cast<int>(a.period->period);
            const auto from = static_cast<int>(a.period->first_cycle);
            int start = from + std::max(0, (w.first - from + period - 1) / period) * period;
            for (; start < w.first + w.count; start += period) starts.append({start + 0.5, 1.15});
        }
    }
    Refill refill;
    drawn_named(chart, kIntegrator1Series)->set_points(first);
    drawn_named(chart, kIntegrator2Series)->set_points(second);
    drawn_named(chart, kBitSeries)->set_points(bits);
    drawn_named(chart, kPeriodSeries)->set_points(starts);
    refill.set_range(*value_axis(chart, Qt::Horizontal), w.first, w.first + w.count);
    set_round_range(refill, *value_axis(chart, Qt::Vertical), low - 0.1, std::max(high, 1.2) + 0.1);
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

void fill_spectrum(QChart& chart, const SignalAnalysis& a) {
    const spectrum::Spectrum& s = a.spectrum;
    QList<QPointF> levels, ideal, band_top, band_bottom;
    std::optional<std::pair<double, double>> x_range, y_range;
    if (s.bins() > 1) {
        const std::size_t last = s.bins() - 1;
        const double length = 2.0 * static_cast<double>(last);
        const int order = a.choice.signal.order;
        const int runs = std::clamp(static_cast<int>(std::ceil(chart.plotArea().width())), kLeastSpectrumRuns,
                                    kMostSpectrumRuns);
        const double top_run = std::log(static_cast<double>(last));
        const auto run_of = [&](std::size_t bin) {
            return static_cast<int>(std::log(static_cast<double>(bin)) / top_run * runs);
        };
        // Bins 1 to last in runs of equal width on the log axis: a run ends where the next
        // starts. The next run's first bin is guessed from its edge and settled by run_of,
        // a few logarithms a run rather than one a bin.
        double lowest = 0.0;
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
            lowest = std::min(lowest, level);
            levels.append({frequency, level});
            k = end;
        }
        // The ideal curve is smooth on the log axis: a point every few columns draws it.
        for (int i = 0; i <= kIdealPoints; ++i) {
            const double frequency = std::exp(std::log(1.0 / length) * (1.0 - i / double(kIdealPoints)) +
                                              std::log(0.5) * (i / double(kIdealPoints)));
            ideal.append(
                {frequency, spectrum::noise_transfer_db(order, frequency) + a.noise_transfer_offset_db});
        }
        const double bottom = level_floor(*value_axis(chart, Qt::Vertical), lowest);
        const double edge = static_cast<double>(spectrum::band_edge_bin(last * 2, a.choice.osr)) / length;
        // A band narrower than the first bin is not drawn: a log axis has no place for 0.
        if (edge > 0.0) {
            for (double f : {1.0 / length, edge}) {
                band_top.append({f, 10.0});
                band_bottom.append({f, bottom});
            }
        }
        x_range = {1.0 / length, 0.5};
        y_range = {bottom, 10.0};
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
        note->setText(QCoreApplication::translate("signal_ui::plots", "OSR %1 の帯域内 SQNR %2 dB")
                          .arg(a.choice.osr)
                          .arg(QString::number(*a.sqnr_db, 'f', 1)));
        place_band_note(chart);
    }
}

void fill_sqnr(QChart& chart, const SignalAnalysis& a) {
    const double amplitude = a.choice.signal.amplitude;
    const char* measured_names[] = {kMeasured1Series, kMeasured2Series};
    const char* textbook_names[] = {kTextbook1Series, kTextbook2Series};
    double low = 0.0, high = 20.0;
    const auto take = [&](double v) {
        low = std::min(low, v);
        high = std::max(high, v);
    };
    Refill refill;
    for (int order : {1, 2}) {
        const auto i = static_cast<std::size_t>(order - 1);
        QList<QPointF> measured, textbook;
        for (const OsrPoint& p : a.measured[i]) {
            measured.append({static_cast<double>(p.osr), p.sqnr_db});
            take(p.sqnr_db);
        }
        // At amplitude 0 the lines have no value, and are left out.
        for (int osr = kLeastOsr; osr <= kMostOsr; osr *= 2) {
            const double v = spectrum::textbook_sqnr_db(order, osr, amplitude);
            if (!std::isfinite(v)) continue;
            textbook.append({static_cast<double>(osr), v});
            take(v);
        }
        drawn_named(chart, measured_names[i])->set_points(measured);
        drawn_named(chart, textbook_names[i])->set_points(textbook);
    }
    const double sar = spectrum::successive_approximation_sqnr_db(a.choice.sar_bits, amplitude);
    QList<QPointF> sar_line;
    if (std::isfinite(sar)) {
        take(sar);
        sar_line = {{double(kLeastOsr), sar}, {double(kMostOsr), sar}};
    }
    drawn_named(chart, kSarLineSeries)->set_points(sar_line);
    refill.set_range(*value_axis(chart, Qt::Vertical), std::floor(low / 20.0) * 20.0,
                     std::ceil(high / 20.0) * 20.0);
    refill.apply();
}

QString number(double value, int decimals = 1) { return QString::number(value, 'f', decimals); }

}  // namespace

std::unique_ptr<QChart> make_plot(PlotKind kind) {
    auto chart = std::make_unique<QChart>();
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));
    QChart& c = *chart;
    switch (kind) {
        case PlotKind::waveforms:
            c.setTitle(QCoreApplication::translate("signal_ui::plots", "入力とビット列から戻した信号"));
            add_line(c, kInputSeries, kVermillion, Qt::DashLine, 2.0);
            add_line(c, kAverageSeries, kBlue, Qt::SolidLine, 1.5);
            add_line(c, kSinc2Series, kGreen, Qt::DashDotLine, 2.0);
            add_line(c, kSarSeries, kBlack, Qt::DotLine, 2.0);
            attach_axes(c, new QValueAxis(&c), new QValueAxis(&c),
                        QCoreApplication::translate("signal_ui::plots", "サイクル"),
                        QCoreApplication::translate("signal_ui::plots", "値 (フルスケール 1)"));
            draw_series_apart(c);
            break;
        case PlotKind::modulator:
            c.setTitle(QCoreApplication::translate("signal_ui::plots", "積分器と出力ビット"));
            add_line(c, kIntegrator1Series, kBlue, Qt::SolidLine, 1.5);
            add_line(c, kIntegrator2Series, kSkyBlue, Qt::DashLine, 1.5);
            add_line(c, kBitSeries, kBlack, Qt::SolidLine, 1.0);
            add_points(c, kPeriodSeries, kVermillion, QScatterSeries::MarkerShapeTriangle);
            attach_axes(c, new QValueAxis(&c), new QValueAxis(&c),
                        QCoreApplication::translate("signal_ui::plots", "サイクル"),
                        QCoreApplication::translate("signal_ui::plots", "値"));
            draw_series_apart(c);
            break;
        case PlotKind::spectrum: {
            c.setTitle(QCoreApplication::translate("signal_ui::plots", "ビット列のスペクトル"));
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
            x->setLabelFormat(QStringLiteral("%g"));
            x->setMinorTickCount(8);
            attach_axes(c, x, new QValueAxis(&c),
                        QCoreApplication::translate("signal_ui::plots", "周波数 (クロックに対する比)"),
                        QCoreApplication::translate("signal_ui::plots", "レベル (dBFS)"));
            draw_series_apart(c);
            break;
        }
        case PlotKind::sqnr: {
            c.setTitle(
                QCoreApplication::translate("signal_ui::plots", "帯域内 SQNR とオーバーサンプリング比"));
            add_points(c, kMeasured1Series, kBlue, QScatterSeries::MarkerShapeCircle);
            add_points(c, kMeasured2Series, kVermillion, QScatterSeries::MarkerShapeRectangle);
            add_line(c, kTextbook1Series, kBlue, Qt::DashLine, 1.5);
            add_line(c, kTextbook2Series, kVermillion, Qt::DashDotLine, 1.5);
            add_line(c, kSarLineSeries, kBlack, Qt::DotLine, 2.0);
            auto* x = new QLogValueAxis(&c);
            x->setBase(2.0);
            x->setLabelFormat(QStringLiteral("%g"));
            x->setRange(kLeastOsr / 1.2, kMostOsr * 1.2);
            attach_axes(c, x, new QValueAxis(&c),
                        QCoreApplication::translate("signal_ui::plots", "オーバーサンプリング比 (OSR)"),
                        QCoreApplication::translate("signal_ui::plots", "SQNR (dB)"));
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
    }
}

QString plot_summary(PlotKind kind, const SignalAnalysis& a, CycleWindow w) {
    const int order = a.choice.signal.order;
    const QString first = QString::number(w.first + 1);
    const QString last = QString::number(w.first + w.count);
    switch (kind) {
        case PlotKind::waveforms:
            return QCoreApplication::translate("signal_ui::plots",
                                               "サイクル %1 から %2: 入力 %3 から %4、移動平均 (長さ %5) と "
                                               "sinc² (長さ %6) で戻した信号、"
                                               "%7 ビットの逐次比較型が %8 サイクルごとに取った値の保持")
                .arg(first, last, number(a.trace.lowest, 3), number(a.trace.highest, 3))
                .arg(a.choice.signal.filter_length)
                .arg(a.choice.signal.sinc2_length)
                .arg(a.choice.sar_bits)
                .arg(sar_sample_spacing(a.choice.sar_bits));
        case PlotKind::modulator:
            if (a.trace.overloaded)
                return QCoreApplication::translate("signal_ui::plots",
                                                   "%1 次の変調器は過負荷: ビット列はありません")
                    .arg(order);
            if (a.period)
                return QCoreApplication::translate("signal_ui::plots",
                                                   "サイクル %1 から %2: %3 次の変調器の積分器と出力ビット、"
                                                   "%4 サイクルごとに繰り返すパターンの始まりに印")
                    .arg(first, last)
                    .arg(order)
                    .arg(a.period->period);
            return QCoreApplication::translate("signal_ui::plots",
                                               "サイクル %1 から %2: %3 次の変調器の積分器と出力ビット")
                .arg(first, last)
                .arg(order);
        case PlotKind::spectrum:
            if (a.spectrum.bins() == 0)
                return QCoreApplication::translate("signal_ui::plots", "スペクトルはありません");
            if (a.sqnr_db)
                return QCoreApplication::translate(
                           "signal_ui::plots",
                           "%1 次の変調器のビット列のスペクトル、対数の周波数軸。理想の雑音伝達曲線は "
                           "%2 dB ずらして重ねています。OSR %3 の信号帯域、帯域内 SQNR %4 dB")
                    .arg(order)
                    .arg(number(a.noise_transfer_offset_db))
                    .arg(a.choice.osr)
                    .arg(number(*a.sqnr_db));
            return QCoreApplication::translate(
                       "signal_ui::plots",
                       "%1 次の変調器のビット列のスペクトル、対数の周波数軸。理想の雑音伝達曲線は "
                       "%2 dB ずらして重ねています。OSR %3 の信号帯域")
                .arg(order)
                .arg(number(a.noise_transfer_offset_db))
                .arg(a.choice.osr);
        case PlotKind::sqnr: {
            if (is_tone(a.choice.signal.shape) && a.trace.silent())
                return QCoreApplication::translate(
                           "signal_ui::plots",
                           "振幅 %1 の入力は動かず、トーンがないので帯域内 SQNR はありません")
                    .arg(a.choice.signal.amplitude);
            // One clause an order that has measured points, in the sentence's middle.
            QString orders;
            for (int o : {1, 2}) {
                const auto& points = a.measured[static_cast<std::size_t>(o - 1)];
                if (points.empty()) continue;
                orders += QCoreApplication::translate("signal_ui::plots",
                                                      "%1 次は OSR %2 で %3 dB から OSR %4 で %5 dB、")
                              .arg(o)
                              .arg(points.front().osr)
                              .arg(number(points.front().sqnr_db))
                              .arg(points.back().osr)
                              .arg(number(points.back().sqnr_db));
            }
            return QCoreApplication::translate("signal_ui::plots",
                                               "振幅 %1 の帯域内 SQNR: %2逐次比較型 %3 ビットは %4 dB")
                .arg(a.choice.signal.amplitude)
                .arg(orders)
                .arg(a.choice.sar_bits)
                .arg(number(spectrum::successive_approximation_sqnr_db(a.choice.sar_bits,
                                                                       a.choice.signal.amplitude)));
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

QAbstractSeries* find_series(const QChart& chart, const QString& name) {
    for (QAbstractSeries* series : chart.series()) {
        if (series->objectName() == name) return series;
    }
    return nullptr;
}

}  // namespace oversampling
