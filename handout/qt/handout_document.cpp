// SPDX-License-Identifier: GPL-3.0-or-later
#include "handout_document.h"

#include <algorithm>

#include "chart_on_page.h"
#include "explain/qt/explanation_charts.h"
#include "explain/qt/message_text.h"
#include "explain/qt/resolution_charts.h"
#include "explain/qt/table_text.h"
#include "main_window_on_page.h"
#include "page_text.h"
#include "table_block.h"
#include "table_section.h"

namespace handout {

namespace {

constexpr double kPictureShare = 0.42;  // of the page's width, beside the estimates
constexpr double kPlotHeightMillimetres = 70.0;
// Plots shrink to this height to stay on their input's page; never lower.
constexpr double kLeastPlotHeightMillimetres = 45.0;
// The resolution plot spans the page: its log axes need the width to part the steps.
constexpr double kResolutionPlotHeightMillimetres = 90.0;

}  // namespace

// The window's picture on the left and the estimates on the right; without the
// picture, or where the estimates' columns would not all stand beside it, the
// estimates take the width below it.
void paint_window_and_estimates(PageFlow& flow, const PageFonts& fonts, const WindowAndEstimates& part,
                                const ConvertedInput& input) {
    const explain::qt::Table estimates = explain::qt::table_text(part.estimates);
    const QString caption = explain::qt::message_text(part.caption);
    const TableLook look{fonts.table, 0, {}};
    const double gap = flow.mm(kBlockGapMillimetres);
    const double picture_width = flow.width() * kPictureShare;
    const double table_width = flow.width() - picture_width - gap;
    const TableBlock table(estimates.headers, estimates.rows, look, *flow.pages().device(), table_width);
    const QString text = QString::fromStdString(input.text);
    if (!part.window_shown || !table.every_cell_in_grid()) {
        if (part.window_shown) {
            MainWindowOnPage picture(text);
            const QRectF band = flow.take(picture_width / picture.aspect());
            picture.paint(flow.painter(), QRectF(band.topLeft(), QSizeF(picture_width, band.height())));
            flow.skip(gap);
        }
        paint_table_section(flow, fonts, caption, estimates, look);
        return;
    }
    MainWindowOnPage picture(text);
    const double caption_space = caption_height(flow, fonts);
    const double height = std::max(picture_width / picture.aspect(), caption_space + table.height());
    const QRectF band = flow.take(height);
    picture.paint(flow.painter(), QRectF(band.topLeft(), QSizeF(picture_width, height)));
    const QPointF right(band.left() + picture_width + gap, band.top());
    paint_caption_at(flow.painter(), fonts, right, caption);
    table.paint_at(flow.painter(), right + QPointF(0, caption_space));
    flow.skip(gap);
}

// The two plots side by side; each carries its own title.
void paint_plots(PageFlow& flow, const engine::ConversionTrace& trace) {
    const double room = flow.room();
    double height = flow.mm(kPlotHeightMillimetres);
    if (room >= flow.mm(kLeastPlotHeightMillimetres)) height = std::min(height, room);
    const QRectF band = flow.take(height);
    const double gap = flow.mm(kBlockGapMillimetres);
    const QSizeF plot((band.width() - gap) / 2, band.height());
    paint_chart(flow.painter(), QRectF(band.topLeft(), plot),
                explain::qt::build_chart(explain::qt::ChartKind::sar_staircase, trace));
    paint_chart(flow.painter(), QRectF(band.topLeft() + QPointF(plot.width() + gap, 0), plot),
                explain::qt::build_chart(explain::qt::ChartKind::delta_sigma, trace));
}

// How fast each converter's error falls on this input, below its tables and plots;
// a plot that does not fit below them starts the next page.
void paint_resolution_plot(PageFlow& flow, const engine::ConversionTrace& trace) {
    flow.skip(flow.mm(kBlockGapMillimetres));
    paint_chart(flow.painter(), flow.take(flow.mm(kResolutionPlotHeightMillimetres)),
                explain::qt::resolution_chart(trace));
}

}  // namespace handout
