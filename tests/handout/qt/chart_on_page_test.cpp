// SPDX-License-Identifier: GPL-3.0-or-later
// A plot on a PDF page, offscreen: lines that Qt's PDF output could not write must
// not break the page.

#include <gtest/gtest.h>

#include <QChart>
#include <QLineSeries>
#include <QValueAxis>
#include <fstream>

#include "handout/qt/chart_on_page.h"
#include "handout/qt/pdf_pages.h"
#include "support/pdf_reading.h"

namespace {

namespace fs = std::filesystem;
using kelvasto_test::quoted;
using kelvasto_test::run_shell;
using kelvasto_test::Scratch;

// A line from (0, 0) to (1, far) on axes from 0 to 1.
std::unique_ptr<QChart> line_chart(double far) {
    auto chart = std::make_unique<QChart>();
    // The chart is the parent, so it frees the series and the axes; attachAxis needs both already
    // added to the same chart.
    auto* series = new QLineSeries(chart.get());
    series->append(0, 0);
    series->append(1, far);
    chart->addSeries(series);
    for (Qt::Alignment side : {Qt::AlignBottom, Qt::AlignLeft}) {
        auto* axis = new QValueAxis(chart.get());
        // The fixed range leaves the far point outside the plot: with far = 1e3 the line crosses
        // the top at x = 0.001 and ends a thousand plot heights up.
        axis->setRange(0, 1);
        chart->addAxis(axis, side);
        series->attachAxis(axis);
    }
    return chart;
}

// pdfimages prints two heading lines before its entries, so three newlines mean one image; with no
// output at all the result is -2, which matches no case.
int image_count(const fs::path& pdf) {
    const auto listed = run_shell("pdfimages -list " + quoted(pdf));
    EXPECT_EQ(listed.status, 0) << listed.err;
    return static_cast<int>(std::count(listed.out.begin(), listed.out.end(), '\n')) - 2;
}

TEST(ChartPicture, FarOffLinesGoOutAsAPictureAndThePageReadsCleanly) {
    Scratch scratch;
    struct Case {
        double far;
        int images;  // 0: the plot stays vectors
    };
    for (const Case c : {Case{0.5, 0}, Case{1e3, 0}, Case{1e30, 1}, Case{3.4e38, 1}}) {
        handout::PdfPages pages(QStringLiteral("plot"), QFont());
        const QRectF content = pages.content();
        handout::paint_chart(pages.painter(), QRectF(content.topLeft(), content.size() / 2),
                             line_chart(c.far));
        const fs::path pdf = scratch / "plot.pdf";
        // The temporary stream closes at the end of this statement, so the whole file is on disk
        // before pdftoppm opens it; each case overwrites the last.
        std::ofstream(pdf, std::ios::binary) << pages.finish().toStdString();
        const auto rendered = run_shell("pdftoppm -r 20 -png " + quoted(pdf) + " " + quoted(scratch / "p"));
        EXPECT_EQ(rendered.status, 0) << c.far;
        // The reader can complain on stderr and still exit with 0, so the status alone would not
        // show a broken page.
        EXPECT_EQ(rendered.err, "") << "the page is broken for a line to " << c.far;
        EXPECT_EQ(image_count(pdf), c.images) << c.far;
    }
}

}  // namespace
