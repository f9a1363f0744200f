// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

#include "forms/form_settings.h"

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

// Maps "ＭＳ Ｐゴシック" through Qt's font substitution to the installed Japanese
// proportional Gothic faces, in order of preference: VL PGothic, IPAPGothic,
// Noto Sans CJK JP, then any face that covers Japanese. Call once after the
// application object exists. Returns false when no installed face covers Japanese.
bool install_japanese_font_substitutes();

// The QFont for a stored font setting: the stored face if installed, else the face
// that the substitution table maps it to.
QFont font_from_setting(const FontSetting& setting);

}  // namespace forms
