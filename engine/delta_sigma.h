// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "bit_register.h"
#include "function_ref.h"

namespace engine {

// One clock cycle of the modulator, as an explanation shows it.
struct Cycle {
    int number = 0;               // 1 to the number of cycles
    std::int16_t feedback = 0;    // cell 0 as the cycle read it: 1 (cycle 1, odd code), 0 or -1
    float integrator_before = 0;  // the stored integrator the cycle started from
    float integrator_after = 0;   // the exact sum, rounded once to single precision
    bool bit = false;             // integrator_after >= 0
};

// Receives each cycle as soon as it has stored its feedback.
using CycleSink = FunctionRef<void(const Cycle&)>;

// One clock cycle of a first- or second-order modulator.
struct ModulatorCycle {
    int number = 0;             // 1 to the number of cycles
    float input = 0;            // the input sample the cycle added
    std::int16_t feedback = 0;  // the one-bit DAC's output the cycle added: 0 or -1 (1 only if started so)
    std::array<float, 2> before{};  // the stored integrators the cycle started from; [1] unused at order 1
    std::array<float, 2> after{};   // each sum rounded once to single precision
    bool bit = false;               // the last integrator after the cycle >= 0
};

using ModulatorSink = FunctionRef<void(const ModulatorCycle&)>;

// A delta-sigma modulator of order 1 or 2 with a one-bit DAC of reference 1.0 and
// integrators that start at 0. Each cycle forms every integrator's sum in double
// and stores it in single precision:
//   order 1: u1 = u1 + (x + v)
//   order 2: u1 = u1 + (x + v),  u2 = u2 + (u1 + v)
// where v is the DAC's output, -1 after a 1 and 0 after a 0, and first_feedback
// before the first bit (0 from reset). The bit is 1 when the last integrator is >= 0.
// samples holds one sample a cycle, or a single sample held for every cycle.
// Here the sink is called directly, so that a record of many cycles costs no call a cycle.
template <class Sink>
void clock_modulator(int order, std::span<const float> samples, int cycles, std::int16_t first_feedback,
                     Sink&& sink) {
    const double reference_voltage = 1.0;
    const bool held = samples.size() == 1;
    // The integrators as two values rather than an array, so that they stay in
    // registers: each cycle depends on the last.
    float first = 0.0f, second = 0.0f;
    std::int16_t feedback = first_feedback;
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        const float input = samples[held ? 0 : static_cast<std::size_t>(cycle - 1)];
        // The DAC's output picked among its values rather than converted from the bit:
        // each cycle then waits on a choice the processor predicts, not on turning the
        // last bit into a number, which the second integrator waited on twice.
        const double fed_back = feedback == -1  ? reference_voltage * -1
                                : feedback == 0 ? reference_voltage * 0
                                                : reference_voltage * feedback;
        const std::array<float, 2> before{first, second};
        // The whole sum in double, rounded once as it is stored. Rounding the inner
        // sum first would flip bits for inputs such as 0.4.
        first = static_cast<float>(static_cast<double>(first) + (static_cast<double>(input) + fed_back));
        if (order == 2)
            second =
                static_cast<float>(static_cast<double>(second) + (static_cast<double>(first) + fed_back));
        const bool bit = (order == 2 ? second : first) >= 0.0f;
        sink(ModulatorCycle{cycle, input, feedback, before, {first, second}, bit});
        feedback = bit ? -1 : 0;
    }
}

// The same through a sink called by reference.
void run_modulator(int order, std::span<const float> samples, int cycles, std::int16_t first_feedback,
                   ModulatorSink sink);

// The main window's first-order modulator, clocked for the given number of cycles.
// Its feedback lives in cell 0 of the register, which is deliberately not cleared
// first: an odd successive-approximation code leaves 1 there, which cycle 1 adds
// to the integrator.
void run_bit_stream(float input_voltage, BitRegister& bits, int cycles, CycleSink sink);

}  // namespace engine
