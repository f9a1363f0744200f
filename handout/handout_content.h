// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "converted_input.h"
#include "document_parts.h"

namespace handout {

// The teacher's handout: for each input a new page with its heading, the main
// window after a press (at the window's own 8 bits and 30 cycles) beside both
// estimates, the successive-approximation and delta-sigma tables, the two plots and
// the resolution plot, then the two block diagrams at the last step and the last
// cycle on landscape pages.
Document handout_content(const std::vector<ConvertedInput>& inputs);

}  // namespace handout
