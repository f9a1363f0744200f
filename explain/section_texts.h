// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/conversion_trace.h"
#include "message.h"

namespace explain {

// The plain words at the head of each section of the explanation: what the
// converter does in that part, as a textbook would say it.
Message input_introduction();
Message sar_introduction();
Message delta_sigma_introduction();
Message comparison_introduction();

// What surprises a student comparing the explanation with the main window, said
// with this conversion's numbers once it is shown whole.
// The main window's last 「Step」 line is the trial code before the last decision.
Message last_step_note(const engine::ConversionTrace& trace);
// Cycle 1 adds the successive-approximation code's leftover last bit, where a
// modulator of its own would start from reset; or, for a stream from reset, that
// it starts so and what the main window does instead.
Message first_feedback_note(const engine::ConversionTrace& trace);

}  // namespace explain
