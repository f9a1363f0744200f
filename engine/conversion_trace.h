// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "converter_settings.h"
#include "delta_sigma.h"

namespace engine {

// One successive-approximation step as the converter took it.
struct SarStep {
    int step = 0;                  // 1 to N
    int cell = 0;                  // N - step: the cell the step decides
    std::uint32_t trial_code = 0;  // the register with the trial bit set, before the decision
    float threshold = 0;           // the DAC output compared with: trial_code / 2^N exactly
    bool kept = false;             // input voltage >= threshold
    std::uint32_t code_after = 0;  // the register once the step is decided
};

// Where the delta-sigma stream of a conversion starts.
enum class StreamStart {
    // The main window's: cycle 1 adds the successive-approximation code's last bit,
    // left in the register's cell 0, as feedback.
    last_bit,
    // A real modulator's: integrator 0, and no feedback before the first bit.
    reset,
};

// Every value of one conversion: the input, each step, the final code, each cycle.
// Filled by the same converter code that prints the report.
struct ConversionTrace {
    float input_voltage = 0;
    ConverterSettings settings;
    StreamStart stream_start = StreamStart::last_bit;
    std::vector<SarStep> steps;
    std::uint32_t final_code = 0;
    std::int16_t first_feedback = 0;  // cell 0 as the last step left it: the final code's last bit
    std::vector<Cycle> cycles;
    int ones = 0;  // output bits that are 1
};

// Runs both converters on the input with the given settings and keeps every step.
// Throws std::invalid_argument for settings outside their ranges.
ConversionTrace trace_conversion(float input_voltage, ConverterSettings settings = {},
                                 StreamStart start = StreamStart::last_bit);
// The same into a trace that is refilled and keeps its storage, for a sweep that
// traces many inputs one after another.
void trace_conversion_into(ConversionTrace& trace, float input_voltage, ConverterSettings settings = {},
                           StreamStart start = StreamStart::last_bit);

}  // namespace engine
