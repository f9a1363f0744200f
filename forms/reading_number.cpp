// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading_number.h"

#include <cmath>
#include <string_view>

#include "exact_decimal.h"

namespace forms {

namespace {

// Adds one to the last digit of a string of decimal digits, carrying to the left;
// "999" becomes "1000".
void add_one_to_last_digit(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

}  // namespace

std::string rounded_decimal(float value, int decimals) {
    if (!std::isfinite(value)) return ExactDecimal(value).text();
    const ExactDecimal digits_held(value);
    std::string_view exact = digits_held;
    const bool negative = exact.front() == '-';
    if (negative) exact.remove_prefix(1);
    const auto point = exact.find('.');
    const std::string_view whole = exact.substr(0, point);
    std::string fraction(point == std::string_view::npos ? std::string_view{} : exact.substr(point + 1));
    const auto places = static_cast<std::size_t>(decimals);
    fraction.resize(places + 1, '0');

    // The whole and kept fraction digits as one string, so a carry runs across the point.
    std::string digits(whole);
    digits.append(fraction, 0, places);
    if (fraction[places] >= '5') add_one_to_last_digit(digits);
    const std::size_t whole_digits = digits.size() - places;

    std::string text;
    if (negative) text.push_back('-');
    text.append(digits, 0, whole_digits);
    if (places > 0) {
        text.push_back('.');
        text.append(digits, whole_digits);
    }
    return text;
}

std::string threshold_fraction(std::uint32_t code, int bits) {
    return std::to_string(code) + "/" + std::to_string(std::uint64_t{1} << bits);
}

std::string threshold_reading(std::uint32_t code, int bits, float input) {
    const auto threshold = static_cast<float>(std::ldexp(static_cast<double>(code), -bits));
    // A float and a threshold of at most 24 bits both end within 149 decimals.
    for (int decimals = kReadingDecimals; decimals <= 149; ++decimals) {
        std::string reading = rounded_decimal(threshold, decimals);
        if (reading != rounded_decimal(input, decimals)) return reading;
    }
    return rounded_decimal(threshold, kReadingDecimals);
}

}  // namespace forms
