#include "japanese_fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace forms {

void install_japanese_font_substitutes() {
    const QString requested = QString::fromUtf8(kFormDefaultFace);
    QStringList faces;
    for (const char* preferred : {"VL PGothic", "IPAPGothic", "Noto Sans CJK JP"}) {
        if (QFontDatabase::hasFamily(QString::fromLatin1(preferred))) faces << QString::fromLatin1(preferred);
    }
    const QStringList japanese = QFontDatabase::families(QFontDatabase::Japanese);
    if (!japanese.isEmpty() && !faces.contains(japanese.first())) faces << japanese.first();
    QFont::removeSubstitutions(requested);
    QFont::insertSubstitutions(requested, faces);
}

QFont font_from_setting(const FontSetting& setting) {
    QFont font(QString::fromStdString(setting.face));
    font.setPointSizeF(setting.points);
    font.setWeight(setting.weight >= 700 ? QFont::Bold : QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

}  // namespace forms
