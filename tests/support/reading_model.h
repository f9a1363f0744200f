// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The documents' numbers for reading worked out from the verifier's exact model
// (support/exact.h) and integer arithmetic of this file's own: the stream's rows as a
// key gives them and each value rounded half up to a number of decimals.

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "support/exact.h"

namespace kelvasto_test {

// |value| = mantissa / 2^shift exactly; rounded half up on that fraction, the sign
// written before any negative value, all-zero digits included. For values below 2^24
// whose fraction fits 120 bits, as every integrator of the documents' tests does.
inline std::string rounded_half_up(float value, int decimals) {
    int exponent = 0;
    const float fraction = std::frexp(std::fabs(value), &exponent);  // in [0.5, 1)
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 24));
    const int shift = 24 - exponent;
    unsigned __int128 scale = 1;
    for (int d = 0; d < decimals; ++d) scale *= 10;
    unsigned __int128 units = 0;
    if (value != 0 && shift <= 120) {
        // floor(|value| * 10^d + 1/2) = floor((2 * mantissa * 10^d + 2^shift) / 2^(shift + 1)).
        const unsigned __int128 twice = 2 * static_cast<unsigned __int128>(mantissa) * scale;
        units = shift >= 0 ? (twice + (static_cast<unsigned __int128>(1) << shift)) >> (shift + 1)
                           : twice << -shift >> 1;
    }
    std::string digits;
    for (unsigned __int128 left = units; left > 0 || digits.size() < static_cast<std::size_t>(decimals) + 1;
         left /= 10)
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(left % 10)));
    const std::size_t whole = digits.size() - static_cast<std::size_t>(decimals);
    std::string text = value < 0 ? "-" : "";
    text.append(digits, 0, whole);
    if (decimals > 0) {
        text.push_back('.');
        text.append(digits, whole);
    }
    return text;
}

// One cycle as a key writes it: the feedback it subtracts (-1 for a first cycle that
// adds a leftover 1), the integrator before and after, the bit.
struct ModelCycle {
    int subtracted;
    float before;
    float after;
    bool bit;
};

// The stream of a modulator whose first cycle adds first_added (0 from reset, the
// code's last bit as the main window starts).
inline std::vector<ModelCycle> model_stream(float input, int cycles, int first_added) {
    std::vector<ModelCycle> rows;
    float before = 0;
    int subtracted = -first_added;
    for (const ExactCycle& cycle : exact_cycles_from(input, first_added, cycles)) {
        rows.push_back({subtracted, before, cycle.integrator, cycle.bit});
        before = cycle.integrator;
        subtracted = cycle.bit ? 1 : 0;
    }
    return rows;
}

}  // namespace kelvasto_test
