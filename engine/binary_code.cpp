// SPDX-License-Identifier: GPL-3.0-or-later
#include "binary_code.h"

namespace engine {

// Writes the low `bits` bits, highest first: 5 in 4 bits becomes 0101. bits must not exceed
// kMaxDigits.
BinaryCode::BinaryCode(std::uint32_t code, int bits) : size_(static_cast<std::size_t>(bits)) {
    for (std::size_t i = 0; i < size_; ++i) digits_[i] = bit_digit(((code >> (size_ - 1 - i)) & 1U) != 0);
}

}  // namespace engine
