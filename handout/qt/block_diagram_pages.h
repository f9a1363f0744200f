// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/conversion_trace.h"
#include "page_flow.h"
#include "page_text.h"

namespace handout {

// The two loops with the values of the last step and of the last cycle, each on a
// landscape page of its own: the diagram across the width, its values shortened
// as on the screen, then a table of every value exact. Drawn with all their
// digits, the values would need a grid too wide for any A4 page at 9 points.
void paint_block_diagram_pages(PageFlow& flow, const PageFonts& fonts, const engine::ConversionTrace& trace);

}  // namespace handout
