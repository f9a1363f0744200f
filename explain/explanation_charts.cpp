#include "explanation_charts.h"

#include <QAreaSeries>
#include <QLegend>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/successive_approximation.h"
#include "explanation/chart_captions.h"
#include "explanation/explanation_tables.h"
#include "message_text.h"

namespace explain {

namespace {

// Inputs far outside full scale would squash every other line flat; their line is
// drawn at the edge of this band and the text alternative gives the true value.
constexpr double kLowestDrawnInput = -1.0;
constexpr double kHighestDrawnInput = 2.0;
// Above this many codes a step is narrower than a plot's pixel.
constexpr int kMostDrawnSteps = 1024;
// Above this many cycles a plot has fewer pixel columns than cycles, and the
// cycles are drawn in this many runs, about one a pixel column at the window's size.
constexpr int kMostDrawnCycles = 1024;
constexpr int kDrawnRuns = 320;
// The word length whose curve a transfer chart holds.
constexpr const char* kCurveBitsProperty = "kelvasto_curve_bits";

constexpr double kLargestSingle = std::numeric_limits<float>::max();

// The Okabe–Ito colours, which stay apart under the common colour-vision
// deficiencies; each series also has its own line style, so that no series is
// told by its colour alone.
const QColor kBlack(0, 0, 0);
const QColor kBlue(0, 114, 178);
const QColor kSkyBlue(86, 180, 233);
const QColor kVermillion(213, 94, 0);
const QColor kYellow(240, 228, 66);
// The input is drawn alike on every plot.
const QColor& kInputColour = kVermillion;
constexpr Qt::PenStyle kInputStyle = Qt::DashLine;
// Up to this many points a line marks each of its points too.
constexpr int kMostMarkedPoints = 64;

double drawn_input(const engine::ConversionTrace& trace) {
    return std::clamp(static_cast<double>(trace.input_voltage), kLowestDrawnInput, kHighestDrawnInput);
}

QLineSeries* add_line(QChart& chart, const char* name, const QColor& colour,
                      Qt::PenStyle style = Qt::SolidLine) {
    auto* series = new QLineSeries(&chart);
    series->setName(QString::fromUtf8(name));
    QPen pen(colour);
    pen.setWidthF(2.0);
    pen.setStyle(style);
    series->setPen(pen);
    chart.addSeries(series);
    return series;
}

// The title and the axes with their titles, attached to every series so far.
void add_captions(QChart& chart, const explanation::ChartCaptions& captions) {
    chart.setTitle(message_text(captions.title));
    auto* x_axis = new QValueAxis(&chart);
    x_axis->setTitleText(message_text(captions.x_axis));
    auto* y_axis = new QValueAxis(&chart);
    y_axis->setTitleText(message_text(captions.y_axis));
    y_axis->setLabelFormat(QStringLiteral("%.3g"));
    chart.addAxis(x_axis, Qt::AlignBottom);
    chart.addAxis(y_axis, Qt::AlignLeft);
    for (QAbstractSeries* series : chart.series()) {
        series->attachAxis(x_axis);
        series->attachAxis(y_axis);
    }
}

QValueAxis* axis(const QChart& chart, Qt::Orientation orientation) {
    return qobject_cast<QValueAxis*>(chart.axes(orientation).value(0));
}

void set_ranges(const QChart& chart, double x_low, double x_high, double y_low, double y_high) {
    axis(chart, Qt::Horizontal)->setRange(x_low, x_high);
    QValueAxis* y_axis = axis(chart, Qt::Vertical);
    y_axis->setRange(y_low, y_high);
    y_axis->applyNiceNumbers();
}

// The nearest of 1, 2 and 5 times a power of ten at or above the step, so that
// cycle ticks fall on whole, round numbers.
double round_step(double step) {
    const double power = std::pow(10.0, std::floor(std::log10(std::max(step, 1.0))));
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= step) return factor * power;
    }
    return 10.0 * power;
}

template <typename Series>
Series* series_named(const QChart& chart, const char* name) {
    return qobject_cast<Series*>(find_series(chart, QString::fromUtf8(name)));
}

std::unique_ptr<QChart> make_sar_chart() {
    auto chart = std::make_unique<QChart>();
    auto* lower = new QLineSeries(chart.get());
    auto* upper = new QLineSeries(chart.get());
    auto* interval = new QAreaSeries(upper, lower);
    interval->setName(QString::fromUtf8(kFinalIntervalSeries));
    interval->setColor(kYellow);
    interval->setBorderColor(kBlack);
    chart->addSeries(interval);
    add_line(*chart, kThresholdSeries, kBlue)->setPointsVisible(true);
    add_line(*chart, kInputSeries, kInputColour, kInputStyle);
    add_captions(*chart, explanation::sar_staircase_captions());
    return chart;
}

