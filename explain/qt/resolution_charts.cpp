// SPDX-License-Identifier: GPL-3.0-or-later
#include "resolution_charts.h"

#include <QChartView>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QScatterSeries>
#include <QVBoxLayout>
#include <algorithm>

#include "explain/resolution_content.h"
#include "explanation_charts.h"
#include "forms/qt/axis_ticks.h"
#include "forms/qt/chart_style.h"
#include "message_text.h"
#include "plot_view.h"

namespace explain::qt {

namespace {

using forms::okabe_ito::kBlack;
using forms::okabe_ito::kBlue;
using forms::okabe_ito::kGreen;
using forms::okabe_ito::kVermillion;

// Replaces whatever the series held with the drawn values, in one call, so that the chart is told
// of one change rather than one for each point.
void add_points(QLineSeries& series, const std::vector<explain::ErrorPoint>& points) {
    QList<QPointF> list;
    list.reserve(static_cast<qsizetype>(points.size()));
    for (const auto& p : points) list.append({static_cast<double>(p.time), p.drawn});
    series.replace(list);
}

// Log axes over the times and every drawn value, attached to every series so far.
void add_log_axes(QChart& chart, int last_time, double lowest, const QString& x_title) {
    auto* x = new QLogValueAxis(&chart);
    x->setBase(2);
    // A logarithmic axis cannot reach 0, so it starts at time 1. The end is at least 2, which
    // keeps the range from collapsing for a single point or none.
    x->setRange(1, std::max(2, last_time));
    x->setLabelFormat(QStringLiteral("%g"));
    x->setTitleText(x_title);
    auto* y = new QLogValueAxis(&chart);
    y->setBase(10);
    // Half the smaller of the two values leaves room under the lowest point. The level for zero
    // errors counts even when no error is zero, so the axis reaches at least that far down on any
    // trace.
    y->setRange(std::min(lowest, explain::kZeroErrorLevel) / 2, 2);
    y->setTitleText(ResolutionSection::tr("誤差の大きさ |推定 − 入力|"));
    forms::attach_axes(chart, x, y);
    forms::label_decades(chart, *y);
}

// Folds one list into a running minimum, so calls can be nested to cover several lists. An empty
// list returns the given start value.
double lowest_drawn(const std::vector<explain::ErrorPoint>& points, double lowest) {
    for (const auto& p : points) lowest = std::min(lowest, p.drawn);
    return lowest;
}

// PlotView derives its size hint from this minimum: 360 by 280 asks for 450 by 350.
constexpr QSize kSmallestPlot(360, 280);

QChartView* chart_view(QWidget* parent, const QString& name) {
    auto* view = new PlotView(parent);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(kSmallestPlot);
    view->setAccessibleName(name);
    return view;
}

}  // namespace

std::unique_ptr<QChart> resolution_chart(const engine::ConversionTrace& trace) {
    auto chart = std::make_unique<QChart>();
    chart->setTitle(ResolutionSection::tr("分解能と時間：ステップごと・サイクルごとの誤差"));
    const explain::Resolution errors = explain::resolution(trace);
    add_points(*add_keyed_line(*chart, kSarErrorSeries, kBlue, Qt::SolidLine), errors.sar);
    add_points(*add_keyed_line(*chart, kDeltaSigmaErrorSeries, kVermillion, Qt::SolidLine),
               errors.delta_sigma);
    QLineSeries* sar_envelope = add_keyed_line(*chart, kSarEnvelopeSeries, kBlue, Qt::DashLine);
    // The envelope is sampled only at the times that have an error, so it ends where the error
    // line ends.
    for (const auto& p : errors.sar) sar_envelope->append(p.time, explain::sar_envelope(p.time));
    QLineSeries* ds_envelope = add_keyed_line(*chart, kDeltaSigmaEnvelopeSeries, kVermillion, Qt::DotLine);
    for (const auto& p : errors.delta_sigma)
        ds_envelope->append(p.time, explain::delta_sigma_envelope(p.time));
    // Zero errors are already points of the lines above, at their drawn level. These squares mark
    // them as exact zeros, since a logarithmic axis has no place for 0 itself.
    auto* zeros = new QScatterSeries(chart.get());
    set_series_key(*zeros, kZeroErrorSeries);
    zeros->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    zeros->setColor(kBlack);
    zeros->setMarkerSize(8);
    for (const auto* points : {&errors.sar, &errors.delta_sigma})
        for (const auto& p : *points)
            if (p.zero) zeros->append(p.time, p.drawn);
    chart->addSeries(zeros);
    // The two lists may differ in length, and the longer one sets the time axis: 24 steps beside
    // 100 cycles give an axis to 100.
    const int last = static_cast<int>(std::max(errors.sar.size(), errors.delta_sigma.size()));
    // Comes after the last series is added, because the axes are attached only to series already
    // in the chart. The minimum starts at 1 and passes through both lists.
    add_log_axes(*chart, last, lowest_drawn(errors.delta_sigma, lowest_drawn(errors.sar, 1)),
                 ResolutionSection::tr("ステップ k / サイクル m"));
    return chart;
}

std::unique_ptr<QChart> worst_case_chart(const std::vector<explain::ErrorPoint>& worst) {
    auto chart = std::make_unique<QChart>();
    chart->setTitle(ResolutionSection::tr("入力 k/1024 すべてでの ΔΣ型の最大の誤差"));
    add_points(*add_keyed_line(*chart, kWorstErrorSeries, kVermillion, Qt::SolidLine), worst);
    QLineSeries* bound = add_keyed_line(*chart, kDeltaSigmaEnvelopeSeries, kBlack, Qt::DotLine);
    QLineSeries* twice = add_keyed_line(*chart, kDoubleEnvelopeSeries, kGreen, Qt::DashLine);
    for (const auto& p : worst) {
        bound->append(p.time, explain::delta_sigma_envelope(p.time));
        // Twice the bound at the same cycle: where the envelope is 1/4, this line is at 1/2.
        twice->append(p.time, 2 * explain::delta_sigma_envelope(p.time));
    }
    // The number of points stands for the last time, which relies on the times running from 1
    // without gaps.
    add_log_axes(*chart, static_cast<int>(worst.size()), lowest_drawn(worst, 1),
                 ResolutionSection::tr("サイクル m"));
    return chart;
}

ResolutionSection::ResolutionSection(QWidget* parent)
    : QGroupBox(tr("分解能と時間"), parent),
      resolution_(chart_view(this, tr("ステップごと・サイクルごとの誤差"))),
      worst_(chart_view(this, tr("入力 k/1024 すべてでの最大の誤差"))),
      sentence_(new QLabel(this)) {
    setAccessibleName(title());
    sentence_->setWordWrap(true);
    // Its powers of two raise their exponents.
    sentence_->setTextFormat(Qt::RichText);
    sentence_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    sentence_->setAccessibleDescription(tr("分解能と時間の説明"));
    auto* plots = new QHBoxLayout;
    plots->addWidget(resolution_);
    plots->addWidget(worst_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sentence_);
    layout->addLayout(plots);
}

void ResolutionSection::changeEvent(QEvent* event) {
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::FontChange) follow_font();
}

