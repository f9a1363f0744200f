// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGraphicsObject>
#include <QList>
#include <QPointF>
#include <QRectF>

class QAbstractAxis;
class QChart;
class QScatterSeries;
class QXYSeries;

namespace oversampling {

// A plot's series drawn by an item of its own from the plot's axes: a line series'
// line, a scatter series' markers. Qt Charts outlines the whole shape of a series'
// line each time its points change, for pointing at it, which cost as much as
// drawing it, and makes an item for each marker of a scatter series, outlined too,
// whenever the number of points changes; this item only draws. Its series stays in
// the plot, without points, for the legend, the pen and the axes. It draws as Qt
// Charts does: a line clipped to the plot area, a solid one segment by segment, any
// other style as one path; a marker of the series' shape, size, pen and brush on
// each point within the plot area, clipped to it.
class DrawnSeries : public QGraphicsObject {
    Q_OBJECT

public:
    // Over the series' own place in the plot; the series must be attached to the
    // plot's axes (a QValueAxis or a QLogValueAxis each way).
    DrawnSeries(QChart& chart, QXYSeries& series);

    const QXYSeries& series() const { return series_; }
    // The points in the axes' values.
    const QList<QPointF>& points() const { return points_; }
    void set_points(QList<QPointF> points);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    void name_in_legend(bool named);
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
    void draw_line(QPainter& painter, const QRectF& area) const;
    void draw_markers(QPainter& painter, const QScatterSeries& markers, const QRectF& area) const;

    QChart& chart_;
    QXYSeries& series_;
    const QAbstractAxis* x_axis_;
    const QAbstractAxis* y_axis_;
    QList<QPointF> points_;
    QList<QPointF> places_;  // the points on the plot, for the frame placed_for
    Frame placed_for_;
    bool placed_ = false;
    bool named_in_legend_ = true;  // its legend marker shown, as Qt Charts first shows it
    QRectF area_;
};

}  // namespace oversampling
