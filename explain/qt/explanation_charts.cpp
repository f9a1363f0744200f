// SPDX-License-Identifier: GPL-3.0-or-later
#include "explanation_charts.h"

#include <QAreaSeries>
#include <QCoreApplication>
#include <QLegend>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/successive_approximation.h"
#include "explain/chart_captions.h"
#include "explain/explanation_tables.h"
#include "explain/plot_windows.h"
#include "explain/zoom_captions.h"
#include "forms/qt/axis_ticks.h"
#include "forms/qt/chart_style.h"
#include "inner_chart.h"
#include "message_text.h"

namespace explain::qt {

namespace {

// The series keys' context, in explanation_charts.h and resolution_charts.h.
struct ChartWords {
    Q_DECLARE_TR_FUNCTIONS(explain::charts)
};

// Inputs far outside full scale would squash every other line flat; their line is
// drawn at the edge of this band and the text alternative gives the true value.
constexpr double kLowestDrawnInput = -1.0;
constexpr double kHighestDrawnInput = 2.0;
// The zoom under the staircase and the error under the transfer curve take this
// part of their chart.
constexpr double kInnerShare = 0.42;
// Below this height (a plot on a page) there is no room for the second plot.
constexpr double kLeastHeightForInner = 400;
// The error axis: one LSB below zero, with a little room on both sides.
constexpr double kLowestDrawnError = -1.2;
constexpr double kHighestDrawnError = 0.2;

constexpr double kLargestSingle = std::numeric_limits<float>::max();

using forms::okabe_ito::kBlack;
using forms::okabe_ito::kBlue;
using forms::okabe_ito::kSkyBlue;
using forms::okabe_ito::kVermillion;
using forms::okabe_ito::kYellow;
// The input is drawn alike on every plot.
const QColor& kInputColour = kVermillion;
constexpr Qt::PenStyle kInputStyle = Qt::DashLine;
// Up to this many points a line marks each of its points too.
constexpr int kMostMarkedPoints = 64;

double drawn_input(const engine::ConversionTrace& trace) {
    return std::clamp(static_cast<double>(trace.input_voltage), kLowestDrawnInput, kHighestDrawnInput);
}

// The band of the final code: yellow between two lines, outlined.
QAreaSeries* add_band(QChart& chart) {
    auto* lower = new QLineSeries(&chart);
    auto* upper = new QLineSeries(&chart);
    auto* band = new QAreaSeries(upper, lower);
    set_series_key(*band, kFinalIntervalSeries);
    band->setColor(kYellow);
    band->setBorderColor(kBlack);
    chart.addSeries(band);
    return band;
}

QScatterSeries* add_marker(QChart& chart, const char* name) {
    auto* marker = new QScatterSeries(&chart);
    set_series_key(*marker, name);
    marker->setColor(kInputColour);
    marker->setBorderColor(kBlack);
    marker->setMarkerSize(11.0);
    chart.addSeries(marker);
    return marker;
}

// The title and the axes with their titles, attached to every series so far.
void add_captions(QChart& chart, const explain::ChartCaptions& captions) {
    chart.setTitle(message_text(captions.title));
    auto* x_axis = new QValueAxis(&chart);
    x_axis->setTitleText(message_text(captions.x_axis));
    auto* y_axis = new QValueAxis(&chart);
    y_axis->setTitleText(message_text(captions.y_axis));
    y_axis->setLabelFormat(QStringLiteral("%.3g"));
    forms::attach_axes(chart, x_axis, y_axis);
}

// A round step of whole codes, steps or cycles: at least 1.
double whole_step(double step) { return forms::round_step(std::max(step, 1.0)); }

QValueAxis* axis(const QChart& chart, Qt::Orientation orientation) {
    return qobject_cast<QValueAxis*>(chart.axes(orientation).value(0));
}

void set_ranges(const QChart& chart, double x_low, double x_high, double y_low, double y_high) {
    axis(chart, Qt::Horizontal)->setRange(x_low, x_high);
    QValueAxis* y_axis = axis(chart, Qt::Vertical);
    y_axis->setRange(y_low, y_high);
    y_axis->applyNiceNumbers();
}

// An axis of whole codes or steps from low to high, a tick at the multiples of a
// round whole step near the one asked.
void set_whole_axis(QValueAxis* axis, double low, double high, double tick) {
    forms::set_round_ticks(*axis, whole_step(tick));
    axis->setRange(low, high);
}

template <typename Series>
Series* series_named(const QChart& chart, const char* name) {
    return qobject_cast<Series*>(find_series(chart, QString::fromUtf8(name)));
}

// A band over the x range, between two heights.
void set_band(QAreaSeries* band, double x_low, double x_high, double low, double high) {
    band->lowerSeries()->replace({{x_low, low}, {x_high, low}});
    band->upperSeries()->replace({{x_low, high}, {x_high, high}});
}

// Two points per step, (k-1, value) and (k, value), for steps first + 1 to last.
template <typename Value>
QList<QPointF> step_points(const engine::ConversionTrace& trace, int first, int last, Value value) {
    QList<QPointF> points;
    for (int i = first; i < last; ++i) {
        const double height = value(trace.steps[static_cast<std::size_t>(i)]);
        points.append({static_cast<double>(i), height});
        points.append({static_cast<double>(i + 1), height});
    }
    return points;
}

double full_scale(int bits) { return std::ldexp(1.0, bits); }

std::unique_ptr<QChart> make_sar_chart() {
    auto chart = std::make_unique<QChart>();
    add_band(*chart);
    add_keyed_line(*chart, kThresholdSeries, kBlue)->setPointsVisible(true);
    add_keyed_line(*chart, kInputSeries, kInputColour, kInputStyle);
    add_captions(*chart, explain::sar_staircase_captions());
    auto* zoom = new QChart;
    add_band(*zoom);
    add_keyed_line(*zoom, kThresholdSeries, kBlue)->setPointsVisible(true);
    add_keyed_line(*zoom, kInputSeries, kInputColour, kInputStyle);
    add_captions(*zoom, explain::step_zoom_captions());
    add_inner_chart(*chart, zoom, kInnerShare, kLeastHeightForInner);
    return chart;
}

// The last shown steps again, in codes, inside the codes that were left before
// them: at 8 bits the final code's band is an eighth of the zoom's height.
void fill_step_zoom(const QChart& zoom, const engine::ConversionTrace& trace, const Reveal& reveal) {
    const int bits = trace.settings.bits;
    const int shown = std::clamp(reveal.sar_steps, 0, static_cast<int>(trace.steps.size()));
    const explain::StepZoom part = explain::step_zoom(trace, shown);
    const auto first = static_cast<double>(part.first_step);
    const auto last = static_cast<double>(part.last_step);
    const auto low = static_cast<double>(part.low_code);
    const auto codes = static_cast<double>(part.codes);
    set_whole_axis(axis(zoom, Qt::Horizontal), first, last, 1.0);
    set_whole_axis(axis(zoom, Qt::Vertical), low, low + codes, codes / 4);
    series_named<QLineSeries>(zoom, kThresholdSeries)
        ->replace(step_points(trace, part.first_step, shown, [](const engine::SarStep& step) {
            return static_cast<double>(step.trial_code);
        }));
    const double input = drawn_input(trace) * full_scale(bits);
    series_named<QLineSeries>(zoom, kInputSeries)->replace({{first, input}, {last, input}});
    auto* band = series_named<QAreaSeries>(zoom, kFinalIntervalSeries);
    const auto code = static_cast<double>(trace.final_code);
    set_band(band, first, last, code, code + 1);
    band->setVisible(reveal.shows_everything(trace));
}

void fill_sar_chart(const QChart& chart, const engine::ConversionTrace& trace, const Reveal& reveal) {
    const int bits = trace.settings.bits;
    const double input = drawn_input(trace);
    set_ranges(chart, 0.0, bits, std::min(0.0, input), std::max(1.0, input));
    // Past 8 steps a label every other step, so that the labels fit the smallest plot.
    set_whole_axis(axis(chart, Qt::Horizontal), 0.0, bits, bits > 8 ? 2.0 : 1.0);

    const int shown = std::clamp(reveal.sar_steps, 0, static_cast<int>(trace.steps.size()));
    series_named<QLineSeries>(chart, kThresholdSeries)
        ->replace(step_points(trace, 0, shown, [](const engine::SarStep& step) {
            return static_cast<double>(step.threshold);
        }));
    series_named<QLineSeries>(chart, kInputSeries)
        ->replace({{0.0, input}, {static_cast<double>(bits), input}});

    auto* interval = series_named<QAreaSeries>(chart, kFinalIntervalSeries);
    set_band(interval, 0.0, bits, engine::code_fraction(trace.final_code, bits),
             engine::code_fraction(trace.final_code + 1, bits));
    interval->setVisible(reveal.shows_everything(trace));
    fill_step_zoom(*inner_chart(chart), trace, reveal);
}

std::unique_ptr<QChart> make_delta_sigma_chart() {
    auto chart = std::make_unique<QChart>();
    add_keyed_line(*chart, kBitSeries, kBlack, Qt::DotLine);
    add_keyed_line(*chart, kIntegratorSeries, kBlue);
    add_keyed_line(*chart, kAverageSeries, kSkyBlue, Qt::DashDotLine);
    add_keyed_line(*chart, kInputSeries, kInputColour, kInputStyle);
    add_captions(*chart, explain::delta_sigma_captions());
    forms::set_round_ticks(*axis(*chart, Qt::Horizontal), 1.0);
    return chart;
}

std::unique_ptr<QChart> make_transfer_chart() {
    auto chart = std::make_unique<QChart>();
    add_keyed_line(*chart, kTransferSeries, kBlue);
    add_marker(*chart, kInputMarkerSeries);
    add_captions(*chart, explain::transfer_curve_captions());
    auto* error = new QChart;
    add_keyed_line(*error, kErrorSeries, kBlue);
    add_marker(*error, kInputErrorSeries);
    add_captions(*error, explain::quantisation_error_captions());
    add_inner_chart(*chart, error, kInnerShare, kLeastHeightForInner);
    return chart;
}

// The code the converter gives for the input code/2^N.
double converted_code(std::uint32_t code, int bits) {
    engine::SuccessiveApproximation conversion(static_cast<float>(engine::code_fraction(code, bits)), bits);
    conversion.convert();
    return static_cast<double>(conversion.code());
}

// The staircase and its error in the codes around the input, in LSB: each code's
// input range [c, c + 1) held at the converter's code for its left end.
void fill_transfer_chart(const QChart& chart, const engine::ConversionTrace& trace, const Reveal& reveal) {
    const int bits = trace.settings.bits;
    const double lsb = full_scale(bits);
    const explain::CodeWindow window = explain::transfer_window(trace);
    QList<QPointF> staircase;
    QList<QPointF> error;
    for (std::uint32_t code = window.first_code; code < window.first_code + window.codes; ++code) {
        const double level = converted_code(code, bits);
        for (const double left_or_right : {0.0, 1.0}) {
            const double at = code + left_or_right;
            staircase.append({at, level});
            error.append({at, explain::error_in_lsb(level / lsb, at / lsb, bits)});
        }
    }
    const auto low = static_cast<double>(window.first_code);
    const double high = low + window.codes;
    const double tick = window.codes / 4.0;
    set_whole_axis(axis(chart, Qt::Horizontal), low, high, tick);
    set_whole_axis(axis(chart, Qt::Vertical), low, high, tick);
    series_named<QLineSeries>(chart, kTransferSeries)->replace(staircase);

    const QChart& under = *inner_chart(chart);
    set_whole_axis(axis(under, Qt::Horizontal), low, high, tick);
    QValueAxis* error_axis = axis(under, Qt::Vertical);
    error_axis->setTickType(QValueAxis::TicksDynamic);
    error_axis->setTickAnchor(0.0);
    error_axis->setTickInterval(0.5);
    error_axis->setLabelFormat(QStringLiteral("%.1f"));
    error_axis->setRange(kLowestDrawnError, kHighestDrawnError);
    series_named<QLineSeries>(under, kErrorSeries)->replace(error);

    auto* marker = series_named<QScatterSeries>(chart, kInputMarkerSeries);
    auto* marker_error = series_named<QScatterSeries>(under, kInputErrorSeries);
    marker->clear();
    marker_error->clear();
    if (!reveal.shows_everything(trace)) return;
    const double input = std::clamp(static_cast<double>(trace.input_voltage), 0.0, 1.0);
    const double estimate = engine::code_fraction(trace.final_code, bits);
    marker->append(input * lsb, static_cast<double>(trace.final_code));
    // Outside full scale the error runs off the plot; the tables give it.
    if (input == static_cast<double>(trace.input_voltage))
        marker_error->append(input * lsb, explain::error_in_lsb(estimate, input, bits));
}

}  // namespace

QSize smallest_chart_size(ChartKind kind) {
    // The staircase and the transfer curve have a second plot under them.
    return kind == ChartKind::delta_sigma ? QSize(380, 260) : QSize(380, 460);
}

std::unique_ptr<QChart> make_chart(ChartKind kind) {
    std::unique_ptr<QChart> chart;
    switch (kind) {
        case ChartKind::sar_staircase: chart = make_sar_chart(); break;
        case ChartKind::delta_sigma: chart = make_delta_sigma_chart(); break;
        case ChartKind::transfer_curve: chart = make_transfer_chart(); break;
    }
    // Under the staircase and the transfer curve comes a second plot, so their legend goes above both.
    chart->legend()->setAlignment(kind == ChartKind::delta_sigma ? Qt::AlignBottom : Qt::AlignTop);
    // The legend shows each line's style and marker, not only its colour.
    chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    return chart;
}

void fill_chart(QChart& chart, ChartKind kind, const engine::ConversionTrace& trace, const Reveal& reveal) {
    switch (kind) {
        case ChartKind::sar_staircase: fill_sar_chart(chart, trace, reveal); return;
        case ChartKind::delta_sigma:
            show_cycles(chart, trace, reveal, first_shown_cycle(trace, reveal));
            return;
        case ChartKind::transfer_curve: fill_transfer_chart(chart, trace, reveal); return;
    }
}

void set_chart_font(QChart& chart, const QFont& font) {
    QFont title = font;
    title.setBold(true);
    title.setPointSizeF(font.pointSizeF() * 1.15);
    chart.setTitleFont(title);
    chart.legend()->setFont(font);
    for (QAbstractAxis* axis : chart.axes()) {
        axis->setLabelsFont(font);
        axis->setTitleFont(font);
    }
    if (QChart* inner = inner_chart(chart)) set_chart_font(*inner, font);
}

int first_shown_cycle(const engine::ConversionTrace& trace, const Reveal& reveal) {
    if (reveal.shows_everything(trace)) return 0;
    return explain::latest_window_start(static_cast<int>(trace.cycles.size()), reveal.cycles);
}

// Integrator (first, before of cycle first + 1) then (n, after); bits as pulses,
// (n - 1, bit) and (n, bit); average (n, ones/n); for the window's shown cycles n.
void show_cycles(QChart& chart, const engine::ConversionTrace& trace, const Reveal& reveal, int first_cycle) {
    const int cycles = static_cast<int>(trace.cycles.size());
    const int shown = std::clamp(reveal.cycles, 0, cycles);
    const explain::CycleWindow window = explain::cycle_window(cycles, shown, first_cycle);
    const int end = std::min(window.first + window.width, shown);
    const std::vector<explain::RunningAverage> averages = explain::running_averages(trace);
    auto cycle = [&trace](int i) -> const engine::Cycle& {
        return trace.cycles[static_cast<std::size_t>(i)];
    };
    // An integrator that overflowed single precision is drawn at its edge.
    auto drawn = [](float value) {
        return std::clamp(static_cast<double>(value), -kLargestSingle, kLargestSingle);
    };

    QList<QPointF> integrator;
    QList<QPointF> pulses;
    QList<QPointF> average;
    if (end > window.first)
        integrator.append({static_cast<double>(window.first), drawn(cycle(window.first).integrator_before)});
    for (int i = window.first; i < end; ++i) {
        const auto n = static_cast<double>(i + 1);
        const double bit = cycle(i).bit ? 1.0 : 0.0;
        integrator.append({n, drawn(cycle(i).integrator_after)});
        pulses.append({n - 1, bit});
        pulses.append({n, bit});
        average.append({n, averages[static_cast<std::size_t>(i)].average});
    }
    // The height of every shown cycle, so that moving the window keeps the scale.
    const double input = drawn_input(trace);
    double low = std::min({0.0, input, -1.0});
    double high = std::max({1.0, input});
    if (shown > 0) {
        low = std::min(low, drawn(cycle(0).integrator_before));
        high = std::max(high, drawn(cycle(0).integrator_before));
    }
    for (int i = 0; i < shown; ++i) {
        low = std::min(low, drawn(cycle(i).integrator_after));
        high = std::max(high, drawn(cycle(i).integrator_after));
    }
    // Axes first: a series lays out its points again on every change of range.
    const auto from = static_cast<double>(window.first);
    const double to = from + window.width;
    set_ranges(chart, from, to, low, high);
    axis(chart, Qt::Horizontal)->setTickInterval(whole_step(window.width / 6.0));
    series_named<QLineSeries>(chart, kIntegratorSeries)->replace(integrator);
    series_named<QLineSeries>(chart, kBitSeries)->replace(pulses);
    auto* average_line = series_named<QLineSeries>(chart, kAverageSeries);
    average_line->replace(average);
    average_line->setPointsVisible(average.size() <= kMostMarkedPoints);
    series_named<QLineSeries>(chart, kInputSeries)->replace({{from, input}, {to, input}});
}

std::unique_ptr<QChart> build_chart(ChartKind kind, const engine::ConversionTrace& trace) {
    auto chart = make_chart(kind);
    fill_chart(*chart, kind, trace, Reveal::everything(trace));
    return chart;
}

QString chart_summary(ChartKind kind, const engine::ConversionTrace& trace, const Reveal& reveal) {
    switch (kind) {
        case ChartKind::sar_staircase:
            return message_text(
                explain::sar_staircase_summary(trace, reveal.sar_steps, reveal.shows_everything(trace)));
        case ChartKind::delta_sigma: return message_text(explain::delta_sigma_summary(trace, reveal.cycles));
        case ChartKind::transfer_curve:
            return message_text(explain::transfer_curve_summary(trace, reveal.shows_everything(trace)));
    }
    return {};
}

void set_series_key(QAbstractSeries& series, const char* key) {
    series.setObjectName(QString::fromUtf8(key));
    series.setName(ChartWords::tr(key));
}

QLineSeries* add_keyed_line(QChart& chart, const char* key, const QColor& colour, Qt::PenStyle style) {
    QLineSeries* line = forms::add_line(chart, key, colour, style);
    set_series_key(*line, key);
    return line;
}

}  // namespace explain::qt
