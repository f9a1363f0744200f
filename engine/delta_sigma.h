#pragma once

#include <string_view>
#include <type_traits>

#include "bit_register.h"

namespace engine {

// Number of clock cycles the modulator runs for.
inline constexpr int kBitStreamCycles = 30;

// Receives each output bit, "1" or "0", as soon as its cycle has stored its feedback.
// A non-owning reference to any callable: the report's sink lives on its stack.
class BitSink {
public:
    template <class Callable>
    requires(!std::is_same_v<std::remove_cvref_t<Callable>, BitSink>)
        BitSink(Callable&& callable)  // NOLINT: implicit, so a lambda can be passed as it is
        : target_(const_cast<void*>(static_cast<const void*>(&callable))),
          call_([](void* target, std::string_view bit) {
              (*static_cast<std::remove_reference_t<Callable>*>(target))(bit);
          }) {}

    void operator()(std::string_view bit) const { call_(target_, bit); }

private:
    void* target_;
    void (*call_)(void*, std::string_view);
};

// A first-order delta-sigma modulator with a reference voltage of 1.0, clocked for
// 30 cycles. Its feedback lives in cell 0 of the register, which is deliberately not
// cleared first: an odd successive-approximation code leaves 1 there, which cycle 1
// adds to the integrator.
void run_bit_stream(float input_voltage, BitRegister& bits, BitSink sink);

}  // namespace engine
