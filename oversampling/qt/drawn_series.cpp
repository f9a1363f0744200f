// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawn_series.h"

#include <QChart>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLegendMarker>
#include <QLogValueAxis>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QScatterSeries>
#include <QValueAxis>
#include <QXYSeries>
#include <cmath>
#include <utility>

namespace oversampling {

namespace {

// Above the plot's grid and its areas, as a series is; among the series in the order
// they were added to the plot, as Qt Charts stacks them.
constexpr double kSeriesZ = 4.0;

const QAbstractAxis* axis_of(QXYSeries& series, Qt::Orientation orientation) {
    for (const QAbstractAxis* axis : series.attachedAxes()) {
        if (axis->orientation() == orientation) return axis;
    }
    return nullptr;
}

QPainterPath marker_path(QScatterSeries::MarkerShape shape, double size) {
    QPainterPath path;
    const QRectF box(0, 0, size, size);
    switch (shape) {
        case QScatterSeries::MarkerShapeCircle: path.addEllipse(box); break;
        case QScatterSeries::MarkerShapeTriangle:
            // Open, as a polygon item outlines its polygon for its bounds.
            path.addPolygon(QPolygonF{{size / 2.0, 0.0}, box.bottomRight(), box.bottomLeft()});
            break;
        default: path.addRect(box); break;
    }
    return path;
}

// Qt Charts centres a marker's item on its point by the item's bounds, which take in the
// outline's stroke: a marker lies up and to the left of its point by half the outline.
QPointF marker_corner(const QPainterPath& marker, const QPen& pen) {
    if (pen.style() == Qt::NoPen || pen.widthF() <= 0.0) return marker.boundingRect().bottomRight() / 2.0;
    QPainterPathStroker stroker;
    stroker.setWidth(pen.widthF());
    stroker.setCapStyle(pen.capStyle());
    stroker.setJoinStyle(pen.joinStyle());
    stroker.setMiterLimit(pen.miterLimit());
    const QSizeF bounds = (stroker.createStroke(marker) + marker).controlPointRect().size();
    return {bounds.width() / 2.0, bounds.height() / 2.0};
}

}  // namespace

DrawnSeries::Scale DrawnSeries::scale_of(const QAbstractAxis* axis) {
    if (const auto* log = qobject_cast<const QLogValueAxis*>(axis)) return {true, log->min(), log->max()};
    if (const auto* value = qobject_cast<const QValueAxis*>(axis)) return {false, value->min(), value->max()};
    return {};
}

// Where a value lies between the axis' ends, 0 at the first and 1 at the last.
double DrawnSeries::fraction(const Scale& s, double value) {
    if (s.logarithmic) return std::log(value / s.from) / std::log(s.to / s.from);
    return (value - s.from) / (s.to - s.from);
}

DrawnSeries::DrawnSeries(QChart& chart, QXYSeries& series)
    : QGraphicsObject(&chart),
      chart_(chart),
      series_(series),
      x_axis_(axis_of(series, Qt::Horizontal)),
      y_axis_(axis_of(series, Qt::Vertical)),
      area_(chart.plotArea()) {
    setZValue(kSeriesZ);
    connect(&chart, &QChart::plotAreaChanged, this, &DrawnSeries::follow_area);
    // A new range moves every point: drawn again, placed at the next paint.
    for (QAbstractAxis* axis : series.attachedAxes()) {
        if (auto* log = qobject_cast<QLogValueAxis*>(axis))
            connect(log, &QLogValueAxis::rangeChanged, this, [this] { update(); });
        else if (auto* value = qobject_cast<QValueAxis*>(axis))
            connect(value, &QValueAxis::rangeChanged, this, [this] { update(); });
    }
}

// Only on a change: a marker shown again before the legend is laid out (a figure drawn
// without a window) keeps no room for its label. The marker's own isVisible() cannot
// tell, since it is false in a plot not yet shown.
void DrawnSeries::name_in_legend(bool named) {
    if (named == named_in_legend_) return;
    named_in_legend_ = named;
    for (QLegendMarker* marker : chart_.legend()->markers(&series_)) marker->setVisible(named);
    // The legend keeps a hidden marker's room until its layout is done again.
    chart_.legend()->layout()->invalidate();
}

void DrawnSeries::set_points(QList<QPointF> points) {
    // The legend names only what is drawn: no overload mark where none overloads, no second
    // integrator for the first order.
    name_in_legend(!points.isEmpty());
    if (points == points_) return;
    points_ = std::move(points);
    placed_ = false;
    update();
}

void DrawnSeries::follow_area() {
    prepareGeometryChange();
    area_ = chart_.plotArea();
}

// Lines and markers alike are clipped to the plot area.
QRectF DrawnSeries::boundingRect() const { return area_; }

DrawnSeries::Frame DrawnSeries::frame() const {
    return {chart_.plotArea(), scale_of(x_axis_), scale_of(y_axis_)};
}

void DrawnSeries::place(const Frame& f) {
    places_.resize(points_.size());
    for (qsizetype i = 0; i < points_.size(); ++i) {
        places_[i] = {f.area.left() + fraction(f.x, points_[i].x()) * f.area.width(),
                      f.area.bottom() - fraction(f.y, points_[i].y()) * f.area.height()};
    }
    placed_for_ = f;
    placed_ = true;
}

void DrawnSeries::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (points_.isEmpty() || !series_.isVisible()) return;
    const Frame now = frame();
    if (!placed_ || !(now == placed_for_)) place(now);
    painter->save();
    painter->setPen(series_.pen());
    if (const auto* markers = qobject_cast<const QScatterSeries*>(&series_))
        draw_markers(*painter, *markers, now.area);
    else
        draw_line(*painter, now.area);
    painter->restore();
}

void DrawnSeries::draw_line(QPainter& painter, const QRectF& area) const {
    if (places_.size() < 2) return;
    painter.setClipRect(area);
    if (series_.pen().style() == Qt::SolidLine) {
        for (qsizetype i = 1; i < places_.size(); ++i) painter.drawLine(places_[i - 1], places_[i]);
    } else {
        // A dash pattern runs on across the vertices only along one path.
        painter.drawPolyline(places_.constData(), static_cast<int>(places_.size()));
    }
}

void DrawnSeries::draw_markers(QPainter& painter, const QScatterSeries& markers, const QRectF& area) const {
    painter.setBrush(markers.brush());
    painter.setClipRect(area);
    const QScatterSeries::MarkerShape shape = markers.markerShape();
    const QPainterPath marker = marker_path(shape, markers.markerSize());
    const QPointF corner = marker_corner(marker, markers.pen());
    const QRectF box = marker.boundingRect();
    const QPolygonF corners = marker.toFillPolygon();
    for (const QPointF& place : places_) {
        if (!area.contains(place)) continue;
        // Each drawn as Qt Charts' marker item draws itself, at the item's place.
        const QPointF at = place - corner;
        switch (shape) {
            case QScatterSeries::MarkerShapeCircle: painter.drawEllipse(box.translated(at)); break;
            case QScatterSeries::MarkerShapeTriangle: painter.drawPolygon(corners.translated(at)); break;
            default: painter.drawRect(box.translated(at)); break;
        }
    }
}

}  // namespace oversampling
