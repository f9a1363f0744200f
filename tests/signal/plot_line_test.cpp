// SPDX-License-Identifier: GPL-3.0-or-later
// A line drawn apart from its series lands on the pixels where Qt Charts draws the
// series' own line, through a change of points, of the axes and of the plot's size.
#include "signal/plot_line.h"

#include <gtest/gtest.h>

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QImage>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QValueAxis>
#include <functional>
#include <memory>

namespace {

struct Plot {
    std::unique_ptr<QChartView> view;
    QLineSeries* series = nullptr;
    signal_ui::PlotLine* line = nullptr;  // null where the series draws its own line
};

// A plot of one line on a linear or logarithmic x axis, its line drawn by its series
// or by a PlotLine.
Plot plot_of(bool logarithmic, Qt::PenStyle style, bool apart, const QList<QPointF>& points) {
    auto* chart = new QChart;
    chart->legend()->hide();
    Plot p;
    p.series = new QLineSeries(chart);
    QPen pen(Qt::black);
    pen.setWidthF(2.0);
    pen.setStyle(style);
    p.series->setPen(pen);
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
        p.line = new signal_ui::PlotLine(*chart, *p.series);
        p.line->set_points(points);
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

TEST(PlotLine, LandsWhereTheSeriesOwnLineWouldThroughChangesOfPointsAxesAndSize) {
    using Change = std::function<void(Plot&)>;
    const QList<QPointF> later = zigzag(10, 90, 9, false);
    const struct {
        const char* name;
        bool logarithmic;
        Qt::PenStyle style;
        QList<QPointF> points;
        Change change;
    } cases[] = {
        {"solid, linear", false, Qt::SolidLine, zigzag(0, 100, 40, false), nullptr},
        {"dashed, logarithmic", true, Qt::DashLine, zigzag(0.001, 0.5, 30, true), nullptr},
        // Beyond the axes on both sides: cut at the plot's edges.
        {"clipped", false, Qt::SolidLine, zigzag(-50, 150, 25, false),
         [](Plot& p) {
             static_cast<QValueAxis*>(p.view->chart()->axes(Qt::Vertical).front())->setRange(-0.5, 0.5);
         }},
        {"new points", false, Qt::SolidLine, zigzag(0, 100, 40, false),
         [later](Plot& p) {
             if (p.line != nullptr)
                 p.line->set_points(later);
             else
                 p.series->replace(later);
         }},
        {"new range", true, Qt::DashDotLine, zigzag(0.001, 0.5, 30, true),
         [](Plot& p) {
             static_cast<QLogValueAxis*>(p.view->chart()->axes(Qt::Horizontal).front())->setRange(0.01, 0.2);
         }},
        {"new size", false, Qt::SolidLine, zigzag(0, 100, 40, false),
         [](Plot& p) { p.view->resize(360, 420); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Plot own = plot_of(c.logarithmic, c.style, false, c.points);
        Plot apart = plot_of(c.logarithmic, c.style, true, c.points);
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
        const int line = dark_pixels(expected);
        ASSERT_GT(line, 400);
        // Both antialias alike; a pixel's darkness may fall either side of the mark
        // where the two place a vertex a fraction of a pixel apart.
        EXPECT_LE(differing_pixels(expected, drawn), line / 200) << line << " pixels of line";
        // What it draws lies within what it tells the scene, so that a repaint of any
        // part of the plot area draws it.
        const QChart& chart = *apart.view->chart();
        EXPECT_TRUE(apart.line->mapRectToItem(&chart, apart.line->boundingRect()).contains(chart.plotArea()));
    }
}

}  // namespace
