// SPDX-License-Identifier: GPL-3.0-or-later
#include "explain/qt/explanation_charts.h"

#include <gtest/gtest.h>

#include <QAreaSeries>
#include <QGraphicsScene>
#include <QImage>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <QValueAxis>
#include <cmath>

#include "engine/successive_approximation.h"
#include "explain/qt/inner_chart.h"
#include "explain/qt/table_text.h"

namespace {

using explain::qt::ChartKind;

// Reads the points of the series with this name. Line and scatter series both derive from
// QXYSeries, so one cast serves both. A missing series, or one of another kind such as an area, is
// recorded as a failure and gives an empty list; the callers' ASSERT_EQ on the size then ends the
// test before an index is used.
QList<QPointF> points_of(const QChart& chart, const char* name) {
    auto* series = qobject_cast<QXYSeries*>(explain::qt::find_series(chart, QString::fromUtf8(name)));
    if (series == nullptr) {
        ADD_FAILURE() << "no series " << name;
        return {};
    }
    return series->points();
}

// Takes the number at the start of a cell: strtod stops at the first character that can't belong
// to it, and gives 0 where the text starts with no number.
double cell_number(const QString& text) { return std::strtod(text.toUtf8().constData(), nullptr); }

// Each table row is one step of the staircase, so row i must give points 2i and 2i + 1. The inputs
// include one below the range, one above it and the smallest positive float.
TEST(ExplanationCharts, StaircaseIsTheTablesThresholds) {
    for (const float input : {0.3f, 0.4f, -0.25f, 1.5f, 1e-45f}) {
        const engine::ConversionTrace trace = engine::trace_conversion(input, {12, 5});
        const explain::qt::Table table = explain::qt::sar_table(trace);
        const auto chart = explain::qt::build_chart(ChartKind::sar_staircase, trace);
        const QList<QPointF> staircase = points_of(*chart, explain::qt::kThresholdSeries);
        ASSERT_EQ(staircase.size(), 2 * table.rows.size()) << input;
        for (int i = 0; i < table.rows.size(); ++i) {
            const double threshold = cell_number(table.rows[i][3]);
            // QPointF's own == allows a difference of about 1e-12, so comparing whole points is
            // slightly tolerant, while the comparisons of a bare y() below are exact.
            EXPECT_EQ(staircase[qsizetype{2} * i], QPointF(i, threshold));
            EXPECT_EQ(staircase[2 * i + 1], QPointF(i + 1, threshold));
        }
        const QList<QPointF> line = points_of(*chart, explain::qt::kInputSeries);
        ASSERT_EQ(line.size(), 2);
        // The line stands at the input as given, not clamped: 1.5 stays 1.5. The exact comparison
        // matters for 1e-45f, which a comparison of points would accept as 0.
        EXPECT_EQ(line[0].y(), static_cast<double>(input));
        // An area series is no QXYSeries, so points_of can't read it; its two edges are line
        // series of their own and are checked one by one.
        auto* interval = qobject_cast<QAreaSeries*>(
            explain::qt::find_series(*chart, QString::fromUtf8(explain::qt::kFinalIntervalSeries)));
        ASSERT_NE(interval, nullptr);
        EXPECT_TRUE(interval->isVisible());
        // At 12 bits a code covers one 4096th of the range: 0.3 is 1228.8 of these, so code 1228
        // spans 1228/4096 to 1229/4096. Dividing by a power of two is exact, which lets EXPECT_EQ
        // compare doubles.
        EXPECT_EQ(interval->lowerSeries()->at(0).y(), trace.final_code / 4096.0);
        EXPECT_EQ(interval->upperSeries()->at(0).y(), (trace.final_code + 1) / 4096.0);
    }
}

TEST(ExplanationCharts, DeltaSigmaSeriesAreTheTablesColumns) {
    for (const float input : {0.3f, 0.7f, 0.4f, -0.25f}) {
        const engine::ConversionTrace trace = engine::trace_conversion(input, {8, 100});
        const explain::qt::Table table = explain::qt::delta_sigma_table(trace);
        const auto chart = explain::qt::build_chart(ChartKind::delta_sigma, trace);
        const QList<QPointF> integrator = points_of(*chart, explain::qt::kIntegratorSeries);
        const QList<QPointF> pulses = points_of(*chart, explain::qt::kBitSeries);
        const QList<QPointF> average = points_of(*chart, explain::qt::kAverageSeries);
        // The integrator has its starting value and one value after each of the 100 cycles, hence
        // 101 points. A pulse needs both ends of its cycle, hence 200, and the average has one
        // point a cycle.
        ASSERT_EQ(integrator.size(), 101);
        ASSERT_EQ(pulses.size(), 200);
        ASSERT_EQ(average.size(), 100);
        // Column 2 holds the integrator before the cycle and column 3 after it, so only the first
        // row's column 2 is needed to begin the curve.
        EXPECT_EQ(integrator[0], QPointF(0, cell_number(table.rows[0][2])));
        for (int i = 0; i < 100; ++i) {
            const QStringList& row = table.rows[i];
            EXPECT_EQ(integrator[i + 1], QPointF(i + 1, cell_number(row[3])));
            EXPECT_EQ(pulses[qsizetype{2} * i], QPointF(i, cell_number(row[4])));
            EXPECT_EQ(pulses[2 * i + 1], QPointF(i + 1, cell_number(row[4])));
            // The plotted average is column 5 divided by the cycles so far, unrounded. Column 6
            // prints the same average in six decimals, so it may differ by up to 5e-7: 1/3 printed
            // as 0.333333 is off by about 3.3e-7.
            EXPECT_EQ(average[i].y(), cell_number(row[5]) / (i + 1));
            EXPECT_NEAR(average[i].y(), cell_number(row[6]), 5.1e-7);  // six decimals, rounded
        }
    }
}

TEST(ExplanationCharts, LongStreamsShowAWindowOfTheirOwnCyclesThatMoves) {
    const engine::ConversionTrace trace = engine::trace_conversion(0.4f, {8, 4096});
    const explain::qt::Table table = explain::qt::delta_sigma_table(trace);
    const auto chart = explain::qt::build_chart(ChartKind::delta_sigma, trace);
    auto* cycle_axis = qobject_cast<QValueAxis*>(chart->axes(Qt::Horizontal).value(0));
    auto* height_axis = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).value(0));
    // Taken before the window moves, so that each later position is held to the scale the chart
    // opened with.
    const double lowest = height_axis->min();
    const double highest = height_axis->max();
    const explain::qt::Reveal all = explain::qt::Reveal::everything(trace);
    // The window wanted, and the window shown: the first, one inside, and the last
    // however far past the end it is asked for.
    const struct {
        int wanted;
        // The wanted cycle is held between 0 and 4096 − 100 = 3996, so −5 gives 0 and 5000 gives
        // 3996. As −5 follows 1000 on the same chart, the window is also moved back.
        int first;
    } cases[] = {{0, 0}, {1000, 1000}, {-5, 0}, {5000, 3996}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wanted);
        // The first case is the window the chart opens with.
        if (c.wanted != 0) explain::qt::show_cycles(*chart, trace, all, c.wanted);
        EXPECT_EQ(cycle_axis->min(), c.first);
        EXPECT_EQ(cycle_axis->max(), c.first + 100);
        EXPECT_EQ(height_axis->min(), lowest) << "the scale stays as the window moves";
        EXPECT_EQ(height_axis->max(), highest);
        const QList<QPointF> integrator = points_of(*chart, explain::qt::kIntegratorSeries);
        const QList<QPointF> pulses = points_of(*chart, explain::qt::kBitSeries);
        const QList<QPointF> average = points_of(*chart, explain::qt::kAverageSeries);
        ASSERT_EQ(integrator.size(), 101);
        ASSERT_EQ(pulses.size(), 200);
        ASSERT_EQ(average.size(), 100);
        EXPECT_EQ(integrator[0], QPointF(c.first, cell_number(table.rows[c.first][2])));
        for (int i = 0; i < 100; ++i) {
            const QStringList& row = table.rows[c.first + i];
            // Rows count from 0 and cycles from 1. With the window at 1000, i = 0 reads row 1000,
            // which is cycle 1001: its pulse runs from x = 1000 to 1001, and its average divides
            // by 1001, the whole stream so far and not the window's part.
            const int n = c.first + i + 1;
            EXPECT_EQ(integrator[i + 1], QPointF(n, cell_number(row[3])));
            EXPECT_EQ(pulses[qsizetype{2} * i], QPointF(n - 1, cell_number(row[4])));
            EXPECT_EQ(pulses[2 * i + 1], QPointF(n, cell_number(row[4])));
            EXPECT_EQ(average[i], QPointF(n, cell_number(row[5]) / n));
        }
        // The input line is cut to the window too, with one point at each edge.
        EXPECT_EQ(points_of(*chart, explain::qt::kInputSeries),
                  (QList<QPointF>{{static_cast<double>(c.first), 0.4f}, {c.first + 100.0, 0.4f}}));
    }
    // Half the stream shown: the window ends at the last shown cycle, and goes no further.
    const explain::qt::Reveal half{8, 1500, explain::qt::Reveal::Current::cycle};
    // With 1500 cycles revealed and 100 in sight, the window starts at 1500 − 100 = 1400.
    EXPECT_EQ(explain::qt::first_shown_cycle(trace, half), 1400);
    explain::qt::fill_chart(*chart, ChartKind::delta_sigma, trace, half);
    EXPECT_EQ(points_of(*chart, explain::qt::kAverageSeries).back(),
              QPointF(1500, cell_number(table.rows[1499][5]) / 1500));
    // The limit is now the revealed part and not the stream's length: 4000 is brought back to
    // 1400, where the full stream would have allowed 3996.
    explain::qt::show_cycles(*chart, trace, half, 4000);
    EXPECT_EQ(cycle_axis->min(), 1400);
}