void ResolutionSection::follow_font() {
    // A QChartView has a chart from its construction, so this also works before the first trace is
    // shown.
    for (QChartView* view : {resolution_, worst_}) set_chart_font(*view->chart(), font());
}

// Rebuilds the trace's plot on each call but keeps the worst case, plot and sentence, until the
// settings differ from those it was drawn for.
void ResolutionSection::show_trace(const engine::ConversionTrace& trace) {
    const explain::Resolution errors = explain::resolution(trace);
    QString words = message_text(explain::resolution_sentence(trace, errors));
    // The worst case depends only on the settings: drawn again only when they change.
    if (!(trace.settings == worst_settings_)) {
        worst_settings_ = trace.settings;
        const auto worst = explain::worst_delta_sigma_errors(trace.settings);
        // The view takes ownership of the new chart and gives up the old one without deleting it.
        // The old pointer must therefore be fetched before setChart and deleted after it.
        QChart* old = worst_->chart();
        worst_->setChart(worst_case_chart(worst).release());
        delete old;
        follow_font();
        // Kept in a member because later calls with the same settings skip this block and still
        // need the sentence.
        worst_sentence_ = message_text(explain::worst_case_sentence(worst));
    }
    words += QStringLiteral("<br>") + worst_sentence_;
    sentence_->setText(words);
    QChart* old = resolution_->chart();
    resolution_->setChart(resolution_chart(trace).release());
    delete old;
    // A new chart starts with default fonts, so the section's font is applied again after each
    // replacement.
    follow_font();
}

}  // namespace explain::qt
