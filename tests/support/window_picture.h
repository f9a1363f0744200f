// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QWidget>

#include "forms/qt/twips.h"

namespace kelvasto_test {

inline bool is_light_red(QRgb p) { return qRed(p) > 200 && qGreen(p) < 90 && qBlue(p) < 90; }
inline bool is_dark(QRgb p) { return qRed(p) < 90 && qGreen(p) < 90 && qBlue(p) < 90; }

// The window as drawn, one image pixel per logical pixel.
inline QImage picture_of(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Counts pixels that pass the test in the band from top to bottom twips, across
// the whole width.
template <class Test>
int count_in_band(const QImage& image, const QWidget& widget, double top_twips, double bottom_twips,
                  Test test) {
    const int top = static_cast<int>(forms::twips_to_pixels(top_twips, widget));
    const int bottom =
        std::min(image.height(), static_cast<int>(forms::twips_to_pixels(bottom_twips, widget)));
    int count = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < image.width(); ++x) count += test(image.pixel(x, y)) ? 1 : 0;
    }
    return count;
}

}  // namespace kelvasto_test