// The same three charts are filled first with 3 steps and 7 cycles, then with everything. The
// counts after the second filling also show that fill_chart replaces the earlier points: 16
// thresholds, not 6 + 16.
TEST(ExplanationCharts, RevealShowsOnlyTheRevealedPointsAndHidesTheResult) {
    const engine::ConversionTrace trace = engine::trace_conversion(0.3f);
    const explain::qt::Reveal part{3, 7, explain::qt::Reveal::Current::cycle};
    const explain::qt::Reveal all = explain::qt::Reveal::everything(trace);
    auto sar = explain::qt::make_chart(ChartKind::sar_staircase);
    auto delta_sigma = explain::qt::make_chart(ChartKind::delta_sigma);
    auto transfer = explain::qt::make_chart(ChartKind::transfer_curve);
    explain::qt::fill_chart(*sar, ChartKind::sar_staircase, trace, part);
    explain::qt::fill_chart(*delta_sigma, ChartKind::delta_sigma, trace, part);
    explain::qt::fill_chart(*transfer, ChartKind::transfer_curve, trace, part);
    const QString interval_name = QString::fromUtf8(explain::qt::kFinalIntervalSeries);
    // Three revealed steps with two points each; the integrator below has 7 cycles and its
    // starting value, so 8.
    EXPECT_EQ(points_of(*sar, explain::qt::kThresholdSeries).size(), 6);
    EXPECT_FALSE(explain::qt::find_series(*sar, interval_name)->isVisible());
    EXPECT_EQ(points_of(*delta_sigma, explain::qt::kIntegratorSeries).size(), 8);
    EXPECT_EQ(points_of(*delta_sigma, explain::qt::kAverageSeries).size(), 7);
    // The marker's height is the final code, so drawing it would give the result away before the
    // end.
    EXPECT_TRUE(points_of(*transfer, explain::qt::kInputMarkerSeries).isEmpty());
    const QString hidden_summary = explain::qt::chart_summary(ChartKind::sar_staircase, trace, part);
    // The thresholds tried for 0.3: 0.5 is too high, 0.25 is kept, and 0.375 is too high again.
    // They may be told, while the finished code 01001100 may not.
    EXPECT_TRUE(hidden_summary.contains(QStringLiteral("0.5, 0.25, 0.375")));
    EXPECT_FALSE(hidden_summary.contains(QStringLiteral("01001100")));
    EXPECT_FALSE(explain::qt::chart_summary(ChartKind::transfer_curve, trace, part)
                     .contains(QStringLiteral("76/256")));

    explain::qt::fill_chart(*sar, ChartKind::sar_staircase, trace, all);
    explain::qt::fill_chart(*delta_sigma, ChartKind::delta_sigma, trace, all);
    explain::qt::fill_chart(*transfer, ChartKind::transfer_curve, trace, all);
    EXPECT_EQ(points_of(*sar, explain::qt::kThresholdSeries).size(), 16);
    EXPECT_TRUE(explain::qt::find_series(*sar, interval_name)->isVisible());
    EXPECT_EQ(points_of(*delta_sigma, explain::qt::kAverageSeries).size(), 30);
    // The marker's x uses the exact value of the float 0.3f, which times 256 is about 76.8; its y
    // is the code 76, so it lies on the step that holds the input.
    EXPECT_EQ(points_of(*transfer, explain::qt::kInputMarkerSeries),
              QList<QPointF>{QPointF(0.300000011920928955078125 * 256, 76)});
    EXPECT_TRUE(explain::qt::chart_summary(ChartKind::sar_staircase, trace, all)
                    .contains(QStringLiteral("01001100 (76/256)")));
    EXPECT_TRUE(
        explain::qt::chart_summary(ChartKind::transfer_curve, trace, all).contains(QStringLiteral("76/256")));
    EXPECT_TRUE(explain::qt::chart_summary(ChartKind::delta_sigma, trace, all)
                    .contains(QStringLiteral("1 は 10 個")));
}

