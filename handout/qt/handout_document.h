// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <vector>

#include "converted_input.h"

namespace handout {

// The teacher's handout: for each input a new page with its heading, the main
// window after a press (at the window's own 8 bits and 30 cycles), both estimates
// side by side, the successive-approximation and delta-sigma tables, and the two
// plots, then the two block diagrams at the last step and the last cycle on
// landscape pages. A long table runs on over as many pages as it needs.
QByteArray handout_pdf(const std::vector<ConvertedInput>& inputs);

}  // namespace handout
