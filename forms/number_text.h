// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace forms {

// Why a text could not be turned into a number.
enum class NumberRefusal {
    blank,         // empty, or only spaces
    not_a_number,  // the text spells no decimal number
    too_large,     // the nearest single-precision value would overflow
    malformed,     // the bytes are not well-formed UTF-8
    too_long,      // longer than the input box holds
};

// The most characters the input box holds, counted in UTF-16 code units as the box
// counts them. A longer text is refused whole in every mode, never cut.
inline constexpr std::size_t kLongestInputText = 32767;

// The refusal a text gets before its number is read: malformed or too_long, or
// none. The window asks this before the bytes become the box's text, where bad
// bytes would be replaced and a long text cut.
std::optional<NumberRefusal> text_entry_refusal(std::string_view text);

// A short English phrase saying why, for messages on the terminal.
std::string describe_refusal(NumberRefusal refusal);

// The outcome of turning a text into a single-precision number.
struct SingleFromText {
    bool ok = false;
    float value = 0.0f;                                   // valid when ok
    NumberRefusal refusal = NumberRefusal::not_a_number;  // valid when !ok
};

// Turns a UTF-8 text into the nearest single-precision value of the decimal number
// it spells, rounded once from the decimal digits, whatever the process locale.
//
// Accepted: spaces or tabs around the number, an optional sign, digits with at most
// one decimal point and at least one digit, and an optional exponent e/E with an
// optional sign and at least one digit. The full-width forms that Japanese input
// methods type (digits, point, signs, e/E, U+2212 minus, U+3000 space) count as
// their ASCII counterparts; any other character, malformed UTF-8 or a text longer
// than kLongestInputText is refused. A number too small for single precision reads as 0 or
// a subnormal; one too large is refused.
SingleFromText text_to_single(std::string_view text);

// The number a text spells, read by text_to_single's rules but not converted: in
// the one ASCII form [-]digits[.digits][e[-]digits], for a caller that needs the
// decimal digits themselves. Never too_large, since no value is formed.
struct NumberInAscii {
    bool ok = false;
    std::string text;                                     // valid when ok
    NumberRefusal refusal = NumberRefusal::not_a_number;  // valid when !ok
};
NumberInAscii number_in_ascii(std::string_view text);

// The number pattern "0": the decimal digits of a whole number. Held in place,
// without allocating, because the report turns some 140 numbers into text a press.
class WholeNumberText {
public:
    explicit WholeNumberText(long number);
    std::string_view view() const { return {digits_.data(), size_}; }
    operator std::string_view() const { return view(); }

private:
    std::array<char, 24> digits_;  // only the first size_ are ever read
    std::size_t size_ = 0;
};

inline WholeNumberText whole_number_text(long number) { return WholeNumberText(number); }

// The ordinary conversion: the shortest text that reads back as the same double.
std::string number_text(double number);

// The shortest text that reads back as the same single-precision value.
std::string float_text(float number);

}  // namespace forms
