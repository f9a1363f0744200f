#include "japanese_fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace forms {

bool install_japanese_font_substitutes() {
    const QString requested = QString::fromUtf8(kFormDefaultFace);
    // One look at the installed families: asking for each face by name would make
    // fontconfig resolve aliases every time, which costs more than the whole press.
    const QStringList installed = QFontDatabase::families();
    QFont::removeSubstitutions(requested);
    if (installed.contains(requested)) return true;
    QStringList faces;
    for (const char* preferred : {"VL PGothic", "IPAPGothic", "Noto Sans CJK JP"}) {
        if (installed.contains(QLatin1String(preferred))) faces << QString::fromLatin1(preferred);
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