void fill_sar_chart(const QChart& chart, const engine::ConversionTrace& trace, const Reveal& reveal) {
    const int bits = trace.settings.bits;
    const double input = drawn_input(trace);
    auto* x_axis = axis(chart, Qt::Horizontal);
    x_axis->setTickCount(bits + 1);
    x_axis->setLabelFormat(QStringLiteral("%d"));
    set_ranges(chart, 0.0, bits, std::min(0.0, input), std::max(1.0, input));

    const int shown = std::clamp(reveal.sar_steps, 0, static_cast<int>(trace.steps.size()));
    QList<QPointF> staircase;
    staircase.reserve(qsizetype{2} * shown);
    for (int i = 0; i < shown; ++i) {
        const engine::SarStep& step = trace.steps[static_cast<std::size_t>(i)];
        staircase.append({static_cast<double>(step.step - 1), static_cast<double>(step.threshold)});
        staircase.append({static_cast<double>(step.step), static_cast<double>(step.threshold)});
    }
    series_named<QLineSeries>(chart, kThresholdSeries)->replace(staircase);
    series_named<QLineSeries>(chart, kInputSeries)
        ->replace({{0.0, input}, {static_cast<double>(bits), input}});

    auto* interval = series_named<QAreaSeries>(chart, kFinalIntervalSeries);
    const double low = engine::code_fraction(trace.final_code, bits);
    const double high = engine::code_fraction(trace.final_code + 1, bits);
    interval->lowerSeries()->replace({{0.0, low}, {static_cast<double>(bits), low}});
    interval->upperSeries()->replace({{0.0, high}, {static_cast<double>(bits), high}});
    interval->setVisible(reveal.shows_everything(trace));
}

std::unique_ptr<QChart> make_delta_sigma_chart() {
    auto chart = std::make_unique<QChart>();
    add_line(*chart, kBitSeries, kBlack, Qt::DotLine);
    add_line(*chart, kIntegratorSeries, kBlue);
    add_line(*chart, kAverageSeries, kSkyBlue, Qt::DashDotLine);
    add_line(*chart, kInputSeries, kInputColour, kInputStyle);
    add_captions(*chart, explanation::delta_sigma_captions());
    QValueAxis* cycle_axis = axis(*chart, Qt::Horizontal);
    cycle_axis->setLabelFormat(QStringLiteral("%d"));
    cycle_axis->setTickType(QValueAxis::TicksDynamic);
    cycle_axis->setTickAnchor(0.0);
    return chart;
}

// Points (n, value of cycle n) for cycles 1 to shown. A long stream is cut into
// kDrawnRuns runs, and of each run only the lowest and highest point are kept, in
// the order they came, and the last cycle: the line spans the same values in every
// run and ends where the stream ends.
template <typename Value>
QList<QPointF> cycle_points(int shown, Value value) {
    QList<QPointF> points;
    if (shown <= kMostDrawnCycles) {
        points.reserve(shown);
        for (int i = 0; i < shown; ++i) points.append({static_cast<double>(i + 1), value(i)});
        return points;
    }
    const int run = (shown + kDrawnRuns - 1) / kDrawnRuns;
    points.reserve(qsizetype{2} * (shown / run + 1));
    for (int start = 0; start < shown; start += run) {
        const int end = std::min(start + run, shown);
        int lowest = start;
        int highest = start;
        for (int i = start + 1; i < end; ++i) {
            if (value(i) < value(lowest)) lowest = i;
            if (value(i) > value(highest)) highest = i;
        }
        const int first = std::min(lowest, highest);
        const int second = std::max(lowest, highest);
        points.append({static_cast<double>(first + 1), value(first)});
        if (second != first) points.append({static_cast<double>(second + 1), value(second)});
    }
    // The lines end where the stream ends, at its last cycle.
    if (points.back().x() < shown) points.append({static_cast<double>(shown), value(shown - 1)});
    return points;
}

void fill_delta_sigma_chart(const QChart& chart, const engine::ConversionTrace& trace, const Reveal& reveal) {
    const int shown = std::clamp(reveal.cycles, 0, static_cast<int>(trace.cycles.size()));
    const std::vector<explanation::RunningAverage> averages = explanation::running_averages(trace);
    auto cycle = [&trace](int i) -> const engine::Cycle& {
        return trace.cycles[static_cast<std::size_t>(i)];
    };
    // An integrator that overflowed single precision is drawn at its edge.
    auto integrator_after = [&cycle](int i) {
        return std::clamp(static_cast<double>(cycle(i).integrator_after), -kLargestSingle, kLargestSingle);
    };
    auto bit = [&cycle](int i) { return cycle(i).bit ? 1.0 : 0.0; };
    auto average = [&averages](int i) { return averages[static_cast<std::size_t>(i)].average; };

    QList<QPointF> integrator;
    if (shown > 0) integrator.append({0.0, static_cast<double>(trace.cycles.front().integrator_before)});
    integrator.append(cycle_points(shown, integrator_after));
    QList<QPointF> pulses;
    if (shown <= kMostDrawnCycles) {
        pulses.reserve(qsizetype{2} * shown);
        for (int i = 0; i < shown; ++i) {
            pulses.append({static_cast<double>(i), bit(i)});
            pulses.append({static_cast<double>(i + 1), bit(i)});
        }
    } else {
        pulses = cycle_points(shown, bit);
    }
    const double input = drawn_input(trace);
    double low = std::min({0.0, input, -1.0});
    double high = std::max({1.0, input});
    for (const QPointF& point : std::as_const(integrator)) {
        low = std::min(low, point.y());
        high = std::max(high, point.y());
    }
    // Axes first: a series lays out its points again on every change of range.
    const auto cycles = static_cast<double>(trace.cycles.size());
    set_ranges(chart, 0.0, cycles, low, high);
    axis(chart, Qt::Horizontal)->setTickInterval(round_step(cycles / 6.0));
    series_named<QLineSeries>(chart, kIntegratorSeries)->replace(integrator);
    series_named<QLineSeries>(chart, kBitSeries)->replace(pulses);
    auto* average_line = series_named<QLineSeries>(chart, kAverageSeries);
    average_line->replace(cycle_points(shown, average));
    average_line->setPointsVisible(shown <= kMostMarkedPoints);
    series_named<QLineSeries>(chart, kInputSeries)->replace({{0.0, input}, {cycles, input}});
}

