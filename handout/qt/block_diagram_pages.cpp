// SPDX-License-Identifier: GPL-3.0-or-later
#include "block_diagram_pages.h"

#include <variant>

#include "explain/qt/block_diagram_painting.h"
#include "explain/qt/message_text.h"
#include "explain/qt/table_text.h"
#include "table_section.h"

namespace handout {

void paint_diagram_page(PageFlow& flow, const PageFonts& fonts, const DiagramPage& page) {
    flow.start_page(QPageLayout::Landscape);
    paint_caption(flow, fonts, explain::qt::message_text(page.caption));
    // The grid across the width keeps its proportions; on a landscape page its
    // text stands larger than the documents' 9 points.
    const QSizeF grid = explain::qt::block_diagram_size(explain::qt::CellDigits::shortened);
    const double scale = flow.width() / grid.width();
    const QRectF band = flow.take(grid.height() * scale);
    QPainter& painter = flow.painter();
    painter.save();
    painter.translate(band.topLeft());
    painter.scale(scale, scale);
    painter.setFont(fonts.body);
    std::visit(
        [&](const auto& diagram) {
            explain::qt::paint_block_diagram(painter, diagram, explain::qt::CellDigits::shortened);
        },
        page.diagram);
    painter.restore();
    flow.skip(flow.mm(kBlockGapMillimetres));
    paint_table_section(flow, fonts, explain::qt::message_text(page.values_caption),
                        explain::qt::table_text(page.values), {fonts.table, 0, {}});
}

}  // namespace handout
