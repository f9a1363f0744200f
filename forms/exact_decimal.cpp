// SPDX-License-Identifier: GPL-3.0-or-later
#include "exact_decimal.h"

#include <fmt/format.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace forms {

ExactDecimal::ExactDecimal(float value) {
    auto named = [this](std::string_view name) {
        name.copy(digits_.data(), name.size());
        size_ = name.size();
    };
    if (std::isnan(value)) {
        named("nan");
        return;
    }
    if (std::isinf(value)) {
        named(value < 0 ? "-inf" : "inf");
        return;
    }
    // value = significand x 2^exponent with an odd significand has exactly
    // -exponent digits after the point (none for a whole number). A float converts
    // to double exactly, so printing the double with that many fixed digits is exact.
    int exponent = 0;
    const double fraction = std::frexp(static_cast<double>(value), &exponent);
    auto significand = static_cast<std::uint64_t>(std::ldexp(std::fabs(fraction), 53));
    exponent = significand == 0 ? 0 : exponent - 53 + std::countr_zero(significand);
    const int fraction_digits = exponent < 0 ? -exponent : 0;  // at most 149
    size_ = fmt::format_to_n(digits_.data(), digits_.size(), "{:.{}f}", static_cast<double>(value),
                             fraction_digits)
                .size;
}

std::string single_bits_hex(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return fmt::format("0x{:08x}", bits);
}

}  // namespace forms
