// SPDX-License-Identifier: GPL-3.0-or-later
#include "table_section.h"

namespace handout {

// Measures the whole table before drawing anything, since the room kept for the caption depends on
// its header height: three header heights allow for the header and the first rows.
void paint_table_section(PageFlow& flow, const PageFonts& fonts, const QString& caption,
                         const explain::qt::Table& table, const TableLook& look) {
    const TableBlock block(table.headers, table.rows, look, *flow.pages().device(), flow.width());
    flow.keep_together(caption_height(flow, fonts) + block.header_height() * 3);
    paint_caption(flow, fonts, caption);
    block.paint_down(flow);
    flow.skip(flow.mm(kBlockGapMillimetres));
}

}  // namespace handout
