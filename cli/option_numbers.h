// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

namespace cli {

// The numbers of the options, read as --report reads its texts
// (forms::number_in_ascii): spaces around, a sign, an exponent, and the full-width
// forms Japanese input methods type, so that every option reads a number alike.

// A finite number, or nothing for a text that spells none (an empty one too).
std::optional<double> number_of(std::string_view text);

// A fraction of the clock: a number, or a ratio of two such as 31/65536.
std::optional<double> fraction_of(std::string_view text);

// A number that is to be whole: its value exactly, judged from its decimal digits
// (64.0 and 1e3 are whole, 64.5 is not), while it fits an int.
struct WholeNumber {
    enum class Reading { whole, not_whole, too_large } reading;
    int value;  // when whole
};
WholeNumber whole_number_of(std::string_view text);

}  // namespace cli
