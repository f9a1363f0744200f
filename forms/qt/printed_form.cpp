// SPDX-License-Identifier: GPL-3.0-or-later
#include "printed_form.h"

#include <algorithm>

#include "twips.h"
#include "window_zoom.h"

namespace forms {

// The clamped zoom is stored before follow_zoom runs, so pixels_per_twip already gives the new
// scale there; a value that clamps to the present zoom triggers no layout.
void PrintedForm::set_zoom(int percent) {
    const int old = zoom_;
    zoom_ = std::clamp(percent, kLeastZoom, kMostZoom);
    if (zoom_ != old) follow_zoom(old);
}

// At 96 dpi and 150 %, 1.5 * 96 / 1440 gives 0.1 pixel.
double PrintedForm::pixels_per_twip() const { return twips_to_pixels(zoom_ / 100.0, *this); }

QString printed_text(const PrintedForm& form) {
    return QString::fromStdString(plain_text(group_into_lines(form.printed_runs())));
}

}  // namespace forms
