// SPDX-License-Identifier: GPL-3.0-or-later
// Where the plots' parts land once laid out at their smallest size: titles clear of
// tick labels at every zoom, the final code's band tall enough to see, and the
// delta-sigma window moved by its scroll bar.
#include <gtest/gtest.h>

#include <QApplication>
#include <QAreaSeries>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLineSeries>
#include <QScrollBar>
#include <QTextDocumentFragment>
#include <QValueAxis>
#include <memory>

#include "explain/qt/explanation_charts.h"
#include "explain/qt/inner_chart.h"
#include "explain/qt/result_section.h"
#include "explain/qt/table_text.h"

namespace {

using explain::qt::ChartKind;

// A chart laid out in a scene of its own, as a view or a page lays it out.
struct LaidOut {
    // Owns the chart once it has been added, so the raw pointer beside it is valid for as long as
    // this object.
    QGraphicsScene scene;
    QChart* chart = nullptr;

    // At the plot's smallest size for the zoom, or at the given size.
    LaidOut(ChartKind kind, const engine::ConversionTrace& trace, double zoom, QSizeF size = {}) {
        std::unique_ptr<QChart> built = explain::qt::build_chart(kind, trace);
        QFont font = QApplication::font();
        font.setPointSizeF(font.pointSizeF() * zoom);
        // The font goes in before the resize, so that the layout makes room for labels of the
        // zoomed size.
        explain::qt::set_chart_font(*built, font);
        // Ownership passes from the unique_ptr to the scene with addItem on the next line.
        chart = built.release();
        scene.addItem(chart);
        // A default QSizeF counts as empty and selects the smallest size times the zoom. A given
        // size is taken as it is, not multiplied.
        chart->resize(size.isEmpty() ? QSizeF(explain::qt::smallest_chart_size(kind)) * zoom : size);
    }
};

struct Text {
    QString text;
    // In scene coordinates, so that texts of the outer and the inner chart can be compared
    // directly.
    QRectF place;
    bool inner;  // drawn by the chart inside the chart
};

// Collects the texts from the scene's items, not from the axes, so the tests see what was really
// drawn after the layout shortened or hid something.
std::vector<Text> shown_texts(const LaidOut& drawn) {
    const QChart* inner = explain::qt::inner_chart(*drawn.chart);
    std::vector<Text> texts;
    for (QGraphicsItem* item : drawn.scene.items()) {
        const auto* text = dynamic_cast<QGraphicsTextItem*>(item);
        // An item under a hidden parent is not visible either, so a hidden inner chart adds no
        // texts.
        if (text == nullptr || !text->isVisible() || text->toPlainText().isEmpty()) continue;
        const bool in_inner = inner != nullptr && inner->isAncestorOf(text);
        texts.push_back({text->toPlainText(), text->sceneBoundingRect(), in_inner});
    }
    return texts;
}

// Tells tick labels from titles: the whole text has to parse as a number, and an empty one does
// not.
bool is_number(const QString& text) {
    bool number = false;
    text.toDouble(&number);
    return number;
}

// Joins the titles with a bar after each, for the caller to split again. An axis without a title
// leaves an empty piece, which the caller skips. The inner chart's titles follow only while it is
// visible.
QString axis_titles(const QChart& chart) {
    QString titles;
    // As drawn: a raised exponent's tags are no characters of it.
    for (const QAbstractAxis* axis : chart.axes())
        titles += QTextDocumentFragment::fromHtml(axis->titleText()).toPlainText() + QLatin1Char('|');
    const QChart* inner = explain::qt::inner_chart(chart);
    if (inner != nullptr && inner->isVisible()) titles += axis_titles(*inner);
    return titles;
}

TEST(PlotLayout, AxisTitlesAndTickLabelsStayApartAndWholeAtEveryZoom) {
    // Ordinary settings, then many bits and cycles for wide labels, a negative input, and the
    // smallest positive float with a single bit and a single cycle.
    const struct {
        float input;
        engine::ConverterSettings settings;
    } conversions[] = {{0.3f, {8, 30}}, {0.3f, {16, 4096}}, {-0.25f, {12, 200}}, {1e-45f, {1, 1}}};
    // The window at 100 % and 300 %, and a handout's plot, too short for a second plot.
    const struct {
        double zoom;
        QSizeF size;
    } layouts[] = {{1.0, {}}, {3.0, {}}, {1.0, {330, 220}}};
    for (const auto& [zoom, size] : layouts) {
        for (const auto& conversion : conversions) {
            const engine::ConversionTrace trace =
                engine::trace_conversion(conversion.input, conversion.settings);
            for (const auto kind :
                 {ChartKind::sar_staircase, ChartKind::delta_sigma, ChartKind::transfer_curve}) {
                SCOPED_TRACE(testing::Message()
                             << "zoom " << zoom << " at " << size.height() << ", plot "
                             << static_cast<int>(kind) << ", " << conversion.settings.bits << " bits");
                const LaidOut drawn(kind, trace, zoom, size);
                const QStringList titles =
                    axis_titles(*drawn.chart).split(QLatin1Char('|'), Qt::SkipEmptyParts);
                const std::vector<Text> texts = shown_texts(drawn);
                int labels = 0;
                int titles_seen = 0;
                const QChart* inner = explain::qt::inner_chart(*drawn.chart);
                const bool inner_shown = inner != nullptr && inner->isVisible();
                // Only the staircase and the transfer curve have an inner plot, and it is shown
                // only at the window's own sizes: at 330 by 220 it has to disappear.
                EXPECT_EQ(inner_shown, kind != ChartKind::delta_sigma && size.isEmpty());
                // Without an inner plot this is an empty rectangle, which intersects nothing, so
                // the check on the labels beneath it passes.
                const QRectF inner_place = inner_shown ? inner->sceneBoundingRect() : QRectF();
                for (const Text& label : texts) {
                    if (!is_number(label.text)) continue;
                    ++labels;
                    if (!label.inner)
                        EXPECT_FALSE(label.place.intersects(inner_place))
                            << "under the inner plot: " << label.text.toStdString();
                    for (const Text& title : texts) {
                        // Other texts, such as a chart's legend or title, are left out; only the
                        // axes' titles are held against the labels.
                        if (!titles.contains(title.text)) continue;
                        EXPECT_FALSE(title.place.intersects(label.place))
                            << title.text.toStdString() << " over " << label.text.toStdString();
                    }
                }
                for (const Text& text : texts) {
                    // A title cut short no longer equals its full text, so it would be missing
                    // from this count as well as ending in dots.
                    if (titles.contains(text.text)) ++titles_seen;
                    EXPECT_FALSE(text.text.endsWith(QStringLiteral("...")))
                        << "cut for want of room: " << text.text.toStdString();
                }
                EXPECT_GE(labels, 4) << "both axes labelled";
                EXPECT_EQ(titles_seen, titles.size()) << "every axis title shown whole";
            }
        }
    }
}

TEST(PlotLayout, FinalCodesBandAtEightBitsIsTallInTheZoomOfTheLastSteps) {
    const engine::ConversionTrace trace = engine::trace_conversion(0.3f, {8, 30});
    const LaidOut drawn(ChartKind::sar_staircase, trace, 1.0);
    QChart& zoom = *explain::qt::inner_chart(*drawn.chart);
    // Measures the band in the given chart's own pixels, at the left end of its two edges. Screen
    // y grows downwards, so the lower code has the larger y and the difference is positive.
    const auto height_of_band = [](QChart& chart) {
        auto* band = qobject_cast<QAreaSeries*>(
            explain::qt::find_series(chart, QString::fromUtf8(explain::qt::kFinalIntervalSeries)));
        const QPointF low = chart.mapToPosition(band->lowerSeries()->at(0), band);
        const QPointF high = chart.mapToPosition(band->upperSeries()->at(0), band);
        return low.y() - high.y();
    };
    // A 256th of the plot on the staircase; an eighth of the zoom, in codes 72 to 80.
    EXPECT_LT(height_of_band(*drawn.chart), 1.0);
    EXPECT_GT(height_of_band(zoom), 12.0);
    // After five of eight steps three bits are open, which leaves 8 codes. The code 76 is
    // 01001100, and its first five bits alone make 72, so the axis runs from 72 to 80.
    const auto* codes = qobject_cast<QValueAxis*>(zoom.axes(Qt::Vertical).value(0));
    EXPECT_EQ(codes->min(), 72);
    EXPECT_EQ(codes->max(), 80);
    const auto* steps = qobject_cast<QValueAxis*>(zoom.axes(Qt::Horizontal).value(0));
    EXPECT_EQ(steps->min(), 5);
    EXPECT_EQ(steps->max(), 8);
    // Steps 6 to 8 try 76, 78 and 77, the input 76.8 between them.
    const auto* thresholds = qobject_cast<QLineSeries*>(
        explain::qt::find_series(zoom, QString::fromUtf8(explain::qt::kThresholdSeries)));
    // Each threshold is a flat piece one step wide, so it takes two points, and a change of code
    // makes a vertical jump at the same step. 76 is kept, being below 76.8; 78 and 77 are not.
    EXPECT_EQ(thresholds->points(), (QList<QPointF>{{5, 76}, {6, 76}, {6, 78}, {7, 78}, {7, 77}, {8, 77}}));
    const auto* input = qobject_cast<QLineSeries*>(
        explain::qt::find_series(zoom, QString::fromUtf8(explain::qt::kInputSeries)));
    // The decimal is the exact value of the float 0.3f, and multiplying by 256 loses nothing, so
    // exact equality holds.
    EXPECT_EQ(input->at(0).y(), 0.300000011920928955078125 * 256);

    // Four steps shown: the zoom follows them, into the codes left after step 1.
    auto part = explain::qt::make_chart(ChartKind::sar_staircase);
    // The same full conversion, with only its first four steps shown. The zoom still covers three
    // steps, from 1 to 4. The first bit is 0, which leaves codes 0 to 128, and the trials 64, 96
    // and 80 follow.
    explain::qt::fill_chart(*part, ChartKind::sar_staircase, trace,
                            {4, 0, explain::qt::Reveal::Current::sar_step});
    const QChart& following = *explain::qt::inner_chart(*part);
    EXPECT_EQ(qobject_cast<QValueAxis*>(following.axes(Qt::Horizontal).value(0))->min(), 1);
    EXPECT_EQ(qobject_cast<QValueAxis*>(following.axes(Qt::Vertical).value(0))->min(), 0);
    EXPECT_EQ(qobject_cast<QValueAxis*>(following.axes(Qt::Vertical).value(0))->max(), 128);
    EXPECT_EQ(qobject_cast<QLineSeries*>(
                  explain::qt::find_series(following, QString::fromUtf8(explain::qt::kThresholdSeries)))
                  ->points(),
              (QList<QPointF>{{1, 64}, {2, 64}, {2, 96}, {3, 96}, {3, 80}, {4, 80}}));
    // The series is still in the chart but hidden: after four steps the final code isn't known,
    // and its band would give it away.
    EXPECT_FALSE(explain::qt::find_series(following, QString::fromUtf8(explain::qt::kFinalIntervalSeries))
                     ->isVisible());
}

// strtod reads the number at the start and ignores what follows it in the cell; a cell without a
// number gives 0.
double cell_number(const QString& text) { return std::strtod(text.toUtf8().constData(), nullptr); }

TEST(PlotLayout, TheScrollBarUnderALongStreamMovesItsWindow) {
    explain::qt::ResultSection section(QStringLiteral("ΔΣ型"), explain::qt::TableKind::delta_sigma,
                                       ChartKind::delta_sigma, QStringLiteral("delta_sigma"));
    const engine::ConversionTrace trace = engine::trace_conversion(0.3f, {8, 4096});
    // The table is built from the same trace and supplies the values the plotted points are
    // checked against.
    const explain::qt::Table table = explain::qt::delta_sigma_table(trace);
    section.show_trace(trace, explain::qt::Reveal::everything(trace), -1);
    QScrollBar* scroll = section.cycle_scroll();
    // isHidden and not isVisible, because the section itself is not shown here and isVisible would
    // be false either way.
    EXPECT_FALSE(scroll->isHidden());
    EXPECT_EQ(scroll->minimum(), 0);
    // The plot is 100 cycles wide, so the last window starts at 3996 and ends exactly at 4096.
    EXPECT_EQ(scroll->maximum(), 4096 - 100);
    EXPECT_EQ(scroll->value(), 0);
    // Fetched once and read after every later change, so the chart has to keep this axis and only
    // move its range.
    const auto* cycles = qobject_cast<QValueAxis*>(section.chart()->axes(Qt::Horizontal).value(0));
    // A place in the middle, the very end, and back to the start.
    for (const int first : {2500, 3996, 0}) {
        scroll->setValue(first);
        EXPECT_EQ(cycles->min(), first);
        EXPECT_EQ(cycles->max(), first + 100);
        const auto* integrator = qobject_cast<QLineSeries*>(
            explain::qt::find_series(*section.chart(), QString::fromUtf8(explain::qt::kIntegratorSeries)));
        // The state at the window's left edge plus one for each of its 100 cycles. The ASSERT
        // keeps the loop from reading past the end.
        ASSERT_EQ(integrator->count(), 101);
        // Cycle n is in row n - 1: with first at 2500, point 1 is cycle 2501 and comes from row
        // 2500. Point 0 is left out, because at the start of the stream it has no row.
        for (int i = 1; i <= 100; ++i)
            EXPECT_EQ(integrator->at(i), QPointF(first + i, cell_number(table.rows[first + i - 1][3])));
    }
    // A stream the plot shows whole has no scroll bar.
    const engine::ConversionTrace whole = engine::trace_conversion(0.3f, {8, 100});
    // Exactly 100 cycles, the longest stream that fits without scrolling. The same section is
    // filled again, so the scroll bar has to go away after being in use.
    section.show_trace(whole, explain::qt::Reveal::everything(whole), -1);
    EXPECT_TRUE(scroll->isHidden());
    EXPECT_EQ(cycles->max(), 100);
}

}  // namespace
