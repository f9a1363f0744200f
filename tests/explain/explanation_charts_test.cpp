/*
 * Holds each chart to the trace it draws: a conversion is run, a chart is built or filled from it,
 * its series are looked up by name, and their points are compared with the matching table's cells,
 * the trace's own fields or numbers written out here. Charts come either whole from build_chart,
 * or empty from make_chart and then filled by fill_chart for a given Reveal. Comparing two QPointF
 * allows Qt's small tolerance, while comparing single coordinates with EXPECT_EQ is exact. The
 * last test renders the charts to an image and judges the pixels.
 */
#include "explain/explanation_charts.h"

#include <gtest/gtest.h>

#include <QAreaSeries>
#include <QGraphicsScene>
#include <QImage>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <cmath>

#include "explain/table_text.h"

namespace {

using explain::ChartKind;

// A missing name, or a series that is no QXYSeries, gives a null cast, a recorded failure and an
// empty list. The test goes on after that failure, so a size is asserted before points are
// indexed, and a missing series cannot pass as an empty one.
QList<QPointF> points_of(const QChart& chart, const char* name) {
    auto* series = qobject_cast<QXYSeries*>(explain::find_series(chart, QString::fromUtf8(name)));
    if (series == nullptr) {
        ADD_FAILURE() << "no series " << name;
        return {};
    }
    return series->points();
}

// strtod stops at the first character that is no part of a number, so words after the number do no
// harm, and a cell without a number reads as 0.
double cell_number(const QString& text) { return std::strtod(text.toUtf8().constData(), nullptr); }

TEST(ExplanationCharts, StaircaseIsTheTablesThresholds) {
    // Two inputs inside 0 to 1, one below, one above, and the smallest positive float, which lies
    // far under one step of 12 bits.
    for (const float input : {0.3f, 0.4f, -0.25f, 1.5f, 1e-45f}) {
        const engine::ConversionTrace trace = engine::trace_conversion(input, {12, 5});
        const explain::Table table = explain::sar_table(trace);
        const auto chart = explain::build_chart(ChartKind::sar_staircase, trace);
        const QList<QPointF> staircase = points_of(*chart, explain::kThresholdSeries);
        // Each step is a flat stretch of two points from x = i to i + 1, and neighbours sharing an
        // x make the riser. For 0.3 the line starts (0, 0.5), (1, 0.5), (1, 0.25), (2, 0.25); 12
        // steps give 24 points.
        ASSERT_EQ(staircase.size(), 2 * table.rows.size()) << input;
        for (int i = 0; i < table.rows.size(); ++i) {
            const double threshold = cell_number(table.rows[i][3]);
            EXPECT_EQ(staircase[qsizetype{2} * i], QPointF(i, threshold));
            EXPECT_EQ(staircase[2 * i + 1], QPointF(i + 1, threshold));
        }
        const QList<QPointF> line = points_of(*chart, explain::kInputSeries);
        ASSERT_EQ(line.size(), 2);
        // Widening a float to double is exact, so the line must stand at the converted float
        // itself, not at a rounded decimal of it.
        EXPECT_EQ(line[0].y(), static_cast<double>(input));
        // An area series is not a QXYSeries, so points_of cannot fetch it; its two bounding lines
        // are read instead.
        auto* interval = qobject_cast<QAreaSeries*>(
            explain::find_series(*chart, QString::fromUtf8(explain::kFinalIntervalSeries)));
        ASSERT_NE(interval, nullptr);
        EXPECT_TRUE(interval->isVisible());
        // Twelve bits make 4096 steps, and the interval is the one step that the final code names.
        // For 0.3 the code is 1228, so the band runs from 1228/4096 to 1229/4096, about 0.29980 to
        // 0.30005.
        EXPECT_EQ(interval->lowerSeries()->at(0).y(), trace.final_code / 4096.0);
        EXPECT_EQ(interval->upperSeries()->at(0).y(), (trace.final_code + 1) / 4096.0);
    }
}

TEST(ExplanationCharts, DeltaSigmaSeriesAreTheTablesColumns) {
    for (const float input : {0.3f, 0.7f, 0.4f, -0.25f}) {
        const engine::ConversionTrace trace = engine::trace_conversion(input, {8, 200});
        const explain::Table table = explain::delta_sigma_table(trace);
        const auto chart = explain::build_chart(ChartKind::delta_sigma, trace);
        const QList<QPointF> integrator = points_of(*chart, explain::kIntegratorSeries);
        const QList<QPointF> pulses = points_of(*chart, explain::kBitSeries);
        const QList<QPointF> average = points_of(*chart, explain::kAverageSeries);
        // At 200 cycles nothing is thinned out. The integrator has a starting point at x = 0 and
        // one after each cycle, hence 201; a pulse is flat across its cycle and takes two points,
        // hence 400; the average has one point per cycle.
        ASSERT_EQ(integrator.size(), 201);
        ASSERT_EQ(pulses.size(), 400);
        ASSERT_EQ(average.size(), 200);
        EXPECT_EQ(integrator[0], QPointF(0, cell_number(table.rows[0][2])));
        for (int i = 0; i < 200; ++i) {
            const QStringList& row = table.rows[i];
            EXPECT_EQ(integrator[i + 1], QPointF(i + 1, cell_number(row[3])));
            EXPECT_EQ(pulses[qsizetype{2} * i], QPointF(i, cell_number(row[4])));
            EXPECT_EQ(pulses[2 * i + 1], QPointF(i + 1, cell_number(row[4])));
            // Column 5 is a running total, so dividing it by the cycles so far repeats the chart's
            // average to the last bit. Column 6 is the rounded text of that average and can be off
            // by half a millionth: 1/3 reads 0.333333, which is 3.3e-7 away.
            EXPECT_EQ(average[i].y(), cell_number(row[5]) / (i + 1));
            EXPECT_NEAR(average[i].y(), cell_number(row[6]), 5.1e-7);  // six decimals, rounded
        }
    }
}

TEST(ExplanationCharts, LongStreamsAreDrawnThroughTheirOwnExtremes) {
    const engine::ConversionTrace trace = engine::trace_conversion(0.4f, {8, 4096});
    const explain::Table table = explain::delta_sigma_table(trace);
    const auto chart = explain::build_chart(ChartKind::delta_sigma, trace);
    EXPECT_TRUE(explain::is_dense(ChartKind::delta_sigma, trace));
    // 1024 cycles are still drawn one by one and 4096 are not; the limit itself lies somewhere
    // between and is not pinned here.
    EXPECT_FALSE(explain::is_dense(ChartKind::delta_sigma, engine::trace_conversion(0.4f, {8, 1024})));
    const QList<QPointF> integrator = points_of(*chart, explain::kIntegratorSeries);
    ASSERT_GT(integrator.size(), 100);
    // At most 642 points may stand for the 4097 that a start and 4096 cycles would need.
    ASSERT_LE(integrator.size(), 2 * 320 + 2);
    // Both pairs of extremes start from 0, so a side of zero the integrator never visits reads 0
    // in both and compares equal.
    double lowest = 0;
    double highest = 0;
    for (const QStringList& row : table.rows) {
        lowest = std::min(lowest, cell_number(row[3]));
        highest = std::max(highest, cell_number(row[3]));
    }
    double drawn_lowest = 0;
    double drawn_highest = 0;
    for (int i = 1; i < integrator.size(); ++i) {
        // Past the starting point, x is the one-based cycle number, so cycle 1 belongs to row 0. A
        // drawn point has to be a real sample of that row, not a mean or an interpolation between
        // rows.
        const int cycle = static_cast<int>(integrator[i].x());
        ASSERT_GE(cycle, 1);
        // Strictly growing x means a low and a high kept from the same stretch appear in time
        // order, and that no cycle is drawn twice.
        EXPECT_GT(integrator[i].x(), integrator[i - 1].x()) << "in the order they came";
        EXPECT_EQ(integrator[i].y(), cell_number(table.rows[cycle - 1][3])) << "cycle " << cycle;
        drawn_lowest = std::min(drawn_lowest, integrator[i].y());
        drawn_highest = std::max(drawn_highest, integrator[i].y());
    }
    // Thinning may drop cycles but not the peaks: the highest and lowest drawn values equal those
    // of the whole table.
    EXPECT_EQ(drawn_lowest, lowest);
    EXPECT_EQ(drawn_highest, highest);
    EXPECT_EQ(points_of(*chart, explain::kAverageSeries).back(), QPointF(4096, trace.ones / 4096.0));
}

TEST(ExplanationCharts, RevealShowsOnlyTheRevealedPointsAndHidesTheResult) {
    const engine::ConversionTrace trace = engine::trace_conversion(0.3f);
    // Three steps and seven cycles are revealed, which gives 2 * 3 = 6 threshold points, 7 + 1 = 8
    // integrator points and 7 averages below.
    const explain::Reveal part{3, 7, explain::Reveal::Current::cycle};
    const explain::Reveal all = explain::Reveal::everything(trace);
    auto sar = explain::make_chart(ChartKind::sar_staircase);
    auto delta_sigma = explain::make_chart(ChartKind::delta_sigma);
    auto transfer = explain::make_chart(ChartKind::transfer_curve);
    explain::fill_chart(*sar, ChartKind::sar_staircase, trace, part);
    explain::fill_chart(*delta_sigma, ChartKind::delta_sigma, trace, part);
    explain::fill_chart(*transfer, ChartKind::transfer_curve, trace, part);
    const QString interval_name = QString::fromUtf8(explain::kFinalIntervalSeries);
    EXPECT_EQ(points_of(*sar, explain::kThresholdSeries).size(), 6);
    EXPECT_FALSE(explain::find_series(*sar, interval_name)->isVisible());
    EXPECT_EQ(points_of(*delta_sigma, explain::kIntegratorSeries).size(), 8);
    EXPECT_EQ(points_of(*delta_sigma, explain::kAverageSeries).size(), 7);
    // The marker's height is the final code, so it would give the result away; its series stays
    // present but empty, whereas the final interval is kept and made invisible.
    EXPECT_TRUE(points_of(*transfer, explain::kInputMarkerSeries).isEmpty());
    const QString hidden_summary = explain::chart_summary(ChartKind::sar_staircase, trace, part);
    // The thresholds follow from the decisions: 0.3 is under 0.5, so that bit is dropped; 0.25 is
    // kept; the third trial is 0.25 + 0.125 = 0.375. The complete code 01001100 must not be spoken
    // yet.
    EXPECT_TRUE(hidden_summary.contains(QStringLiteral("0.5, 0.25, 0.375")));
    EXPECT_FALSE(hidden_summary.contains(QStringLiteral("01001100")));
    EXPECT_FALSE(
        explain::chart_summary(ChartKind::transfer_curve, trace, part).contains(QStringLiteral("76/256")));

    // The same charts are filled a second time, and new points must replace the old ones: 8 steps
    // give 16 threshold points, where adding to the earlier 6 would give 22.
    explain::fill_chart(*sar, ChartKind::sar_staircase, trace, all);
    explain::fill_chart(*delta_sigma, ChartKind::delta_sigma, trace, all);
    explain::fill_chart(*transfer, ChartKind::transfer_curve, trace, all);
    EXPECT_EQ(points_of(*sar, explain::kThresholdSeries).size(), 16);
    EXPECT_TRUE(explain::find_series(*sar, interval_name)->isVisible());
    EXPECT_EQ(points_of(*delta_sigma, explain::kAverageSeries).size(), 30);
    EXPECT_EQ(points_of(*transfer, explain::kInputMarkerSeries),
              QList<QPointF>{QPointF(0.300000011920928955078125, 76 / 256.0)});
    EXPECT_TRUE(explain::chart_summary(ChartKind::sar_staircase, trace, all)
                    .contains(QStringLiteral("01001100 (76/256)")));
    EXPECT_TRUE(
        explain::chart_summary(ChartKind::transfer_curve, trace, all).contains(QStringLiteral("76/256")));
    EXPECT_TRUE(
        explain::chart_summary(ChartKind::delta_sigma, trace, all).contains(QStringLiteral("1 は 10 個")));
}

TEST(ExplanationCharts, TransferCurveIsTheConvertersStaircase) {
    const auto chart =
        explain::build_chart(ChartKind::transfer_curve, engine::trace_conversion(0.3f, {3, 1}));
    // With 3 bits each code c gives two corners, (c/8, c/8) and ((c + 1)/8, c/8). The curve ends
    // at (1, 0.875) because the highest code, 7, stands for 7/8 and not for full scale.
    const QList<QPointF> expected{{0, 0},       {0.125, 0},    {0.125, 0.125}, {0.25, 0.125},
                                  {0.25, 0.25}, {0.375, 0.25}, {0.375, 0.375}, {0.5, 0.375},
                                  {0.5, 0.5},   {0.625, 0.5},  {0.625, 0.625}, {0.75, 0.625},
                                  {0.75, 0.75}, {0.875, 0.75}, {0.875, 0.875}, {1, 0.875}};
    EXPECT_EQ(points_of(*chart, explain::kTransferSeries), expected);
    // Sixteen bits: the corners of every 64th step, the last at full scale.
    const auto fine =
        explain::build_chart(ChartKind::transfer_curve, engine::trace_conversion(0.3f, {16, 1}));
    const QList<QPointF> corners = points_of(*fine, explain::kTransferSeries);
    // 65536 / 64 = 1024 corners and the closing one make 1025. Corner 512 is code 512 * 64 =
    // 32768, exactly half.
    ASSERT_EQ(corners.size(), 1025);
    EXPECT_EQ(corners[512], QPointF(0.5, 0.5));
    EXPECT_EQ(corners[1024], QPointF(1.0, 65535 / 65536.0));
}

TEST(ExplanationCharts, PaintsTheInputInVermillionWhereItsValueIsOffscreenWithoutAView) {
    const engine::ConversionTrace trace = engine::trace_conversion(0.4f);
    // The vermillion of the input: a dashed line across the plot at the input, or on the
    // transfer curve one marker at the input and its code.
    const struct {
        ChartKind kind;
        const char* series;
        // For the dashed lines only the height counts, so x = 4 and x = 15 merely lie inside the 8
        // steps and 30 cycles. For the marker both coordinates count.
        QPointF value;
        double reach;  // how far from the value's place vermillion may be drawn, in pixels
    } cases[] = {
        {ChartKind::sar_staircase, explain::kInputSeries, {4, 0.4f}, 2},
        {ChartKind::delta_sigma, explain::kInputSeries, {15, 0.4f}, 2},
        {ChartKind::transfer_curve, explain::kInputMarkerSeries, {0.4f, trace.final_code / 256.0}, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        auto chart = explain::build_chart(c.kind, trace);
        QGraphicsScene scene;
        // addItem hands the chart to the scene, which deletes it, so the unique owner has to let
        // go first or the chart would be deleted twice.
        QChart* drawn = chart.release();
        scene.addItem(drawn);
        // No view gives the chart a size, so it is set here. Chart, source and target share one
        // 480 by 320 rectangle, which makes an image pixel comparable with what mapToPosition
        // returns.
        drawn->resize(480, 320);
        QImage image(480, 320, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        scene.render(&painter, QRectF(0, 0, 480, 320), QRectF(0, 0, 480, 320));
        painter.end();
        const QPointF at =
            drawn->mapToPosition(c.value, explain::find_series(*drawn, QString::fromUtf8(c.series)));
        const bool line = c.kind != ChartKind::transfer_curve;
        int near = 0;
        int far = 0;
        // Only the plot area is scanned, so colour in a legend or label outside it is not counted.
        const QRect plot = drawn->plotArea().toAlignedRect();
        for (int y = plot.top(); y <= plot.bottom(); ++y) {
            for (int x = plot.left(); x <= plot.right(); ++x) {
                // The limits admit edges up to about a quarter white: 94 + 161/4 is about 134
                // green and 255/4 about 64 blue, both inside. Half white gives about 174 green and
                // is skipped.
                const QRgb p = image.pixel(x, y);
                // Vermillion (213, 94, 0) and its edges on white; no other series comes near.
                if (qRed(p) <= 180 || qGreen(p) < 60 || qGreen(p) >= 140 || qBlue(p) >= 70) continue;
                // A line is measured by height alone, since it may run the whole width; a marker
                // by its distance in both directions.
                const double off = line ? std::abs(y - at.y()) : std::hypot(x - at.x(), y - at.y());
                (off <= c.reach ? near : far) += 1;
            }
        }
        // The line is dashed, so its gaps rule out asking for a pixel in every column; more than a
        // third of the width is enough.
        EXPECT_GT(near, line ? plot.width() / 3 : 20) << "vermillion at " << at.x() << ", " << at.y();
        EXPECT_EQ(far, 0) << "vermillion away from " << at.x() << ", " << at.y();
    }
}

}  // namespace
