// SPDX-License-Identifier: GPL-3.0-or-later
#include "number_text.h"

#include <fast_float/fast_float.h>
#include <utf8/unchecked.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>
#include <utility>

#include "shortest_text.h"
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
// form that fast_float reads: [-]digits[.digits][e[-]digits].
struct CanonicalNumber {
    std::string text;
};

bool canonicalise(std::string_view ascii, CanonicalNumber& out) {
    std::size_t pos = 0;
    const std::size_t end = ascii.size();
    auto peek = [&] { return pos < end ? ascii[pos] : '\0'; };
    auto digits = [&] {
        std::size_t count = 0;
        for (; is_digit(peek()); ++count) out.text += ascii[pos++];
        return count;
    };

    if (peek() == '+' || peek() == '-') {
        if (peek() == '-') out.text += '-';
        ++pos;
    }
    std::size_t mantissa_digits = digits();
    if (peek() == '.') {
        out.text += ascii[pos++];
        mantissa_digits += digits();
    }
    if (mantissa_digits == 0) return false;

    if (peek() == 'e' || peek() == 'E') {
        out.text += 'e';
        ++pos;
        if (peek() == '+' || peek() == '-') {
            if (peek() == '-') out.text += '-';
            ++pos;
        }
        if (digits() == 0) return false;
    }
    return pos == end;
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
    const auto [ptr, ec] = fast_float::from_chars(first, last, value, fast_float::chars_format::general);
    if (ec != std::errc() || ptr != last) return refused(NumberRefusal::not_a_number);
    // Out of range, fast_float gives an infinity, or a zero of the same sign.
    if (std::isinf(value)) return refused(NumberRefusal::too_large);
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

std::string number_text(double number) { return std::string(ShortestText(number).view()); }

std::string float_text(float number) { return std::string(ShortestText(number).view()); }

}  // namespace forms
