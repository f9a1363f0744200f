// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "form_settings.h"

namespace forms {

// The face that stands for "ＭＳ Ｐゴシック", which Linux desktops rarely have.
inline constexpr const char* kFormDefaultFace = "ＭＳ Ｐゴシック";
// The character set the form's fonts store: Shift-JIS.
inline constexpr int kShiftJisCharacterSet = 128;
// The size of the run time's default font for controls that store none.
inline constexpr double kControlDefaultPoints = 9.0;

// The form's face in Shift-JIS at the given size and weight (400 regular, 700 bold).
inline FontSetting form_font_setting(double points, int weight = 400) {
    return {kFormDefaultFace, points, weight, kShiftJisCharacterSet};
}

}  // namespace forms
