// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "explain/qt/table_text.h"
#include "page_flow.h"
#include "page_text.h"
#include "table_block.h"

namespace handout {

// A captioned table down the flow, full width, and a gap below it; the caption
// stays with the table's first rows.
void paint_table_section(PageFlow& flow, const PageFonts& fonts, const QString& caption,
                         const explain::qt::Table& table, const TableLook& look);

}  // namespace handout
