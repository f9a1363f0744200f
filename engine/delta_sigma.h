#pragma once

#include <cstdint>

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

// A first-order delta-sigma modulator with a reference voltage of 1.0, clocked
// for the given number of cycles. Its feedback lives in cell 0 of the register,
// which is deliberately not cleared first: an odd successive-approximation code
// leaves 1 there, which cycle 1 adds to the integrator.
void run_bit_stream(float input_voltage, BitRegister& bits, int cycles, CycleSink sink);

}  // namespace engine
