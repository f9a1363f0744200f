// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace forms {

// Numbers as a student reads them in a question, a table or on paper, where the
// exact single-precision digits would hide the idea; the exact digits stay one
// click away (ExactDecimal).

// The decimals an input or an integrator is read with.
inline constexpr int kReadingDecimals = 4;

// The value rounded to `decimals` places as a textbook rounds (四捨五入, on the exact
// value the float holds), its sign kept even where every digit is zero: -0.00003 reads
// "-0.0000", so a student can still see which side of zero it lies. Infinities and NaN
// are named as ExactDecimal names them.
std::string rounded_decimal(float value, int decimals);

// An input or an integrator at kReadingDecimals places.
inline std::string reading_value(float value) { return rounded_decimal(value, kReadingDecimals); }

// A threshold of an N-bit converter as a fraction: code 19661 at 16 bits reads "19661/65536".
std::string threshold_fraction(std::uint32_t code, int bits);

// The threshold code/2^bits in decimals, at least kReadingDecimals and as many more as it takes
// for the rounded threshold to differ from the rounded input it is compared with: 19661/65536
// beside 0.3 reads "0.300003". A threshold equal to the input reads at kReadingDecimals.
// bits is at most 24, where every threshold is a single-precision value.
std::string threshold_reading(std::uint32_t code, int bits, float input);

}  // namespace forms
