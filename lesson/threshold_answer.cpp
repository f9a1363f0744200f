// SPDX-License-Identifier: GPL-3.0-or-later
#include "threshold_answer.h"

#include <cstdint>
#include <limits>
#include <numeric>
#include <optional>

namespace lesson {

namespace {

// A value as a fraction in lowest terms.
struct Fraction {
    std::uint64_t numerator = 0;
    std::uint64_t denominator = 1;

    Fraction reduced() const {
        // The divisor is zero only for 0/0, which is returned as it is. 96/256 has the common
        // divisor 32 and becomes 3/8; 0/5 becomes 0/1, so zero too has a single form.
        const std::uint64_t common = std::gcd(numerator, denominator);
        return common == 0 ? *this : Fraction{numerator / common, denominator / common};
    }
    // Compares the members one by one, so two fractions of equal value match only when both are
    // reduced.
    friend bool operator==(const Fraction&, const Fraction&) = default;
};

bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// The number the digits write; nothing when it does not fit in 64 bits.
std::optional<std::uint64_t> whole_number(std::string_view digits) {
    // Expects digits only, as the callers have checked; an empty text gives 0.
    std::uint64_t value = 0;
    for (const char c : digits) {
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Tested before multiplying, since unsigned overflow would wrap silently. The largest
        // value, 18446744073709551615, still passes; with a final 6 it is refused.
        if (value > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

// Whether the text is made of digits alone; an empty one is.
bool digits_only(std::string_view text) {
    for (const char c : text)
        if (!is_digit(c)) return false;
    return true;
}

}  // namespace

ThresholdReading read_threshold(std::string_view typed, std::uint32_t code, int bits) {
    // The 64-bit one lets bits go up to 63. Code 96 with 8 bits gives 3/8.
    const Fraction threshold = Fraction{code, std::uint64_t{1} << bits}.reduced();
    const std::string_view text = trimmed(typed);
    if (const std::size_t slash = text.find('/'); slash != std::string_view::npos) {
        const std::string_view top = trimmed(text.substr(0, slash));
        const std::string_view bottom = trimmed(text.substr(slash + 1));
        // Emptiness is tested separately because digits_only accepts an empty text. A second slash
        // stays in the bottom part and makes it unreadable.
        if (top.empty() || bottom.empty() || !digits_only(top) || !digits_only(bottom))
            return ThresholdReading::unreadable;
        const std::optional<std::uint64_t> numerator = whole_number(top);
        const std::optional<std::uint64_t> denominator = whole_number(bottom);
        // A number of twenty digits and more is read, and marked wrong.
        if (!numerator || !denominator) return ThresholdReading::wrong;
        // A zero denominator writes no number, so it counts as unreadable rather than wrong.
        if (*denominator == 0) return ThresholdReading::unreadable;
        return Fraction{*numerator, *denominator}.reduced() == threshold ? ThresholdReading::right
                                                                         : ThresholdReading::wrong;
    }
    const std::size_t point = text.find('.');
    // Without a point, find returns npos and the whole text is the integer part.
    std::string_view integer = text.substr(0, point);
    std::string_view decimals = point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    // One side of the point may be missing, as in ".375" or "0.", but not both. A second point
    // falls into the decimals and is unreadable.
    if (!digits_only(integer) || !digits_only(decimals) || (integer.empty() && decimals.empty()))
        return ThresholdReading::unreadable;
    while (!decimals.empty() && decimals.back() == '0') decimals.remove_suffix(1);
    while (!integer.empty() && integer.front() == '0') integer.remove_prefix(1);
    // An exact decimal of code/2^N has at most N decimals and no integer part.
    if (static_cast<int>(decimals.size()) > bits || !integer.empty()) return ThresholdReading::wrong;
    // The decimals become a fraction over a power of ten: "0.375" is 375/1000, reduced to 3/8,
    // while the rounded "0.38" is 19/50 and does not match. No floating point is involved, so
    // equality is exact.
    std::uint64_t scale = 1;
    for (std::size_t i = 0; i < decimals.size(); ++i) scale *= 10;
    // No decimals are left for "0" or "0.00"; the value is then 0/1, right only for code 0.
    const std::uint64_t numerator = decimals.empty() ? 0 : *whole_number(decimals);
    return Fraction{numerator, scale}.reduced() == threshold ? ThresholdReading::right
                                                             : ThresholdReading::wrong;
}

}  // namespace lesson
