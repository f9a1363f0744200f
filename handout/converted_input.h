// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "engine/conversion_trace.h"

namespace handout {

// One input of a document: the text as typed and every value its conversion took.
struct ConvertedInput {
    std::string text;
    engine::ConversionTrace trace;
};

// Reads every text before any page is drawn, so a refused one leaves nothing
// behind; no texts means the window's starting text. Throws engine::InputError for
// the first text that is no number, std::invalid_argument for settings outside
// their ranges.
std::vector<ConvertedInput> convert_inputs(const std::vector<std::string>& texts,
                                           engine::ConverterSettings settings);

}  // namespace handout
