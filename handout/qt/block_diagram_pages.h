// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "handout/document_parts.h"
#include "page_flow.h"
#include "page_text.h"

namespace handout {

// A loop with its values on a landscape page of its own: the diagram across the
// width, its values shortened as on the screen, then a table of every value exact.
// Drawn with all their digits, the values would need a grid too wide for any A4
// page at 9 points.
void paint_diagram_page(PageFlow& flow, const PageFonts& fonts, const DiagramPage& page);

}  // namespace handout
