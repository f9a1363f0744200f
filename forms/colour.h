// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace forms {

// A text colour as the window draws it: 8 bits per channel.
struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};

}  // namespace forms
