// SPDX-License-Identifier: GPL-3.0-or-later
#include "number_text.h"

#include <utf8/unchecked.h>
#include <array>
#include <charconv>
#include <cstdint>
#include <system_error>
#include <utility>

#include "utf8.h"

namespace forms {

namespace {

// The ASCII character that a code point stands for in a number, or 0 if none.
char ascii_counterpart(std::int32_t cp) {
    if (cp > 0 && cp < 0x80) return static_cast<char>(cp);
    if (cp >= 0xFF10 && cp <= 0xFF19) return static_cast<char>('0' + (cp - 0xFF10));
    switch (cp) {
        case 0xFF0E: return '.';
        case 0xFF0B: return '+';
        case 0xFF0D:
        case 0x2212: return '-';
        case 0xFF45: return 'e';
        case 0xFF25: return 'E';
        case 0x3000: return ' ';
        default: return 0;
    }
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_blank(char c) { return c == ' ' || c == '\t'; }

// The number in plain ASCII, checked against the grammar and rewritten in the one
// form that std::from_chars reads: [-]digits[.digits][e[-]digits].
struct CanonicalNumber {
    std::string text;
    bool all_digits_zero = true;
    // True when the magnitude is at least 1, judged from the digits and exponent
    // alone; tells overflow from underflow when the conversion is out of range.
    bool at_least_one = false;
};

bool canonicalise(std::string_view ascii, CanonicalNumber& out) {
    std::size_t pos = 0;
    const std::size_t end = ascii.size();
    auto peek = [&] { return pos < end ? ascii[pos] : '\0'; };

    if (peek() == '+' || peek() == '-') {
        if (peek() == '-') out.text += '-';
        ++pos;
    }
    std::int64_t significant_integer_digits = 0;
    std::int64_t zeros_after_point = 0;  // leading zeros of the fraction before any other digit
    std::size_t mantissa_digits = 0;
    while (is_digit(peek())) {
        if (peek() != '0') out.all_digits_zero = false;
        if (!out.all_digits_zero) ++significant_integer_digits;
        out.text += ascii[pos++];
        ++mantissa_digits;
    }
    if (peek() == '.') {
        out.text += ascii[pos++];
        while (is_digit(peek())) {
            if (peek() != '0') out.all_digits_zero = false;
            if (out.all_digits_zero) ++zeros_after_point;
            out.text += ascii[pos++];
            ++mantissa_digits;
        }
    }
    if (mantissa_digits == 0) return false;

    std::int64_t exponent = 0;
    if (peek() == 'e' || peek() == 'E') {
        out.text += 'e';
        ++pos;
        bool negative = false;
        if (peek() == '+' || peek() == '-') {
            negative = peek() == '-';
            if (negative) out.text += '-';
            ++pos;
        }
        if (!is_digit(peek())) return false;
        constexpr std::int64_t kSaturation = 1'000'000'000;
        while (is_digit(peek())) {
            if (exponent < kSaturation) exponent = exponent * 10 + (peek() - '0');
            out.text += ascii[pos++];
        }
        if (negative) exponent = -exponent;
    }
    if (pos != end) return false;

    // The value lies in [10^(order-1), 10^order).
    const std::int64_t order =
        significant_integer_digits > 0 ? significant_integer_digits + exponent : exponent - zeros_after_point;
    out.at_least_one = order > 0;
    return true;
}

SingleFromText refused(NumberRefusal why) { return {false, 0.0f, why}; }

}  // namespace

std::string describe_refusal(NumberRefusal refusal) {
    switch (refusal) {
        case NumberRefusal::blank: return "no input voltage was entered";
        case NumberRefusal::too_large: return "the number is too large for single precision";
        case NumberRefusal::malformed: return "the text is not valid UTF-8";
        case NumberRefusal::too_long:
            return "the text is longer than the input box holds (" + std::to_string(kLongestInputText) +
                   " characters)";
        case NumberRefusal::not_a_number: break;
    }
    return "not a number";
}

std::optional<NumberRefusal> text_entry_refusal(std::string_view text) {
    if (!is_well_formed(text)) return NumberRefusal::malformed;
    // Each character takes at least one byte, so a short text needs no counting.
    if (text.size() > kLongestInputText && utf16_length(text) > kLongestInputText)
        return NumberRefusal::too_long;
    return std::nullopt;
}

namespace {

// Checks a text, maps its full-width forms and rewrites its number canonically:
// the refusal, or none with number filled in.
std::optional<NumberRefusal> read_number(std::string_view text, CanonicalNumber& number) {
    if (const auto refusal = text_entry_refusal(text)) return refusal;
    // Map full-width forms to ASCII; anything else outside ASCII spells no number.
    // The text is well-formed by now, so it is decoded without checking again.
    std::string ascii;
    ascii.reserve(text.size());
    for (const char* it = text.data(); it != text.data() + text.size();) {
        const char c = ascii_counterpart(static_cast<std::int32_t>(utf8::unchecked::next(it)));
        if (c == 0) return NumberRefusal::not_a_number;
        ascii += c;
    }

    std::string_view trimmed = ascii;
    while (!trimmed.empty() && is_blank(trimmed.front())) trimmed.remove_prefix(1);
    while (!trimmed.empty() && is_blank(trimmed.back())) trimmed.remove_suffix(1);
    if (trimmed.empty()) return NumberRefusal::blank;

    if (!canonicalise(trimmed, number)) return NumberRefusal::not_a_number;
    return std::nullopt;
}

}  // namespace

SingleFromText text_to_single(std::string_view text) {
    CanonicalNumber number;
    if (const auto refusal = read_number(text, number)) return refused(*refusal);

    float value = 0.0f;
    const char* first = number.text.data();
    const char* last = first + number.text.size();
    const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        if (number.at_least_one && !number.all_digits_zero) {
            return refused(NumberRefusal::too_large);
        }
        // Too small for single precision: the nearest value is a zero of the same sign.
        value = number.text.front() == '-' ? -0.0f : 0.0f;
    } else if (ec != std::errc() || ptr != last) {
        return refused(NumberRefusal::not_a_number);
    }
    return {true, value, NumberRefusal::not_a_number};
}

NumberInAscii number_in_ascii(std::string_view text) {
    CanonicalNumber number;
    if (const auto refusal = read_number(text, number)) return {false, {}, *refusal};
    return {true, std::move(number.text), NumberRefusal::not_a_number};
}

WholeNumberText::WholeNumberText(long number) {
    if (number >= 0 && number <= 9) {  // every bit and step number the report prints
        digits_[0] = static_cast<char>('0' + number);
        size_ = 1;
        return;
    }
    const auto result = std::to_chars(digits_.data(), digits_.data() + digits_.size(), number);
    size_ = static_cast<std::size_t>(result.ptr - digits_.data());
}

std::string number_text(double number) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number);
    return {buffer.data(), result.ptr};
}

std::string float_text(float number) {
    std::array<char, 32> digits{};
    return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr};
}

}  // namespace forms
