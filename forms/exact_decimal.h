// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace forms {

// Every digit of the value a single-precision number holds, in plain decimal
// notation, with no exponent and no trailing zeros: 0.3f gives
// "0.300000011920928955078125". Infinities and NaN have no digits and are named.
// Held in place, without allocating, because a sweep writes one a row.
class ExactDecimal {
public:
    explicit ExactDecimal(float value);
    std::string_view view() const { return {digits_.data(), size_}; }
    operator std::string_view() const { return view(); }
    std::string text() const { return std::string(view()); }

private:
    // A sign, 39 whole digits for the largest value, a point and 149 decimals for the smallest.
    std::array<char, 1 + 39 + 1 + 149> digits_;  // only the first size_ are ever read
    std::size_t size_ = 0;
};

// The bits of a single-precision number as eight lower-case hex digits after "0x".
std::string single_bits_hex(float value);

}  // namespace forms
