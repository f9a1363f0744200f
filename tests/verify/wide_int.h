// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Signed two's-complement integers of 128 and 192 bits with only the operations the
// exact model needs: addition, negation, and bit access on values known not to be
// negative. Both rest on the compiler's native 128-bit integer, which keeps the
// model's inner loop in registers.

#include <bit>
#include <cstdint>

namespace verify {

using Unsigned128 = unsigned __int128;

// Gives 0 for zero and otherwise the index of the top set bit plus one: for 2^64 the high half is
// 1, so the result is 64 + 1 = 65.
inline int bit_width_128(Unsigned128 value) {
    const auto high = static_cast<std::uint64_t>(value >> 64);
    return static_cast<int>(high != 0 ? 64 + std::bit_width(high)
                                      : std::bit_width(static_cast<std::uint64_t>(value)));
}
// Shifting a 128-bit value by 128 is undefined, so a full mask needs its own branch.
inline Unsigned128 low_mask_128(int bits) {
    return bits >= 128 ? ~Unsigned128{0} : (Unsigned128{1} << bits) - 1;
}

// The value is held unsigned so that sums and negation wrap modulo 2^128 instead of being
// undefined on overflow; the sign is just bit 127.
class Int128 {
public:
    static constexpr int kBits = 128;

    Int128() = default;
    // m * 2^shift, for 0 <= shift and a product that fits.
    static Int128 shifted(std::uint64_t m, int shift) { return Int128(Unsigned128{m} << shift); }
    static Int128 power_of_two(int exponent) { return shifted(1, exponent); }
    // 2^bits - 1, for 0 <= bits < 127.
    static Int128 low_ones(int bits) { return Int128(low_mask_128(bits)); }

    friend Int128 operator+(const Int128& a, const Int128& b) { return Int128(a.value_ + b.value_); }
    Int128 operator-() const { return Int128(-value_); }

    bool negative() const { return (value_ >> 127) != 0; }
    bool zero() const { return value_ == 0; }
    int bit_width() const { return bit_width_128(value_); }
    bool bit(int index) const { return ((value_ >> index) & 1) != 0; }
    // Whether any bit below the given one is set.
    bool any_below(int index) const { return (value_ & low_mask_128(index)) != 0; }
    Int128 cleared_below(int index) const { return Int128(value_ & ~low_mask_128(index)); }
    // The 64 bits starting at the given one.
    std::uint64_t bits_from(int index) const { return static_cast<std::uint64_t>(value_ >> index); }

private:
    explicit Int128(Unsigned128 value) : value_(value) {}
    Unsigned128 value_ = 0;
};

// The low 128 bits and the high 64 bits form one two's-complement number whose sign is the top bit
// of high_. Most operations split at bit 128, because no single shift may reach the width of its
// operand.
class Int192 {
public:
    static constexpr int kBits = 192;

    Int192() = default;
    static Int192 shifted(std::uint64_t m, int shift) {
        if (shift >= 128) return Int192(0, m << (shift - 128));
        const Unsigned128 wide = Unsigned128{m};
        // Up to a shift of 64 the product fits in the low part. Beyond that its top bits spill
        // over: at shift 100 the upper 28 bits of m land in high_, through wide >> 28.
        return Int192(wide << shift, shift > 64 ? static_cast<std::uint64_t>(wide >> (128 - shift)) : 0);
    }
    static Int192 power_of_two(int exponent) { return shifted(1, exponent); }
    static Int192 low_ones(int bits) {
        if (bits <= 128) return Int192(low_mask_128(bits), 0);
        return Int192(~Unsigned128{0}, (std::uint64_t{1} << (bits - 128)) - 1);
    }

    friend Int192 operator+(const Int192& a, const Int192& b) {
        const Unsigned128 low = a.low_ + b.low_;
        // An unsigned sum that wrapped is smaller than either operand, which is how the carry out
        // of the low part is found.
        return Int192(low, a.high_ + b.high_ + (low < a.low_ ? 1 : 0));
    }
    // Inverts and adds one; the one carries into the high part only when the low part is zero. For
    // the value 1, low_ becomes all ones and high_ becomes ~0, which is -1.
    Int192 operator-() const { return Int192(-low_, ~high_ + (low_ == 0 ? 1 : 0)); }

    bool negative() const { return (high_ >> 63) != 0; }
    bool zero() const { return low_ == 0 && high_ == 0; }
    int bit_width() const {
        return high_ != 0 ? 128 + static_cast<int>(std::bit_width(high_)) : bit_width_128(low_);
    }
    bool bit(int index) const {
        return index >= 128 ? ((high_ >> (index - 128)) & 1) != 0 : ((low_ >> index) & 1) != 0;
    }
    bool any_below(int index) const {
        if (index <= 128) return (low_ & low_mask_128(index)) != 0;
        // Past bit 128 the whole low part lies below the index. The mask needs index < 192, as a
        // shift by 64 would be undefined.
        return low_ != 0 || (high_ & ((std::uint64_t{1} << (index - 128)) - 1)) != 0;
    }
    Int192 cleared_below(int index) const {
        if (index <= 128) return Int192(low_ & ~low_mask_128(index), high_);
        return Int192(0, high_ & ~((std::uint64_t{1} << (index - 128)) - 1));
    }
    std::uint64_t bits_from(int index) const {
        if (index >= 128) return high_ >> (index - 128);
        const Unsigned128 below = low_ >> index;
        // From index 65 up, the 64 bits straddle both parts: at index 100, 28 come from low_ and
        // the rest from high_ moved up by 28. At 64 or less low_ holds them all.
        const Unsigned128 above = index > 64 ? Unsigned128{high_} << (128 - index) : 0;
        return static_cast<std::uint64_t>(below | above);
    }

private:
    Int192(Unsigned128 low, std::uint64_t high) : low_(low), high_(high) {}
    Unsigned128 low_ = 0;
    std::uint64_t high_ = 0;
};

}  // namespace verify
