// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// A code as N binary digits, the most significant first: 76 in 8 bits is
// "01001100". Held in place, without allocating, because a sweep row writes N + 1
// of them; up to 32 digits, the bits of a single-precision value.
class BinaryCode {
public:
    static constexpr int kMaxDigits = 32;

    BinaryCode(std::uint32_t code, int bits);
    std::string_view view() const { return {digits_.data(), size_}; }
    operator std::string_view() const { return view(); }
    std::string text() const { return std::string(view()); }

private:
    std::array<char, kMaxDigits> digits_;  // only the first size_ are ever read
    std::size_t size_;
};

// A bit as the digit it is written with.
inline char bit_digit(bool bit) { return bit ? '1' : '0'; }

}  // namespace engine
