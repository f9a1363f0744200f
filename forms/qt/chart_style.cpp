// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_style.h"

#include <QChart>
#include <QPen>

namespace forms {

// Builds a styled line series and hands it to the chart, which owns it, so the caller must not
// delete the returned pointer.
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

}  // namespace forms
