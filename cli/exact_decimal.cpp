#include "exact_decimal.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace cli {

std::string exact_decimal(float value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    // A float converts to double exactly, and its smallest step, 2^-149, has 149
    // digits after the point, so printing the double with 149 fixed digits is exact.
    constexpr int kFractionDigits = 149;
    std::array<char, 1 + 39 + 1 + kFractionDigits> digits{};
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(),
                                      static_cast<double>(value), std::chars_format::fixed, kFractionDigits);
    std::string text(digits.data(), result.ptr);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string single_bits_hex(float value) {
    std::array<char, 8> hex{};
    const auto bits = std::bit_cast<std::uint32_t>(value);
    const auto result = std::to_chars(hex.data(), hex.data() + hex.size(), bits, 16);
    const std::string digits(hex.data(), result.ptr);
    return "0x" + std::string(8 - digits.size(), '0') + digits;
}

}  // namespace cli
