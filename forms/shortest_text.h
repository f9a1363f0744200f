// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace forms {

// The shortest text that reads back as the same value, laid out as the C++
// library's plain conversion lays it out: plain notation unless the exponent form
// is shorter, a tie going to plain ("1e+10", "123456", "1e-05", "0.001").
// Held in place, without allocating: a sweep writes four a row.
class ShortestText {
public:
    explicit ShortestText(double number);
    explicit ShortestText(float number);
    std::string_view view() const { return {text_.data(), size_}; }
    operator std::string_view() const { return view(); }

private:
    // A sign and at most 17 digits, a point and "e+308" (plain notation is written
    // only where it is no longer than the exponent form).
    std::array<char, 32> text_;  // only the first size_ are ever read
    std::size_t size_ = 0;
};

}  // namespace forms
