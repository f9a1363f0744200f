// SPDX-License-Identifier: GPL-3.0-or-later
#include "decimal_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "engine/binary_code.h"
#include "engine/successive_approximation.h"
#include "forms/exact_decimal.h"

namespace explain {

namespace {

constexpr int kShownDigits = 10;

// A double's exact decimal digits: value = ±0.digits × 10^point, without leading
// or trailing zeros (no digits for zero).
struct ExactDigits {
    bool negative = false;
    std::string digits;
    int point = 0;
};

ExactDigits exact_digits(double value) {
    if (value == 0) return {};  // -0 too: no sign
    // 767 significant digits hold every double exactly.
    const std::string text = fmt::format("{:.770e}", std::fabs(value));
    const std::size_t e = text.find('e');
    ExactDigits exact{std::signbit(value), text.substr(0, 1) + text.substr(2, e - 2),
                      std::atoi(text.c_str() + e + 1) + 1};
    exact.digits.erase(exact.digits.find_last_not_of('0') + 1);
    if (exact.digits.empty()) exact.point = 0;
    return exact;
}

// Keeps the first `keep` digits, a half or more rounding the magnitude up.
void round_half_up(ExactDigits& exact, int keep) {
    if (keep >= static_cast<int>(exact.digits.size())) return;
    const bool up = keep >= 0 && exact.digits[static_cast<std::size_t>(keep)] >= '5';
    exact.digits.resize(static_cast<std::size_t>(std::max(keep, 0)));
    if (up) {
        std::size_t i = exact.digits.size();
        while (i > 0 && exact.digits[i - 1] == '9') exact.digits[--i] = '0';
        if (i == 0) {
            exact.digits.insert(0, 1, '1');
            ++exact.point;
        } else {
            ++exact.digits[i - 1];
        }
    }
    exact.digits.erase(exact.digits.find_last_not_of('0') + 1);
    if (exact.digits.empty()) exact.point = 0;
}

char digit_at(const ExactDigits& exact, int index) {
    return index >= 0 && index < static_cast<int>(exact.digits.size())
               ? exact.digits[static_cast<std::size_t>(index)]
               : '0';
}

// The digits in plain notation with the given number of decimals, the sign kept
// on a negative value that rounded to zero.
std::string plain_notation(const ExactDigits& exact, int decimals) {
    std::string text = exact.negative ? "-" : "";
    for (int i = 0; i < std::max(exact.point, 1); ++i) text += digit_at(exact, exact.point > 0 ? i : -1);
    if (decimals > 0) text += '.';
    for (int i = 0; i < decimals; ++i) text += digit_at(exact, exact.point + i);
    return text;
}

// %g's digits, its trailing zeros dropped, always in plain notation: a reader
// reads 0.0000976622, never 9.76622e-05.
std::string general_notation(const ExactDigits& exact) {
    if (exact.digits.empty()) return "0";
    const int shown = static_cast<int>(exact.digits.size());
    return plain_notation(exact, std::max(shown - exact.point, 0));
}

// Infinities and NaN are named in every notation.
std::optional<std::string> named(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    return std::nullopt;
}

}  // namespace

std::string exact_decimal(float value) { return forms::ExactDecimal(value).text(); }

std::string bit_pattern(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    std::string pattern = engine::BinaryCode(bits, 32).text();
    pattern.insert(9, 1, ' ');  // after the exponent
    pattern.insert(1, 1, ' ');  // after the sign
    return pattern;
}

std::string exact_double(double value) {
    if (const auto name = named(value)) return *name;
    const ExactDigits exact = exact_digits(value);
    return plain_notation(exact, std::max(static_cast<int>(exact.digits.size()) - exact.point, 0));
}

std::string exact_fraction(std::uint32_t code, int bits) {
    return exact_decimal(static_cast<float>(engine::code_fraction(code, bits)));
}

std::string short_decimal(float value) { return short_digits(exact_decimal(value)); }

std::string short_digits(const std::string& digits) {
    const std::size_t point = digits.find('.');
    if (point == std::string::npos) return digits;
    // Count significant digits from the first non-zero one.
    int shown = 0;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (digits[i] == '.' || digits[i] == '-' || (shown == 0 && digits[i] == '0')) continue;
        if (++shown == kShownDigits) {
            const std::size_t cut = std::max(i + 1, point);
            return cut >= digits.size() ? digits : digits.substr(0, cut) + "…";
        }
    }
    return digits;
}

std::string fixed_six(double value) {
    if (const auto name = named(value)) return *name;
    ExactDigits exact = exact_digits(value);
    round_half_up(exact, exact.point + 6);
    return plain_notation(exact, 6);
}

std::string significant(double value, int digits) {
    if (const auto name = named(value)) return *name;
    ExactDigits exact = exact_digits(value);
    round_half_up(exact, digits);
    return general_notation(exact);
}

std::string six_digits_kept(double value) {
    constexpr int kDigits = 6;
    if (const auto name = named(value)) return *name;
    ExactDigits exact = exact_digits(value);
    round_half_up(exact, kDigits);
    std::string mantissa = general_notation(exact);
    // Zeros after the point until six digits are written; the zero before the point
    // of a nonzero value below 1 does not count.
    int written = 0;
    for (const char c : mantissa) written += c >= '0' && c <= '9' ? 1 : 0;
    if (!exact.digits.empty() && mantissa.find("0.") == (exact.negative ? 1U : 0U)) --written;
    if (mantissa.find('.') == std::string::npos) mantissa += '.';
    for (; written < kDigits; ++written) mantissa += '0';
    return mantissa;
}

}  // namespace explain
