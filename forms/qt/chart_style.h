// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QLineSeries>

class QAbstractAxis;
class QAbstractSeries;
class QChart;
class QString;

namespace forms {

// The Okabe–Ito colours, which stay apart under the common colour-vision
// deficiencies. Every plot also gives each line a style of its own, so that no
// line is told by its colour alone.
namespace okabe_ito {
inline const QColor kBlack(0, 0, 0);
inline const QColor kBlue(0, 114, 178);
inline const QColor kSkyBlue(86, 180, 233);
inline const QColor kVermillion(213, 94, 0);
inline const QColor kGreen(0, 158, 115);
inline const QColor kYellow(240, 228, 66);
}  // namespace okabe_ito

// A named line of the given colour, style and width, added to the chart.
QLineSeries* add_line(QChart& chart, const char* name, const QColor& colour,
                      Qt::PenStyle style = Qt::SolidLine, double width = 2.0);

// Every line of the chart at least that wide, or, with 0, as wide as it was made:
// for 授業用表示 (forms/qt/classroom_display.h). Lines drawn with no pen stay so.
void widen_lines(QChart& chart, double least_width);

// The axes added at the bottom and the left, each attached to every series so far.
void attach_axes(QChart& chart, QAbstractAxis* x, QAbstractAxis* y);

// The chart's series of that name (its object name, the untranslated key the plot
// gave it), or nullptr.
QAbstractSeries* find_series(const QChart& chart, const QString& name);

}  // namespace forms
