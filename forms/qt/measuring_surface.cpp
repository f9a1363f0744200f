// SPDX-License-Identifier: GPL-3.0-or-later
#include "measuring_surface.h"

#include <algorithm>

#include "twips.h"

namespace forms {

// Measures printed text instead of showing it: draw_text converts each text's pixel width to twips
// and returns it, so printing advances as usual. The device is held by reference and must outlive
// the surface.
MeasuringSurface::MeasuringSurface(const QFont& font, const QPaintDevice& device)
    : metrics_(font, &device),
      device_(device),
      bit_pixels_(std::max(metrics_.horizontalAdvance(QStringLiteral("0")),
                           metrics_.horizontalAdvance(QStringLiteral("1")))) {}

float MeasuringSurface::draw_text(float x, float, Rgb, std::string_view text) {
    double pixels = 0.0;
    if (text == "0" || text == "1") {
        pixels = bit_pixels_;
    } else {
        pixels =
            metrics_.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    }
    const auto width = static_cast<float>(pixels_to_twips(pixels, device_));
    // Text at 300 that is 120 wide reaches 420; a shorter line leaves the maximum alone.
    widest_ = std::max(widest_, x + width);
    return width;
}

float MeasuringSurface::line_height() const {
    return static_cast<float>(pixels_to_twips(metrics_.height(), device_));
}

}  // namespace forms
