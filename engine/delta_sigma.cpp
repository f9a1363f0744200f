// SPDX-License-Identifier: GPL-3.0-or-later
#include "delta_sigma.h"

namespace engine {

void run_modulator(int order, std::span<const float> samples, int cycles, std::int16_t first_feedback,
                   ModulatorSink sink) {
    clock_modulator(order, samples, cycles, first_feedback, sink);
}

void run_bit_stream(float input_voltage, BitRegister& bits, int cycles, CycleSink sink) {
    // Each cycle's feedback is in cell 0 before the cycle reaches the sink.
    std::int16_t& feedback = bits[0];
    run_modulator(1, {&input_voltage, 1}, cycles, feedback, [&](const ModulatorCycle& cycle) {
        feedback = cycle.bit ? -1 : 0;
        sink(Cycle{cycle.number, cycle.feedback, cycle.before[0], cycle.after[0], cycle.bit});
    });
}

}  // namespace engine
