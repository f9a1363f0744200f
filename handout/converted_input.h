// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "engine/conversion_trace.h"

namespace handout {

// Where a document's delta-sigma stream starts: from reset, as a modulator of its own
// does, unless the teacher asks for the main window's start.
using engine::StreamStart;

// One input of a document: the text as typed and every value its conversion took,
// its stream from the start the document uses.
struct ConvertedInput {
    std::string text;
    engine::ConversionTrace trace;
    StreamStart start = StreamStart::reset;
};

// Reads every text before any page is drawn, so a refused one leaves nothing
// behind; no texts means the window's starting text. Throws engine::InputError for
// the first text that is no number, std::invalid_argument for settings outside
// their ranges.
std::vector<ConvertedInput> convert_inputs(const std::vector<std::string>& texts,
                                           engine::ConverterSettings settings,
                                           StreamStart start = StreamStart::reset);

}  // namespace handout
