// SPDX-License-Identifier: GPL-3.0-or-later
// A line or markers drawn apart from their series land on the pixels where Qt Charts
// draws the series' own, through a change of points, of the axes and of the plot's size.
#include "oversampling/qt/drawn_series.h"

#include <gtest/gtest.h>

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QImage>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QScatterSeries>
#include <QValueAxis>
#include <functional>
#include <memory>

namespace {

struct Plot {
    std::unique_ptr<QChartView> view;
    QXYSeries* series = nullptr;
    oversampling::DrawnSeries* drawn = nullptr;  // null where the series draws itself
};

// A line of the pen's style, or markers of a shape.
struct Look {
    Qt::PenStyle line = Qt::NoPen;
    QScatterSeries::MarkerShape marker = QScatterSeries::MarkerShapeCircle;
};
constexpr Look line_of(Qt::PenStyle style) { return {style, {}}; }
constexpr Look markers_of(QScatterSeries::MarkerShape shape) { return {Qt::NoPen, shape}; }

QXYSeries* series_of(const Look& look, QChart& chart) {
    QPen pen(Qt::black);
    if (look.line == Qt::NoPen) {
        auto* markers = new QScatterSeries(&chart);
        markers->setMarkerShape(look.marker);
        markers->setMarkerSize(9.0);
        markers->setBrush(Qt::black);
        markers->setPen(pen);
        return markers;
    }
    auto* line = new QLineSeries(&chart);
    pen.setWidthF(2.0);
    pen.setStyle(look.line);
    line->setPen(pen);
    return line;
}

// A plot of one series on a linear or logarithmic x axis, drawn by itself or by a
// DrawnSeries.
Plot plot_of(bool logarithmic, const Look& look, bool apart, const QList<QPointF>& points) {
    auto* chart = new QChart;
    chart->legend()->hide();
    Plot p;
    p.series = series_of(look, *chart);
    chart->addSeries(p.series);
    QAbstractAxis* x = nullptr;
    if (logarithmic) {
        auto* log = new QLogValueAxis(chart);
        log->setRange(0.001, 0.5);
        x = log;
    } else {
        auto* value = new QValueAxis(chart);
        value->setRange(0, 100);
        x = value;
    }
    auto* y = new QValueAxis(chart);
    y->setRange(-1, 1);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    p.series->attachAxis(x);
    p.series->attachAxis(y);
    if (apart) {
        p.drawn = new oversampling::DrawnSeries(*chart, *p.series);
        p.drawn->set_points(points);
    } else {
        p.series->replace(points);
    }
    p.view = std::make_unique<QChartView>(chart);
    p.view->resize(480, 320);
    p.view->show();
    QCoreApplication::processEvents();
    return p;
}

QImage picture(Plot& p) {
    QCoreApplication::processEvents();
    return p.view->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Pixels of the line: nearly black, where the grid and the labels are grey at the darkest.
int dark_pixels(const QImage& image) {
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 40 ? 1 : 0;
    }
    return dark;
}

int differing_pixels(const QImage& a, const QImage& b) {
    int differ = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            differ += (qGray(a.pixel(x, y)) < 40) != (qGray(b.pixel(x, y)) < 40) ? 1 : 0;
    }
    return differ;
}

QList<QPointF> zigzag(double from, double to, int count, bool logarithmic) {
    QList<QPointF> points;
    for (int i = 0; i < count; ++i) {
        const double t = i / double(count - 1);
        const double x = logarithmic ? from * std::pow(to / from, t) : from + (to - from) * t;
        points.append({x, (i % 2 == 0 ? 0.8 : -0.6) * (1.0 - 0.5 * t)});
    }
    return points;
}

