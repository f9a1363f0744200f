// SPDX-License-Identifier: GPL-3.0-or-later
#include "palette.h"

#include <array>
#include <stdexcept>
#include <string>

namespace forms {

namespace {

constexpr std::array<Rgb, 16> kStandardPalette{{
    {0, 0, 0},        // 0 black
    {0, 0, 128},      // 1 blue
    {0, 128, 0},      // 2 green
    {0, 128, 128},    // 3 cyan
    {128, 0, 0},      // 4 red
    {128, 0, 128},    // 5 magenta
    {128, 128, 0},    // 6 yellow
    {192, 192, 192},  // 7 white (light grey)
    {128, 128, 128},  // 8 grey
    {0, 0, 255},      // 9 light blue
    {0, 255, 0},      // 10 light green
    {0, 255, 255},    // 11 light cyan
    {255, 0, 0},      // 12 light red
    {255, 0, 255},    // 13 light magenta
    {255, 255, 0},    // 14 light yellow
    {255, 255, 255},  // 15 bright white
}};

}  // namespace

Rgb palette_colour(int palette_number) {
    if (palette_number < 0 || palette_number >= static_cast<int>(kStandardPalette.size())) {
        throw std::out_of_range("palette number " + std::to_string(palette_number) + " is outside 0 to 15");
    }
    return kStandardPalette[static_cast<std::size_t>(palette_number)];
}

}  // namespace forms
