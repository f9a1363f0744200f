// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "forms/reading_number.h"

namespace explain {

// The numbers of the explanation as their digits read, the same in every language
// and locale.

// Every digit of a single-precision value: 0.3f is "0.300000011920928955078125".
std::string exact_decimal(float value);
// The 32 bits of a single-precision value as sign, exponent and fraction groups,
// e.g. "0 01111101 00110011001100110011010" for 0.3f.
std::string bit_pattern(float value);
// Every digit of a double, in plain notation: a sum formed in double before it is stored.
std::string exact_double(double value);
// code / 2^N as its exact decimal, e.g. "0.296875" for 76 in 8 bits.
std::string exact_fraction(std::uint32_t code, int bits);
// Decimal digits cut after ten significant ones with 「…」 when more follow, never
// rounded: "0.300000011920928955078125" is 0.3000000119…, 0.5 stays; whole digits
// are never cut.
std::string short_digits(const std::string& digits);
// The value's exact digits so cut, for a sentence.
std::string short_decimal(float value);
// The numbers as a student reads them (授業用表示), for the lesson's sentences as for the tables.
using forms::reading_value;
using forms::threshold_reading;
// printf's %.6f, and %.{digits}g's digits written out in plain notation
// (0.0000976622, never 9.76622e-05).
std::string fixed_six(double value);
std::string significant(double value, int digits);
// printf's %#.6g in plain notation: six significant digits with the zeros kept, so
// that an estimate and its error, written side by side, carry the same number of digits.
std::string six_digits_kept(double value);

}  // namespace explain