TEST(DrawnSeries, LandsWhereTheSeriesOwnWouldThroughChangesOfPointsAxesAndSize) {
    using Change = std::function<void(Plot&)>;
    const auto new_points = [](const QList<QPointF>& points) {
        return [points](Plot& p) {
            if (p.drawn != nullptr)
                p.drawn->set_points(points);
            else
                p.series->replace(points);
        };
    };
    const auto new_log_range = [](Plot& p) {
        static_cast<QLogValueAxis*>(p.view->chart()->axes(Qt::Horizontal).front())->setRange(0.01, 0.2);
    };
    const struct {
        const char* name;
        bool logarithmic;
        Look look;
        QList<QPointF> points;
        Change change;
        int least_dark;  // pixels the series' own drawing darkens, at the least
    } cases[] = {
        {"solid, linear", false, line_of(Qt::SolidLine), zigzag(0, 100, 40, false), nullptr, 400},
        {"dashed, logarithmic", true, line_of(Qt::DashLine), zigzag(0.001, 0.5, 30, true), nullptr, 400},
        // Beyond the axes on both sides: cut at the plot's edges.
        {"clipped", false, line_of(Qt::SolidLine), zigzag(-50, 150, 25, false),
         [](Plot& p) {
             static_cast<QValueAxis*>(p.view->chart()->axes(Qt::Vertical).front())->setRange(-0.5, 0.5);
         },
         400},
        {"new points", false, line_of(Qt::SolidLine), zigzag(0, 100, 40, false),
         new_points(zigzag(10, 90, 9, false)), 400},
        {"new range", true, line_of(Qt::DashDotLine), zigzag(0.001, 0.5, 30, true), new_log_range, 400},
        {"new size", false, line_of(Qt::SolidLine), zigzag(0, 100, 40, false),
         [](Plot& p) { p.view->resize(360, 420); }, 400},
        {"circles", false, markers_of(QScatterSeries::MarkerShapeCircle), zigzag(0, 100, 12, false), nullptr,
         500},
        {"squares, logarithmic", true, markers_of(QScatterSeries::MarkerShapeRectangle),
         zigzag(0.001, 0.5, 12, true), nullptr, 500},
        {"triangles", false, markers_of(QScatterSeries::MarkerShapeTriangle), zigzag(0, 100, 12, false),
         nullptr, 300},
        // Fewer of them, where Qt Charts makes its markers anew.
        {"markers, fewer", false, markers_of(QScatterSeries::MarkerShapeCircle), zigzag(0, 100, 12, false),
         new_points(zigzag(10, 90, 7, false)), 300},
        // Some now beyond the axis: those are not drawn, those at the edge are cut there.
        {"markers, new range", true, markers_of(QScatterSeries::MarkerShapeRectangle),
         zigzag(0.001, 0.5, 14, true), new_log_range, 300},
        // Just beyond the plot area, where half of each would reach into it.
        {"markers just beyond", false, markers_of(QScatterSeries::MarkerShapeCircle),
         zigzag(0, 100, 6, false) + QList<QPointF>{{101, 0.5}, {-1, -0.5}, {50, 1.02}, {30, -1.02}}, nullptr,
         300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Plot own = plot_of(c.logarithmic, c.look, false, c.points);
        Plot apart = plot_of(c.logarithmic, c.look, true, c.points);
        // Drawn once before the change, as a window is.
        picture(own);
        picture(apart);
        if (c.change) {
            c.change(own);
            c.change(apart);
        }
        const QImage expected = picture(own);
        const QImage drawn = picture(apart);
        ASSERT_EQ(expected.size(), drawn.size());
        const int dark = dark_pixels(expected);
        ASSERT_GT(dark, c.least_dark);
        // Both antialias alike; a pixel's darkness may fall either side of the mark
        // where the two place a vertex a fraction of a pixel apart.
        EXPECT_LE(differing_pixels(expected, drawn), dark / 200) << dark << " dark pixels";
        // What it draws lies within what it tells the scene, so that a repaint of any
        // part of the plot area draws it.
        const QChart& chart = *apart.view->chart();
        EXPECT_TRUE(
            apart.drawn->mapRectToItem(&chart, apart.drawn->boundingRect()).contains(chart.plotArea()));
    }
}

}  // namespace
