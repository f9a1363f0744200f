// SPDX-License-Identifier: GPL-3.0-or-later
#include "japanese_fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace forms {

bool install_japanese_font_substitutes() {
    const QString requested = QString::fromUtf8(kFormDefaultFace);
    QFont::removeSubstitutions(requested);
    // Each face is asked for by name, which knows a face by any of its names: the list
    // of installed families gives each in the locale's language ("VL Pゴシック" under
    // Japanese), so looking names up there would pick another face in each locale.
    if (QFontDatabase::hasFamily(requested)) return true;
    QStringList faces;
    for (const char* preferred : {"VL PGothic", "IPAPGothic", "Noto Sans CJK JP"}) {
        if (QFontDatabase::hasFamily(QLatin1String(preferred))) faces << QString::fromLatin1(preferred);
    }
    if (faces.isEmpty()) {
        const QStringList japanese = QFontDatabase::families(QFontDatabase::Japanese);
        if (!japanese.isEmpty()) faces << japanese.first();
    }
    QFont::insertSubstitutions(requested, faces);
    return !faces.isEmpty();
}

QFont font_from_setting(const FontSetting& setting) {
    // The installed face that stands for the stored one is named directly: a font
    // whose family is missing sends Qt through fontconfig's fallback search first.
    QFont font(QFont::substitute(QString::fromStdString(setting.face)));
    font.setPointSizeF(setting.points);
    font.setWeight(setting.weight >= 700 ? QFont::Bold : QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

}  // namespace forms
