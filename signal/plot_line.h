// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGraphicsObject>
#include <QList>
#include <QPointF>
#include <QRectF>

class QAbstractAxis;
class QChart;
class QXYSeries;

namespace signal_ui {

// A plot's line drawn by an item of its own from the plot's axes, in place of its
// series' line. Qt Charts outlines the whole shape of a series' line each time its
// points change, for pointing at it, which cost as much as drawing it; this line is
// only drawn. Its series stays in the plot, without points, for the legend, the pen
// and the axes, and the line is drawn as Qt Charts draws one: clipped to the plot
// area, a solid line segment by segment, any other style as one path.
class PlotLine : public QGraphicsObject {
    Q_OBJECT

public:
    // Over the series' own place in the plot; the series must be attached to the
    // plot's axes (a QValueAxis or a QLogValueAxis each way).
    PlotLine(QChart& chart, QXYSeries& series);

    const QXYSeries& series() const { return series_; }
    // The points in the axes' values.
    const QList<QPointF>& points() const { return points_; }
    void set_points(QList<QPointF> points);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    // An axis' ends, on a logarithmic scale or not.
    struct Scale {
        bool logarithmic = false;
        double from = 0;
        double to = 1;
        bool operator==(const Scale&) const = default;
    };
    // What the points' places on the plot follow from.
    struct Frame {
        QRectF area;
        Scale x, y;
        bool operator==(const Frame&) const = default;
    };
    static Scale scale_of(const QAbstractAxis* axis);
    static double fraction(const Scale& scale, double value);
    Frame frame() const;
    void place(const Frame& frame);
    void follow_area();

    QChart& chart_;
    QXYSeries& series_;
    const QAbstractAxis* x_axis_;
    const QAbstractAxis* y_axis_;
    QList<QPointF> points_;
    QList<QPointF> places_;  // the points on the plot, for the frame placed_for
    Frame placed_for_;
    bool placed_ = false;
    QRectF area_;
};

}  // namespace signal_ui