std::unique_ptr<QChart> make_transfer_chart() {
    auto chart = std::make_unique<QChart>();
    add_line(*chart, kTransferSeries, kBlue);
    auto* marker = new QScatterSeries(chart.get());
    marker->setName(QString::fromUtf8(kInputMarkerSeries));
    marker->setColor(kInputColour);
    marker->setBorderColor(kBlack);
    marker->setMarkerSize(11.0);
    chart->addSeries(marker);
    add_captions(*chart, explanation::transfer_curve_captions());
    return chart;
}

double converted_fraction(double input, int bits) {
    engine::SuccessiveApproximation conversion(static_cast<float>(input), bits);
    conversion.convert();
    return engine::code_fraction(conversion.code(), bits);
}

QList<QPointF> transfer_curve(int bits) {
    const int codes = 1 << bits;
    QList<QPointF> curve;
    if (codes <= kMostDrawnSteps) {
        curve.reserve(qsizetype{2} * codes);
        for (int code = 0; code < codes; ++code) {
            const double left = engine::code_fraction(static_cast<std::uint32_t>(code), bits);
            const double right = engine::code_fraction(static_cast<std::uint32_t>(code) + 1, bits);
            const double level = converted_fraction(left, bits);
            curve.append({left, level});
            curve.append({right, level});
        }
    } else {
        curve.reserve(kMostDrawnSteps + 1);
        for (int corner = 0; corner <= kMostDrawnSteps; ++corner) {
            const double input = static_cast<double>(corner) / kMostDrawnSteps;
            curve.append({input, converted_fraction(input, bits)});
        }
    }
    return curve;
}

void fill_transfer_chart(const QChart& chart, const engine::ConversionTrace& trace, const Reveal& reveal) {
    const int bits = trace.settings.bits;
    auto* staircase = series_named<QLineSeries>(chart, kTransferSeries);
    // The curve depends on the word length only; typing a new input just moves the marker.
    if (staircase->property(kCurveBitsProperty).toInt() != bits) {
        staircase->replace(transfer_curve(bits));
        staircase->setProperty(kCurveBitsProperty, bits);
    }
    auto* marker = series_named<QScatterSeries>(chart, kInputMarkerSeries);
    marker->clear();
    if (reveal.shows_everything(trace)) {
        marker->append(std::clamp(static_cast<double>(trace.input_voltage), 0.0, 1.0),
                       engine::code_fraction(trace.final_code, bits));
    }
    set_ranges(chart, 0.0, 1.0, 0.0, 1.0);
}

}  // namespace

std::unique_ptr<QChart> make_chart(ChartKind kind) {
    std::unique_ptr<QChart> chart;
    switch (kind) {
        case ChartKind::sar_staircase: chart = make_sar_chart(); break;
        case ChartKind::delta_sigma: chart = make_delta_sigma_chart(); break;
        case ChartKind::transfer_curve: chart = make_transfer_chart(); break;
    }
    chart->legend()->setAlignment(Qt::AlignBottom);
    // The legend shows each line's style and marker, not only its colour.
    chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    return chart;
}

void fill_chart(QChart& chart, ChartKind kind, const engine::ConversionTrace& trace, const Reveal& reveal) {
    switch (kind) {
        case ChartKind::sar_staircase: fill_sar_chart(chart, trace, reveal); return;
        case ChartKind::delta_sigma: fill_delta_sigma_chart(chart, trace, reveal); return;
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
}

bool is_dense(ChartKind kind, const engine::ConversionTrace& trace) {
    return kind == ChartKind::delta_sigma && static_cast<int>(trace.cycles.size()) > kMostDrawnCycles;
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
                explanation::sar_staircase_summary(trace, reveal.sar_steps, reveal.shows_everything(trace)));
        case ChartKind::delta_sigma:
            return message_text(explanation::delta_sigma_summary(trace, reveal.cycles));
        case ChartKind::transfer_curve:
            return message_text(explanation::transfer_curve_summary(trace, reveal.shows_everything(trace)));
    }
    return {};
}

QAbstractSeries* find_series(const QChart& chart, const QString& name) {
    for (QAbstractSeries* series : chart.series()) {
        if (series->name() == name) return series;
    }
    return nullptr;
}

}  // namespace explain