// The code the converter gives for an input, from the engine itself.
std::uint32_t converted(double input, int bits) {
    // convert() must run before code() is read. The narrowing to float loses nothing for the step
    // edges passed in here: k / 2^bits with at most 16 bits fits a float's 24-bit significand.
    engine::SuccessiveApproximation conversion(static_cast<float>(input), bits);
    conversion.convert();
    return conversion.code();
}

// Gives the first axis of that direction, or null if there is none or it isn't a value axis, since
// value(0) returns a null pointer on an empty list instead of reading past its end.
QValueAxis* value_axis(const QChart& chart, Qt::Orientation orientation) {
    return qobject_cast<QValueAxis*>(chart.axes(orientation).value(0));
}

TEST(ExplanationCharts, TransferCurveShowsItsStepsAroundTheInputAndTheirErrorUnderThem) {
    // Three bits: every step, in LSB, the code held over each code's inputs.
    const auto coarse =
        explain::qt::build_chart(ChartKind::transfer_curve, engine::trace_conversion(0.3f, {3, 1}));
    // Code k is held from x = k to k + 1, then a vertical edge leads to the next code: (1, 0) and
    // (1, 1) share their x. Eight codes with two points each make 16.
    const QList<QPointF> expected{{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {3, 2}, {3, 3}, {4, 3},
                                  {4, 4}, {5, 4}, {5, 5}, {6, 5}, {6, 6}, {7, 6}, {7, 7}, {8, 7}};
    EXPECT_EQ(points_of(*coarse, explain::qt::kTransferSeries), expected);
    const auto fine =
        explain::qt::build_chart(ChartKind::transfer_curve, engine::trace_conversion(0.3f, {16, 1}));
    EXPECT_EQ(value_axis(*fine, Qt::Horizontal)->min(), 19656);  // 0.3 is 19660.8 LSB at 16 bits
    EXPECT_EQ(value_axis(*fine, Qt::Horizontal)->max(), 19664);

    const struct {
        float input;
        int bits;
        double least;  // the lowest x in sight, in LSB
    } cases[] = {{0.3f, 16, 19656}, {0.3f, 8, 72},  {1e-45f, 16, 0}, {0.99999f, 16, 65528}, {1.0f, 8, 248},
                 {1.5f, 8, 248},    {-0.25f, 8, 0}, {0.3f, 3, 0},    {0.7f, 1, 0}};
    // The windows lie inside the curve and hold the input: 0.3 at 8 bits is 76.8, seen in 72 to
    // 80, and 0.99999 at 16 bits is about 65535.3, seen in 65528 to 65536, where the curve ends.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.input << " at " << c.bits << " bits");
        const engine::ConversionTrace trace = engine::trace_conversion(c.input, {c.bits, 1});
        const auto chart = explain::qt::build_chart(ChartKind::transfer_curve, trace);
        const double lsb = std::ldexp(1.0, c.bits);
        // Eight codes are in sight, or the whole curve if it has fewer: at 1 bit there are only 2.
        const double codes = std::min(8.0, lsb);
        // An input outside the range is drawn at the nearer end: 1.5 at 8 bits stands at 256, the
        // right edge of the window 248 to 256, and −0.25 stands at 0.
        const double drawn_input = std::clamp(static_cast<double>(c.input), 0.0, 1.0) * lsb;
        const QValueAxis* x_axis = value_axis(*chart, Qt::Horizontal);
        EXPECT_EQ(x_axis->min(), c.least);
        EXPECT_EQ(x_axis->max() - x_axis->min(), codes) << "a few LSB, every step wide";
        EXPECT_LE(x_axis->min(), drawn_input);
        EXPECT_GE(x_axis->max(), drawn_input);

        const QList<QPointF> staircase = points_of(*chart, explain::qt::kTransferSeries);
        const QChart* under = explain::qt::inner_chart(*chart);
        ASSERT_NE(under, nullptr);
        const QList<QPointF> error = points_of(*under, explain::qt::kErrorSeries);
        ASSERT_EQ(staircase.size(), 2 * codes);
        ASSERT_EQ(error.size(), staircase.size());
        EXPECT_EQ(value_axis(*under, Qt::Horizontal)->min(), x_axis->min()) << "the error under its inputs";
        EXPECT_EQ(value_axis(*under, Qt::Horizontal)->max(), x_axis->max());
        // Points come in pairs, one pair a step, so i / 2 counts steps: in a window from 72, i = 6
        // is the step from 75 to 76.
        for (qsizetype i = 0; i < staircase.size(); i += 2) {
            const double left = x_axis->min() + static_cast<double>(i) / 2;
            // The expected code comes from a conversion of the step's left edge, so the curve is
            // checked against the engine and not against a second formula.
            const double code = converted(left / lsb, c.bits);
            EXPECT_EQ(staircase[i], QPointF(left, code));
            EXPECT_EQ(staircase[i + 1], QPointF(left + 1, code));
            // Estimate − input in LSB over the step, the estimate held at its left end.
            EXPECT_EQ(error[i], QPointF(left, (code / lsb - left / lsb) * lsb));
            // At the right end the code is still the old one while the input has grown by one LSB,
            // so the error falls from 0 to −1 across the step, the two bounds checked next.
            EXPECT_EQ(error[i + 1], QPointF(left + 1, (code / lsb - (left + 1) / lsb) * lsb));
            EXPECT_GE(error[i + 1].y(), -1.0);
            EXPECT_LE(error[i].y(), 0.0);
        }
        EXPECT_EQ(points_of(*chart, explain::qt::kInputMarkerSeries),
                  QList<QPointF>{QPointF(drawn_input, trace.final_code)});
        const QList<QPointF> input_error = points_of(*under, explain::qt::kInputErrorSeries);
        // Exactly 1.0 still counts as inside: at 8 bits its code 255 gives an error of −1 LSB, at
        // the plot's edge. For 1.5 it would be 255 − 384 = −129 LSB, far below the plot.
        if (c.input < 0 || c.input > 1) {
            EXPECT_TRUE(input_error.isEmpty()) << "an error off the plot is left to the tables";
        } else {
            const double estimate = static_cast<double>(converted(c.input, c.bits)) / lsb;
            ASSERT_EQ(input_error.size(), 1);
            EXPECT_EQ(input_error[0].x(), drawn_input);
            // The x above is compared exactly, but the error may be rounded differently depending
            // on the order of its operations, so a few units in the last place are allowed.
            EXPECT_DOUBLE_EQ(input_error[0].y(), (estimate - static_cast<double>(c.input)) * lsb);
        }
    }
}

