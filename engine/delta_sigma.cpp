// SPDX-License-Identifier: GPL-3.0-or-later
#include "delta_sigma.h"

namespace engine {

void run_modulator(int order, std::span<const float> samples, int cycles, std::int16_t first_feedback,
                   ModulatorSink sink) {
    const double reference_voltage = 1.0;
    const bool held = samples.size() == 1;
    std::array<float, 2> integrators{};
    std::int16_t feedback = first_feedback;
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        const float input = samples[held ? 0 : static_cast<std::size_t>(cycle - 1)];
        ModulatorCycle taken{cycle, input, feedback, integrators, {}, false};
        const double fed_back = reference_voltage * feedback;
        // The whole sum in double, rounded once as it is stored. Rounding the inner
        // sum first would flip bits for inputs such as 0.4.
        integrators[0] =
            static_cast<float>(static_cast<double>(integrators[0]) + (static_cast<double>(input) + fed_back));
        if (order == 2) {
            integrators[1] = static_cast<float>(static_cast<double>(integrators[1]) +
                                                (static_cast<double>(integrators[0]) + fed_back));
        }
        taken.after = integrators;
        taken.bit = integrators[order - 1] >= 0.0f;
        feedback = taken.bit ? -1 : 0;
        sink(taken);
    }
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
