// SPDX-License-Identifier: GPL-3.0-or-later
#include "converted_input.h"

#include "engine/conversion_report.h"
#include "forms/number_text.h"

namespace handout {

void restart_stream_from_reset(engine::ConversionTrace& trace) {
    trace.cycles.clear();
    trace.ones = 0;
    trace.first_feedback = 0;
    const float input = trace.input_voltage;
    engine::run_modulator(1, {&input, 1}, trace.settings.cycles, 0, [&](const engine::ModulatorCycle& cycle) {
        trace.cycles.push_back({cycle.number, cycle.feedback, cycle.before[0], cycle.after[0], cycle.bit});
        trace.ones += cycle.bit ? 1 : 0;
    });
}

std::vector<ConvertedInput> convert_inputs(const std::vector<std::string>& texts,
                                           engine::ConverterSettings settings, StreamStart start) {
    settings.require_valid();
    const std::vector<std::string> given =
        texts.empty() ? std::vector<std::string>{engine::kDefaultInputText} : texts;
    std::vector<ConvertedInput> inputs;
    inputs.reserve(given.size());
    for (const std::string& text : given) {
        const forms::SingleFromText read = forms::text_to_single(text);
        if (!read.ok) throw engine::InputError(text, read.refusal);
        ConvertedInput input{text, engine::trace_conversion(read.value, settings), start};
        if (start == StreamStart::from_reset) restart_stream_from_reset(input.trace);
        inputs.push_back(std::move(input));
    }
    return inputs;
}

}  // namespace handout
