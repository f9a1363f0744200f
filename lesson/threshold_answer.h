// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

namespace lesson {

// How a typed threshold compares with a comparison's threshold, trial code/2^N.
enum class ThresholdReading {
    unreadable,  // neither a fraction a/b nor a decimal
    right,       // equal to trial code/2^N exactly
    wrong,
};

// Reads a fraction ("96/256", "3/8") or a decimal ("0.375", ".375") written in
// ASCII, spaces around it and around the slash allowed, and compares it exactly
// with code/2^bits: any fraction of the same value is right, and so is its exact
// decimal, trailing zeros allowed; a rounded decimal is wrong.
ThresholdReading read_threshold(std::string_view typed, std::uint32_t code, int bits);

}  // namespace lesson
