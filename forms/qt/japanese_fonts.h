// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

#include "forms/form_fonts.h"

namespace forms {

// Maps "ＭＳ Ｐゴシック" through Qt's font substitution to the installed Japanese
// proportional Gothic faces, in order of preference: VL PGothic, IPAPGothic,
// Noto Sans CJK JP, then any face that covers Japanese. Call once after the
// application object exists. Returns false when no installed face covers Japanese.
bool install_japanese_font_substitutes();

// The QFont for a stored font setting: the stored face if installed, else the face
// that the substitution table maps it to.
QFont font_from_setting(const FontSetting& setting);

}  // namespace forms