TEST(ExplanationCharts, PaintsTheInputInVermillionWhereItsValueIsOffscreenWithoutAView) {
    const engine::ConversionTrace trace = engine::trace_conversion(0.4f);
    // The vermillion of the input: a dashed line across the plot at the input, or on the
    // transfer curve one marker at the input and its code.
    const struct {
        ChartKind kind;
        const char* series;
        // For the two lines only the height matters; x = 4 and x = 15 are just the middles of 8
        // steps and 30 cycles.
        QPointF value;
        double reach;  // how far from the value's place vermillion may be drawn, in pixels
    } cases[] = {
        {ChartKind::sar_staircase, explain::qt::kInputSeries, {4, 0.4f}, 2},
        {ChartKind::delta_sigma, explain::qt::kInputSeries, {15, 0.4f}, 2},
        {ChartKind::transfer_curve, explain::qt::kInputMarkerSeries, {0.4f * 256, trace.final_code * 1.0}, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        auto chart = explain::qt::build_chart(c.kind, trace);
        QGraphicsScene scene;
        // addItem hands the chart to the scene, which deletes it at the end of this round, so the
        // smart pointer has to give it up first or it would be deleted twice.
        QChart* drawn = chart.release();
        scene.addItem(drawn);
        drawn->resize(480, 320);
        QImage image(480, 320, QImage::Format_RGB32);
        // A new QImage holds undefined pixels, so it is filled before painting; white is also the
        // background the colour limits below count on.
        image.fill(Qt::white);
        QPainter painter(&image);
        // Source and target are the same 480 × 320 rectangle, so one scene unit is one pixel and
        // the position from mapToPosition can be compared with pixel coordinates directly.
        scene.render(&painter, QRectF(0, 0, 480, 320), QRectF(0, 0, 480, 320));
        painter.end();
        const QPointF at =
            drawn->mapToPosition(c.value, explain::qt::find_series(*drawn, QString::fromUtf8(c.series)));
        const bool line = c.kind != ChartKind::transfer_curve;
        int near = 0;
        int far = 0;
        // Only the plot area is searched, so a legend mark or other text outside it in the same
        // colour isn't counted as far.
        const QRect plot = drawn->plotArea().toAlignedRect();
        for (int y = plot.top(); y <= plot.bottom(); ++y) {
            for (int x = plot.left(); x <= plot.right(); ++x) {
                // A pixel half covered by vermillion on white is about (234, 175, 128) and fails
                // the green and blue limits, so only the well-covered pixels of an edge are
                // counted.
                const QRgb p = image.pixel(x, y);
                // Vermillion (213, 94, 0) and its edges on white; no other series comes near.
                if (qRed(p) <= 180 || qGreen(p) < 60 || qGreen(p) >= 140 || qBlue(p) >= 70) continue;
                // A line may be vermillion along its whole width, so only the vertical distance
                // counts; for the marker it is the distance from its centre.
                const double off = line ? std::abs(y - at.y()) : std::hypot(x - at.x(), y - at.y());
                (off <= c.reach ? near : far) += 1;
            }
        }
        // The dashes leave gaps, so a third of the plot's width is enough for a line. This lower
        // bound is needed because a chart with no vermillion at all would pass the check for far
        // pixels.
        EXPECT_GT(near, line ? plot.width() / 3 : 20) << "vermillion at " << at.x() << ", " << at.y();
        EXPECT_EQ(far, 0) << "vermillion away from " << at.x() << ", " << at.y();
    }
}

}  // namespace
