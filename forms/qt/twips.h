// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPaintDevice>
#include <cmath>

namespace forms {

// Twips are 1/1440 inch; a device's logical dpi says how many pixels an inch has
// (96 dpi: 15 twips per pixel). The layout stays the same in twips at any device
// pixel ratio, because Qt scales logical pixels to device pixels itself.
inline constexpr double kTwipsPerInch = 1440.0;

inline double twips_to_pixels(double twips, const QPaintDevice& device) {
    return twips * device.logicalDpiX() / kTwipsPerInch;
}

inline double pixels_to_twips(double pixels, const QPaintDevice& device) {
    return pixels * kTwipsPerInch / device.logicalDpiX();
}

inline int twips_to_whole_pixels(int twips, const QPaintDevice& device) {
    return static_cast<int>(std::lround(twips_to_pixels(twips, device)));
}

}  // namespace forms
