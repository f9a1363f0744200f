#pragma once

// Independent models of the two converters in exact integer arithmetic, to test
// the engine against. They know nothing of the engine's code.
//
// The 2^-48 units hold only for zero and 2^-25 <= |x| < 2^15: below that range an
// input's low bits fall under the unit, above it the 64-bit sums overflow, and NaN
// and the infinities have no units at all. The model for every binary32 input is
// tests/verify/exact_model.h.

#include <cmath>
#include <cstdint>
#include <string>

namespace kelvasto_test {

// Values are held exactly as integers in units of 2^-48.
constexpr int kFractionBits = 48;

inline std::int64_t to_units(float value) {
    return static_cast<std::int64_t>(std::ldexp(static_cast<double>(value), kFractionBits));
}

// Rounds an exact value to the nearest single-precision value (ties to even),
// still in units of 2^-48. Valid for values that need no more than 63 bits.
inline std::int64_t round_to_single(std::int64_t units) {
    const bool negative = units < 0;
    std::uint64_t magnitude =
        negative ? static_cast<std::uint64_t>(-units) : static_cast<std::uint64_t>(units);
    int width = 0;
    while ((magnitude >> width) != 0) ++width;
    const int dropped = width - 24;
    // Single precision stops being normal below 2^-126, far below 2^-48, so
    // only the 24-bit significand limits the value here.
    if (dropped > 0) {
        const std::uint64_t half = std::uint64_t{1} << (dropped - 1);
        const std::uint64_t remainder = magnitude & ((std::uint64_t{1} << dropped) - 1);
        std::uint64_t kept = magnitude >> dropped;
        if (remainder > half || (remainder == half && (kept & 1) != 0)) ++kept;
        magnitude = kept << dropped;
    }
    const auto result = static_cast<std::int64_t>(magnitude);
    return negative ? -result : result;
}

// The code that an ideal 8-bit SAR converter with full scale 1.0 gives: the
// largest c in 0..255 with c/256 <= input.
inline int reference_final_code(float input) {
    if (!(input >= 0.0f)) return 0;
    const double scaled = std::floor(static_cast<double>(input) * 256.0);
    return scaled > 255.0 ? 255 : static_cast<int>(scaled);
}

// The 30-bit first-order delta-sigma stream whose feedback starts from the least
// significant bit of the SAR code: each integrator value is the exact sum,
// rounded once to single precision.
inline std::string reference_stream(float input) {
    const std::int64_t a = to_units(input);
    const std::int64_t one = std::int64_t{1} << kFractionBits;
    std::int64_t feedback = (reference_final_code(input) & 1) != 0 ? one : 0;
    std::int64_t integrator = 0;
    std::string stream;
    for (int cycle = 0; cycle < 30; ++cycle) {
        integrator = round_to_single(integrator + a + feedback);
        const bool high = integrator >= 0;
        feedback = high ? -one : 0;
        stream += high ? '1' : '0';
    }
    return stream;
}

}  // namespace kelvasto_test
