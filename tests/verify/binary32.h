// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A binary32 bit pattern taken apart and put together with integer operations only,
// so that the exact model never lets the machine's floating point round anything.

#include <bit>
#include <cstdint>

namespace verify {

inline constexpr int kSignificandBits = 24;  // the hidden bit included
inline constexpr int kMinExponent = -149;    // weight of the lowest subnormal bit
inline constexpr int kMaxBinade = 127;       // 2^127 <= FLT_MAX < 2^128

struct Binary32 {
    enum class Kind { finite, infinity, nan };
    Kind kind = Kind::finite;
    bool negative = false;
    // A finite value is significand * 2^exponent, significand below 2^24.
    std::uint32_t significand = 0;
    int exponent = 0;

    bool is_zero() const { return kind == Kind::finite && significand == 0; }
    // The power of two the value lies at or above: 2^binade <= |value| < 2^(binade + 1).
    int binade() const { return static_cast<int>(std::bit_width(significand)) - 1 + exponent; }
};

inline Binary32 decode(std::uint32_t pattern) {
    Binary32 value;
    value.negative = (pattern >> 31) != 0;
    const std::uint32_t biased = (pattern >> 23) & 0xFF;
    const std::uint32_t fraction = pattern & 0x7FFFFF;
    if (biased == 0xFF) {
        value.kind = fraction == 0 ? Binary32::Kind::infinity : Binary32::Kind::nan;
        return value;
    }
    value.significand = biased == 0 ? fraction : fraction | 0x800000;
    value.exponent = (biased == 0 ? 1 : static_cast<int>(biased)) - 150;
    return value;
}

}  // namespace verify
