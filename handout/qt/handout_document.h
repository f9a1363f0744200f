// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/conversion_trace.h"
#include "handout/converted_input.h"
#include "handout/document_parts.h"
#include "page_flow.h"
#include "page_text.h"

namespace handout {

// The handout's own parts on its pages. A long table runs on over as many pages as
// it needs; the plots shrink a little to stay on their input's page.
void paint_window_and_estimates(PageFlow& flow, const PageFonts& fonts, const WindowAndEstimates& part,
                                const ConvertedInput& input);
void paint_plots(PageFlow& flow, const engine::ConversionTrace& trace);
void paint_resolution_plot(PageFlow& flow, const engine::ConversionTrace& trace);

}  // namespace handout
