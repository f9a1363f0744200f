// SPDX-License-Identifier: GPL-3.0-or-later
#include "block_diagram_pages.h"

#include <variant>

#include "explain/qt/block_diagram_painting.h"
#include "explain/qt/message_text.h"
#include "table_section.h"

namespace handout {

void paint_diagram(PageFlow& flow, const PageFonts& fonts, const DiagramPage& page) {
    // The grid across the portrait width keeps its proportions.
    const QSizeF grid = explain::qt::block_diagram_size(explain::qt::CellDigits::shortened);
    // One factor serves both directions: a grid 800 wide on a flow 400 wide gives 0.5, and its
    // height is halved too.
    const double scale = flow.width() / grid.width();
    // Asked for before the caption is painted, so the caption cannot be left at the foot of a page
    // without its diagram.
    flow.keep_together(caption_height(flow, fonts) + grid.height() * scale);
    paint_caption(flow, fonts, explain::qt::message_text(page.caption));
    const QRectF band = flow.take(grid.height() * scale);
    QPainter& painter = flow.painter();
    painter.save();
    // Moved before scaling, as the band's corner is in page units and would otherwise be scaled
    // too.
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
}

}  // namespace handout
