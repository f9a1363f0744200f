// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/conversion_trace.h"
#include "message.h"

namespace explain {

// The words of the explanation's three plots: titles, axis titles, and a short
// text alternative saying in words what the series show.
struct ChartCaptions {
    Message title;
    Message x_axis;
    Message y_axis;
};

ChartCaptions sar_staircase_captions();
ChartCaptions delta_sigma_captions();
ChartCaptions transfer_curve_captions();

// The first shown steps' thresholds, and once complete the final code's interval.
Message sar_staircase_summary(const engine::ConversionTrace& trace, int shown_steps, bool complete);
// Where the integrator moved in the first shown cycles, the ones and the average.
Message delta_sigma_summary(const engine::ConversionTrace& trace, int shown_cycles);
// The staircase's steps, and once complete the code of the current input.
Message transfer_curve_summary(const engine::ConversionTrace& trace, bool complete);

}  // namespace explain
