// SPDX-License-Identifier: GPL-3.0-or-later
#include "converted_input.h"

#include "engine/conversion_report.h"
#include "forms/number_text.h"

namespace handout {

std::vector<ConvertedInput> convert_inputs(const std::vector<std::string>& texts,
                                           engine::ConverterSettings settings, StreamStart start) {
    // Checked ahead of the texts, so settings outside their ranges are reported even when a text
    // is bad too.
    settings.require_valid();
    // Only an empty list gets the default; a list holding one empty string is parsed as it stands.
    const std::vector<std::string> given =
        texts.empty() ? std::vector<std::string>{engine::kDefaultInputText} : texts;
    std::vector<ConvertedInput> inputs;
    inputs.reserve(given.size());
    for (const std::string& text : given) {
        const forms::SingleFromText read = forms::text_to_single(text);
        // Inputs converted so far go with the local vector, so the caller gets all or none.
        if (!read.ok) throw engine::InputError(text, read.refusal);
        inputs.push_back({text, engine::trace_conversion(read.value, settings, start), start});
    }
    return inputs;
}

}  // namespace handout
