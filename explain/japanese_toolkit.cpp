// SPDX-License-Identifier: GPL-3.0-or-later
#include "japanese_toolkit.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QTranslator>

namespace explain {

namespace {

// Proportional Japanese fonts with their own Latin letters and digits, the first
// installed one taken.
constexpr const char* kJapaneseFonts[] = {"VL PGothic", "IPAPGothic"};

bool install_translation() {
    // Lives as long as the application, which keeps a pointer to it.
    auto* translator = new QTranslator(qApp);
    return translator->load(QStringLiteral("qtbase_ja"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
           QCoreApplication::installTranslator(translator);
}

}  // namespace

bool speak_japanese() {
    // Once for the application, however many windows it opens.
    static const bool translated = install_translation();
    for (const char* family : kJapaneseFonts) {
        if (!QFontDatabase::hasFamily(QString::fromLatin1(family))) continue;
        QFont font = QApplication::font();
        font.setFamilies({QString::fromLatin1(family)});
        QApplication::setFont(font);
        break;
    }
    return translated;
}

}  // namespace explain
