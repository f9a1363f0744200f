// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_style.h"

#include <QChart>
#include <QPen>
#include <QXYSeries>
#include <algorithm>

namespace forms {

// Fills a chart and restyles what it already holds. Lines go in first and the axes after them,
// because attaching reaches just the series present at that moment. Widening can be repeated with
// other widths, since a line carries the width it was made with as a property of its own. Lookup
// goes by object name, which add_line leaves unset: it sets only the displayed name.
QLineSeries* add_line(QChart& chart, const char* name, const QColor& colour, Qt::PenStyle style,
                      double width) {
    auto* series = new QLineSeries(&chart);
    series->setName(QString::fromUtf8(name));
    QPen pen(colour);
    pen.setWidthF(width);
    pen.setStyle(style);
    series->setPen(pen);
    chart.addSeries(series);
    return series;
}

void widen_lines(QChart& chart, double least_width) {
    // The width a line was made with, kept on the series the first time it is widened.
    static constexpr const char* kMadeWidth = "madeLineWidth";
    for (QAbstractSeries* series : chart.series()) {
        auto* line = qobject_cast<QXYSeries*>(series);
        if (line == nullptr || line->pen().style() == Qt::NoPen) continue;
        // Stored once, so widths do not creep: a line made at 2.0 becomes 3.0 for a least width of
        // 3 and 2.0 again for 0.
        if (!line->property(kMadeWidth).isValid()) line->setProperty(kMadeWidth, line->pen().widthF());
        QPen pen = line->pen();
        pen.setWidthF(std::max(line->property(kMadeWidth).toDouble(), least_width));
        line->setPen(pen);
    }
}

void attach_axes(QChart& chart, QAbstractAxis* x, QAbstractAxis* y) {
    // A series can attach only an axis its chart already has, so both are added first.
    chart.addAxis(x, Qt::AlignBottom);
    chart.addAxis(y, Qt::AlignLeft);
    for (QAbstractSeries* series : chart.series()) {
        series->attachAxis(x);
        series->attachAxis(y);
    }
}

QAbstractSeries* find_series(const QChart& chart, const QString& name) {
    for (QAbstractSeries* series : chart.series()) {
        if (series->objectName() == name) return series;
    }
    return nullptr;
}

}  // namespace forms
