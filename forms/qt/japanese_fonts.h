#pragma once

#include <QFont>

#include "forms/form_settings.h"

namespace forms {

// The face that stands for "ＭＳ Ｐゴシック", which Linux desktops rarely have.
inline constexpr const char* kFormDefaultFace = "ＭＳ Ｐゴシック";
// The size of the run time's default font for controls that store none.
inline constexpr double kControlDefaultPoints = 9.0;

// Maps "ＭＳ Ｐゴシック" through Qt's font substitution to the installed Japanese
// proportional Gothic faces, in order of preference: VL PGothic, IPAPGothic,
// Noto Sans CJK JP, then any face that covers Japanese. Call once after the
// application object exists. Returns false when no installed face covers Japanese.
bool install_japanese_font_substitutes();

// The QFont for a stored font setting: the stored face if installed, else the face
// that the substitution table maps it to.
QFont font_from_setting(const FontSetting& setting);

}  // namespace forms
