// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_style.h"

#include <QChart>
#include <QPen>

namespace forms {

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

void attach_axes(QChart& chart, QAbstractAxis* x, QAbstractAxis* y) {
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
