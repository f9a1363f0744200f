// SPDX-License-Identifier: GPL-3.0-or-later
#include "option_numbers.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>

#include "forms/number_text.h"

namespace cli {

std::optional<double> number_of(std::string_view text) {
    const forms::NumberInAscii ascii = forms::number_in_ascii(text);
    if (!ascii.ok) return std::nullopt;
    double number = 0;
    const char* end = ascii.text.data() + ascii.text.size();
    const auto [last, error] = std::from_chars(ascii.text.data(), end, number);
    // from_chars stops at the first character it can't use, so last must reach the end. It also
    // accepts "inf" and "nan", which isfinite turns away; 1e999 fails with a range error.
    if (error != std::errc() || last != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

// Only the first slash splits the text, and each side is read by number_of, so 1/4 gives 0.25 and
// an empty side gives nothing.
std::optional<double> fraction_of(std::string_view text) {
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos) return number_of(text);
    const auto over = number_of(text.substr(0, slash));
    const auto under = number_of(text.substr(slash + 1));
    if (!over || !under || *under == 0) return std::nullopt;
    return *over / *under;
}

// Works on the digits and never goes through a double, so no rounding can make a fraction look
// whole. For 1.5e1 the digits are "15", the point stands after 1 and the exponent adds 1, so both
// digits are whole and the value is 15.
WholeNumber whole_number_of(std::string_view text) {
    using Reading = WholeNumber::Reading;
    const forms::NumberInAscii ascii = forms::number_in_ascii(text);
    if (!ascii.ok) return {Reading::not_whole, 0};
    // [-]digits[.digits][e[-]digits]: the digits with the point moved by the exponent.
    std::string_view number = ascii.text;
    const bool negative = number.starts_with('-');
    if (negative) number.remove_prefix(1);
    const std::size_t e = number.find('e');
    std::int64_t exponent = 0;
    if (e != std::string_view::npos) {
        // number_in_ascii saturates an exponent's digits at about a thousand million.
        std::from_chars(number.data() + e + 1, number.data() + number.size(), exponent);
        number = number.substr(0, e);
    }
    // Without a point, find gives npos and min puts the point after the last digit.
    const std::size_t point = std::min(number.find('.'), number.size());
    std::string digits(number.substr(0, point));
    if (point < number.size()) digits += number.substr(point + 1);
    // May be negative or run past the digits: 5e-3 gives -2, and 1e3 gives 4 with a single digit.
    const std::int64_t ones = static_cast<std::int64_t>(point) + exponent;  // digits before the point
    const auto first_nonzero =
        static_cast<std::int64_t>(std::min(digits.find_first_not_of('0'), digits.size()));
    // Zero is settled before the next test, which would otherwise call it not whole: for "0" both
    // ones and first_nonzero are 1.
    if (first_nonzero == static_cast<std::int64_t>(digits.size())) return {Reading::whole, 0};
    // The first non-zero digit lies after the point, so the magnitude is below 1, as in 0.05 with
    // ones 1 and first_nonzero 2.
    if (ones <= first_nonzero) return {Reading::not_whole, 0};
    // A non-zero digit from ones onward is a fraction: 64.5 has "645" and finds the 5, while 64.0
    // finds only a 0. The start is capped at the size because 1e3 points past its digits.
    const bool fraction =
        std::any_of(digits.begin() + std::min<std::int64_t>(std::max<std::int64_t>(ones, 0),
                                                            static_cast<std::int64_t>(digits.size())),
                    digits.end(), [](char c) { return c != '0'; });
    if (fraction) return {Reading::not_whole, 0};
    // INT_MAX has ten digits, so eleven can't fit. This also keeps the loop below to ten rounds
    // and its sum within 64 bits, however large the exponent.
    if (ones - first_nonzero > 10) return {Reading::too_large, 0};
    std::int64_t magnitude = 0;
    // Places past the written digits count as zeros: 1e3 grows through 1, 10, 100 and 1000.
    for (std::int64_t i = first_nonzero; i < ones; ++i)
        magnitude = magnitude * 10 + (i < static_cast<std::int64_t>(digits.size()) ? digits[i] - '0' : 0);
    // The sign is applied before the range test, since -2147483648 fits an int and 2147483648
    // doesn't.
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < INT_MIN || value > INT_MAX) return {Reading::too_large, 0};
    return {Reading::whole, static_cast<int>(value)};
}

}  // namespace cli
