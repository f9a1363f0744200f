// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "handout/document_parts.h"
#include "page_flow.h"
#include "page_text.h"

namespace handout {

// A loop with its values across the portrait width, its caption above it, on this
// page if it fits there whole: the diagram's values shortened as on the screen,
// their every digit in the input's table of exact values.
void paint_diagram(PageFlow& flow, const PageFonts& fonts, const DiagramPage& page);

}  // namespace handout
