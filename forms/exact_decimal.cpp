// SPDX-License-Identifier: GPL-3.0-or-later
#include "exact_decimal.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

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
    const auto result = std::to_chars(digits_.data(), digits_.data() + digits_.size(),
                                      static_cast<double>(value), std::chars_format::fixed, fraction_digits);
    size_ = static_cast<std::size_t>(result.ptr - digits_.data());
}

std::string single_bits_hex(float value) {
    std::array<char, 8> hex{};
    const auto bits = std::bit_cast<std::uint32_t>(value);
    const auto result = std::to_chars(hex.data(), hex.data() + hex.size(), bits, 16);
    const std::string digits(hex.data(), result.ptr);
    return "0x" + std::string(8 - digits.size(), '0') + digits;
}

}  // namespace forms
