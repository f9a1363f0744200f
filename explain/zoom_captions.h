// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart_captions.h"

namespace explain {

// The words of the plots drawn inside the explanation's plots.

// The successive approximation's last steps, zoomed into the codes left before them.
ChartCaptions step_zoom_captions();
// Under the transfer curve: estimate − input in LSB.
ChartCaptions quantisation_error_captions();

}  // namespace explain
