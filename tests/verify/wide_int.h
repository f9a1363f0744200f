#pragma once

// Signed two's-complement integers of a fixed number of 64-bit limbs, with only the
// operations the exact model needs: addition, negation and bit access on values
// that are known not to be negative.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace verify {

template <int Limbs>
class WideInt {
public:
    static constexpr int kBits = 64 * Limbs;

    // m * 2^shift, for 0 <= shift and a product that fits.
    static WideInt shifted(std::uint64_t m, int shift) {
        WideInt result;
        const int limb = shift / 64;
        const int offset = shift % 64;
        if (limb < Limbs) result.limbs_[at(limb)] = m << offset;
        if (offset != 0 && limb + 1 < Limbs) result.limbs_[at(limb + 1)] = m >> (64 - offset);
        return result;
    }
    static WideInt power_of_two(int exponent) { return shifted(1, exponent); }

    friend WideInt operator+(const WideInt& a, const WideInt& b) {
        WideInt sum;
        unsigned __int128 carry = 0;
        for (std::size_t i = 0; i < Limbs; ++i) {
            carry += static_cast<unsigned __int128>(a.limbs_[i]) + b.limbs_[i];
            sum.limbs_[i] = static_cast<std::uint64_t>(carry);
            carry >>= 64;
        }
        return sum;
    }
    WideInt operator-() const {
        WideInt negated;
        unsigned __int128 carry = 1;
        for (std::size_t i = 0; i < Limbs; ++i) {
            carry += static_cast<std::uint64_t>(~limbs_[i]);
            negated.limbs_[i] = static_cast<std::uint64_t>(carry);
            carry >>= 64;
        }
        return negated;
    }

    bool negative() const { return (limbs_[Limbs - 1] >> 63) != 0; }
    bool zero() const {
        for (const std::uint64_t limb : limbs_)
            if (limb != 0) return false;
        return true;
    }

    // The accessors below read a value that is not negative.
    int bit_width() const {
        for (int i = Limbs - 1; i >= 0; --i)
            if (limbs_[at(i)] != 0) return 64 * i + std::bit_width(limbs_[at(i)]);
        return 0;
    }
    bool bit(int index) const { return ((limbs_[at(index / 64)] >> (index % 64)) & 1) != 0; }
    // Whether any bit below the given one is set.
    bool any_below(int index) const {
        const int limb = index / 64;
        for (int i = 0; i < limb; ++i)
            if (limbs_[at(i)] != 0) return true;
        return (limbs_[at(limb)] & low_mask(index % 64)) != 0;
    }
    WideInt cleared_below(int index) const {
        WideInt result = *this;
        const int limb = index / 64;
        for (int i = 0; i < limb; ++i) result.limbs_[at(i)] = 0;
        if (limb < Limbs) result.limbs_[at(limb)] &= ~low_mask(index % 64);
        return result;
    }
    // The 64 bits starting at the given one.
    std::uint64_t bits_from(int index) const {
        const int limb = index / 64;
        const int offset = index % 64;
        std::uint64_t bits = limbs_[at(limb)] >> offset;
        if (offset != 0 && limb + 1 < Limbs) bits |= limbs_[at(limb + 1)] << (64 - offset);
        return bits;
    }

private:
    static std::size_t at(int limb) { return static_cast<std::size_t>(limb); }
    static std::uint64_t low_mask(int bits) { return (std::uint64_t{1} << bits) - 1; }

    std::array<std::uint64_t, Limbs> limbs_{};  // least significant first
};

}  // namespace verify
