// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "converted_input.h"
#include "document_parts.h"

namespace handout {

// The teacher's handout: for each input a new page with its heading, the main
// window after a press (at the window's own 8 bits and 30 cycles) beside both
// estimates, the successive-approximation and delta-sigma tables, the two plots and
// the resolution plot, the two block diagrams at the last step and the last cycle,
// and last the table of every value's exact digits.
Document handout_content(const std::vector<ConvertedInput>& inputs);

// The table 「正確な値」 that closes an input's pages for the teacher.
TableSection exact_values_section(const engine::ConversionTrace& trace);

}  // namespace handout
