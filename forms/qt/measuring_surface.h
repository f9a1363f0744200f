// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>

#include "forms/printing_surface.h"

namespace forms {

// A surface that draws nothing and remembers how far right any printed line
// reached, in the given font on the given device. Single digits are measured as
// the wider of "0" and "1", so the extent holds for any bits a report prints.
class MeasuringSurface : public PrintingSurface {
public:
    MeasuringSurface(const QFont& font, const QPaintDevice& device);

    // The right end of the widest printed line, in twips.
    float widest_line() const { return widest_; }

protected:
    float line_height() const override;
    float draw_text(float x, float y, Rgb colour, std::string_view text) override;
    void erase() override { widest_ = 0.0f; }

private:
    QFontMetricsF metrics_;
    const QPaintDevice& device_;
    double bit_pixels_;  // the wider of "0" and "1"
    float widest_ = 0.0f;
};

}  // namespace forms
