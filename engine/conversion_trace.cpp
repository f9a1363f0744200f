// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion_trace.h"

#include <stdexcept>

#include "successive_approximation.h"

namespace engine {

// Records a whole conversion by running the successive-approximation converter, then the
// delta-sigma stream, with callbacks that append to the trace. Both work on the same bit register,
// so order matters: the final code and cell 0 are copied out before the stream starts, because the
// stream writes its feedback into cell 0.
ConversionTrace trace_conversion(float input_voltage, ConverterSettings settings, StreamStart start) {
    ConversionTrace trace;
    trace_conversion_into(trace, input_voltage, settings, start);
    return trace;
}

void trace_conversion_into(ConversionTrace& trace, float input_voltage, ConverterSettings settings,
                           StreamStart start) {
    // Checked before the trace is touched, so refused settings leave its old contents intact.
    settings.require_valid();
    trace.input_voltage = input_voltage;
    trace.settings = settings;
    trace.stream_start = start;
    trace.steps.clear();
    trace.cycles.clear();
    trace.ones = 0;
    SuccessiveApproximation conversion(input_voltage, settings.bits);
    trace.steps.reserve(static_cast<std::size_t>(settings.bits));
    // Filled in two halves: the first callback stores the undecided trial, the second adds the
    // outcome. With 8 bits, step 1 decides cell 7 and step 8 cell 0.
    SarStep taken;
    conversion.convert(
        [&](int step) { taken = {step, settings.bits - step, conversion.code(), 0.0f, false, 0}; },
        [&](int, float threshold) {
            taken.threshold = threshold;
            taken.kept = conversion.cell(taken.cell) == 1;
            taken.code_after = conversion.code();
            trace.steps.push_back(taken);
        });
    trace.final_code = conversion.code();
    trace.first_feedback = conversion.cell(0);
    // The modulator's feedback lives in cell 0: cleared, it starts from reset.
    if (start == StreamStart::reset) conversion.bit_register()[0] = 0;
    trace.cycles.reserve(static_cast<std::size_t>(settings.cycles));
    run_bit_stream(input_voltage, conversion.bit_register(), settings.cycles, [&trace](const Cycle& cycle) {
        trace.cycles.push_back(cycle);
        trace.ones += cycle.bit ? 1 : 0;
    });
}

}  // namespace engine
