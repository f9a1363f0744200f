#pragma once

#include <functional>
#include <string_view>

#include "bit_register.h"

namespace engine {

// Number of clock cycles the modulator runs for.
inline constexpr int kBitStreamCycles = 30;

// Receives each output bit, "1" or "0", as soon as its cycle has stored its feedback.
using BitSink = std::function<void(std::string_view bit)>;

// A first-order delta-sigma modulator with a reference voltage of 1.0, clocked for
// 30 cycles. Its feedback lives in cell 0 of the register, which is deliberately not
// cleared first: an odd successive-approximation code leaves 1 there, which cycle 1
// adds to the integrator.
void run_bit_stream(float input_voltage, BitRegister& bits, const BitSink& sink);

}  // namespace engine
