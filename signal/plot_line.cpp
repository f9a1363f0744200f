// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot_line.h"

#include <QChart>
#include <QLogValueAxis>
#include <QPainter>
#include <QValueAxis>
#include <QXYSeries>
#include <cmath>
#include <utility>

namespace signal_ui {

namespace {

// Above the plot's grid and its areas, as a series' line is.
constexpr double kLineZ = 4.0;

// Draws a line over a chart from points given in the axes' values. set_points keeps the points and
// marks their places stale; paint then takes a Frame of the plot area and both axes' ends, works
// out the places again only if the points or that Frame changed, and strokes them with the series'
// pen. Signals from the axes only ask for a repaint, and one from the chart moves the bounds. The
// series is held by reference, so it must outlive the painting.
const QAbstractAxis* axis_of(QXYSeries& series, Qt::Orientation orientation) {
    for (const QAbstractAxis* axis : series.attachedAxes()) {
        if (axis->orientation() == orientation) return axis;
    }
    return nullptr;
}

}  // namespace

// A null axis fails both casts as an axis of another type does, and gets the default linear scale
// from 0 to 1.
PlotLine::Scale PlotLine::scale_of(const QAbstractAxis* axis) {
    if (const auto* log = qobject_cast<const QLogValueAxis*>(axis)) return {true, log->min(), log->max()};
    if (const auto* value = qobject_cast<const QValueAxis*>(axis)) return {false, value->min(), value->max()};
    return {};
}

// Where a value lies between the axis' ends, 0 at the first and 1 at the last.
double PlotLine::fraction(const Scale& s, double value) {
    // On an axis from 1 to 100 the value 10 gives log 10 / log 100 = 0.5; the logarithm's base
    // cancels out. Value and ends must be above zero here, and the ends must differ on either
    // scale.
    if (s.logarithmic) return std::log(value / s.from) / std::log(s.to / s.from);
    return (value - s.from) / (s.to - s.from);
}

PlotLine::PlotLine(QChart& chart, QXYSeries& series)
    : QGraphicsObject(&chart),
      chart_(chart),
      series_(series),
      x_axis_(axis_of(series, Qt::Horizontal)),
      y_axis_(axis_of(series, Qt::Vertical)),
      area_(chart.plotArea()) {
    setZValue(kLineZ);
    connect(&chart, &QChart::plotAreaChanged, this, &PlotLine::follow_area);
    // A new range moves every point: drawn again, placed at the next paint.
    for (QAbstractAxis* axis : series.attachedAxes()) {
        if (auto* log = qobject_cast<QLogValueAxis*>(axis))
            connect(log, &QLogValueAxis::rangeChanged, this, [this] { update(); });
        else if (auto* value = qobject_cast<QValueAxis*>(axis))
            connect(value, &QValueAxis::rangeChanged, this, [this] { update(); });
    }
}

void PlotLine::set_points(QList<QPointF> points) {
    if (points == points_) return;
    points_ = std::move(points);
    placed_ = false;
    update();
}

void PlotLine::follow_area() {
    // Must come before area_ changes: the scene has to learn of the move while boundingRect still
    // gives the old bounds.
    prepareGeometryChange();
    area_ = chart_.plotArea();
}

QRectF PlotLine::boundingRect() const { return area_; }

PlotLine::Frame PlotLine::frame() const { return {chart_.plotArea(), scale_of(x_axis_), scale_of(y_axis_)}; }

void PlotLine::place(const Frame& f) {
    places_.resize(points_.size());
    for (qsizetype i = 0; i < points_.size(); ++i) {
        // Screen y grows downwards, so heights are taken off the bottom: with the bottom at 120
        // and a height of 100, a fraction of 0.25 lands at 95. Values beyond the axis fall outside
        // the area and are left to paint's clip.
        places_[i] = {f.area.left() + fraction(f.x, points_[i].x()) * f.area.width(),
                      f.area.bottom() - fraction(f.y, points_[i].y()) * f.area.height()};
    }
    placed_for_ = f;
    placed_ = true;
}

void PlotLine::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (points_.size() < 2 || !series_.isVisible()) return;
    const Frame now = frame();
    // Comparing here, not in the signal handlers, lets several range changes before one paint cost
    // a single placing.
    if (!placed_ || !(now == placed_for_)) place(now);
    painter->save();
    painter->setPen(series_.pen());
    painter->setClipRect(now.area);
    if (series_.pen().style() == Qt::SolidLine) {
        for (qsizetype i = 1; i < places_.size(); ++i) painter->drawLine(places_[i - 1], places_[i]);
    } else {
        // A dash pattern runs on across the vertices only along one path.
        painter->drawPolyline(places_.constData(), static_cast<int>(places_.size()));
    }
    painter->restore();
}

}  // namespace signal_ui
