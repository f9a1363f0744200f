// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "engine/conversion_trace.h"

namespace handout {

// Where a document's delta-sigma stream starts. A modulator of its own starts from
// reset: the integrator at 0 and no feedback before the first bit. The main window
// starts cycle 1 from the successive-approximation code's last bit, left in the
// register it shares.
enum class StreamStart { from_reset, from_last_bit };

// One input of a document: the text as typed and every value its conversion took,
// its stream from the start the document uses.
struct ConvertedInput {
    std::string text;
    engine::ConversionTrace trace;
    StreamStart start = StreamStart::from_reset;
};

// The trace's stream clocked again from reset: its cycles, ones and first feedback
// as a modulator of its own gives them; the steps stay.
void restart_stream_from_reset(engine::ConversionTrace& trace);

// Reads every text before any page is drawn, so a refused one leaves nothing
// behind; no texts means the window's starting text. Throws engine::InputError for
// the first text that is no number, std::invalid_argument for settings outside
// their ranges.
std::vector<ConvertedInput> convert_inputs(const std::vector<std::string>& texts,
                                           engine::ConverterSettings settings,
                                           StreamStart start = StreamStart::from_reset);

}  // namespace handout
