// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The converters' answers from the verifier's exact model (verify/exact_model.h), the
// one model the engine, the report and the explanation are checked against. It knows
// nothing of the engine's code.

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "verify/exact_model.h"

namespace kelvasto_test {

inline verify::Binary32 binary32_of(float input) {
    return verify::decode(std::bit_cast<std::uint32_t>(input));
}

// The code of an N-bit successive approximation with full scale 1.0.
inline std::uint32_t exact_code(float input, int bits = 8) {
    return verify::exact_sar_code(binary32_of(input), bits);
}

// One cycle of the delta-sigma stream: its bit, and the integrator as stored in it.
struct ExactCycle {
    bool bit;
    float integrator;
};

// The stream of a modulator whose feedback starts at first_feedback (0 from reset).
inline std::vector<ExactCycle> exact_cycles_from(float input, int first_feedback, int cycles) {
    std::vector<ExactCycle> stream;
    verify::exact_stream(binary32_of(input), first_feedback, cycles, [&](bool bit, const auto& stored) {
        stream.push_back({bit, std::bit_cast<float>(stored.pattern())});
    });
    return stream;
}

// The stream that follows an N-bit conversion: its feedback starts from the code's
// lowest bit.
inline std::vector<ExactCycle> exact_cycles(float input, int bits = 8, int cycles = 30) {
    return exact_cycles_from(input, static_cast<int>(exact_code(input, bits) & 1), cycles);
}

inline std::string bit_digits(const std::vector<ExactCycle>& cycles) {
    std::string stream;
    for (const ExactCycle& cycle : cycles) stream += cycle.bit ? '1' : '0';
    return stream;
}

// The stream's bits as the report writes them.
inline std::string exact_stream(float input, int bits = 8, int cycles = 30) {
    return bit_digits(exact_cycles(input, bits, cycles));
}

// The stream from reset, its first feedback 0.
inline std::string exact_reset_stream(float input, int cycles = 30) {
    return bit_digits(exact_cycles_from(input, 0, cycles));
}

}  // namespace kelvasto_test
