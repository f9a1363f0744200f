// SPDX-License-Identifier: GPL-3.0-or-later
#include "axis_ticks.h"

#include <QCategoryAxis>
#include <QChart>
#include <QLogValueAxis>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace forms {

namespace {

// 10 raised to the whole power, the minus sign a true minus.
QString power_of_ten(int exponent) {
    // The sign is added separately below, so only the magnitude is converted.
    const QString digits = QString::number(std::abs(exponent));
    return QStringLiteral("10<sup>%1%2</sup>")
        .arg(exponent < 0 ? QStringLiteral("\u2212") : QString(), digits);
}

// Runs again on every range change, so the old labels go first. An axis from 0.05 to 200 spans
// about -1.3 to 2.3 in logarithms and gets labels for -1, 0, 1 and 2.
void place_decades(QCategoryAxis& decades, double min, double max) {
    for (const QString& label : decades.categoriesLabels()) decades.remove(label);
    // The negated tests also reject NaN; the axis is then left without labels.
    if (!(min > 0) || !(max > min)) return;
    const double low = std::log10(min), high = std::log10(max);
    decades.setRange(low, high);
    decades.setStartValue(low);
    for (int k = static_cast<int>(std::ceil(low)); k <= static_cast<int>(std::floor(high)); ++k)
        decades.append(power_of_ten(k), k);
}

}  // namespace

// Rounds a positive step up to 1, 2 or 5 times a power of ten: 0.03 gives 0.05, and 7 gives 10.
// The small tolerance keeps a step that is already round from jumping to the next one through
// rounding error.
double round_step(double step) {
    const double power = std::pow(10.0, std::floor(std::log10(step)));
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= step * (1 - 1e-9)) return factor * power;
    }
    return 10.0 * power;
}

void set_round_ticks(QValueAxis& axis, double step) {
    axis.setTickType(QValueAxis::TicksDynamic);
    axis.setTickAnchor(0.0);
    axis.setTickInterval(step);
    // A step of 0.05 needs 2 decimals, while 20 gives a negative count that is raised to 0.
    const int decimals = std::max(0, static_cast<int>(std::ceil(-std::log10(step) - 1e-9)));
    axis.setLabelFormat(QStringLiteral("%.%1f").arg(decimals));
}

// The axis must already be on the chart with its title and fonts set, because they and its
// alignment are copied once here.
void label_decades(QChart& chart, QLogValueAxis& axis) {
    axis.setLabelsVisible(false);
    auto* decades = new QCategoryAxis(&chart);
    decades->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    decades->setGridLineVisible(false);
    decades->setLineVisible(false);
    decades->setLabelsFont(axis.labelsFont());
    // The title beside the labels: an axis without labels squeezes its own.
    decades->setTitleText(axis.titleText());
    decades->setTitleFont(axis.titleFont());
    axis.setTitleText(QString());
    chart.addAxis(decades, axis.alignment());
    // The signal reports only later changes, so the first labels are placed directly.
    place_decades(*decades, axis.min(), axis.max());
    // Passing decades as the context ends the connection when it is destroyed.
    QObject::connect(&axis, &QLogValueAxis::rangeChanged, decades,
                     [decades](qreal min, qreal max) { place_decades(*decades, min, max); });
}

}  // namespace forms
