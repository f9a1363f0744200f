// SPDX-License-Identifier: GPL-3.0-or-later
#include "spoken_language.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>
#include <vector>

#include "forms/ui_language.h"
#include "user_settings.h"

namespace forms {

namespace {

// Picks the run's language and switches the application to it. A requested language, the saved one
// and the desktop's list are handed to chosen_language, with "ja" as the fallback. speak then
// replaces the two translators and the font, and records the language in one shared state that
// spoken_language reads. Installing translators and fonts needs the application object to exist
// first.
constexpr const char* kLanguageKey = "language";

// Proportional Japanese fonts with their own Latin letters and digits, the first
// installed one taken.
constexpr const char* kJapaneseFonts[] = {"VL PGothic", "IPAPGothic"};

// The translators installed now; replaced whole when the language changes.
struct Spoken {
    std::string language = "ja";
    // Owned here because Qt keeps only a pointer to an installed translator; destroying one also
    // uninstalls it.
    std::unique_ptr<QTranslator> toolkit;
    std::unique_ptr<QTranslator> catalogue;
};

Spoken& spoken() {
    static Spoken now;
    return now;
}

// Kelvasto's catalogues: beside the executable in the build tree, else where the
// installed executable finds its data.
QString installed_catalogue_folder() {
    const QString folder = QCoreApplication::applicationDirPath();
    QString beside = folder + QStringLiteral("/translations");
    if (QFileInfo::exists(beside)) return beside;
    return folder + QStringLiteral("/" KELVASTO_CATALOGUES_FROM_BINDIR);
}

std::unique_ptr<QTranslator> installed(const QString& name, const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    // A translator that fails to load or install is destroyed on return, so null means nothing was
    // installed.
    if (!translator->load(name, folder) || !QCoreApplication::installTranslator(translator.get()))
        return nullptr;
    return translator;
}

std::vector<std::string> desktop_ui_languages() {
    std::vector<std::string> tags;
    for (const QString& tag : QLocale::system().uiLanguages()) tags.push_back(tag.toStdString());
    return tags;
}

void use_japanese_font() {
    for (const char* family : kJapaneseFonts) {
        if (!QFontDatabase::hasFamily(QString::fromLatin1(family))) continue;
        QFont font = QApplication::font();
        // Only the family changes; the application font's size and weight stay. With neither face
        // installed, the font is left alone.
        font.setFamilies({QString::fromLatin1(family)});
        QApplication::setFont(font);
        return;
    }
}

}  // namespace

std::optional<std::string> saved_language() {
    const QVariant value = user_settings()->value(QLatin1String(kLanguageKey));
    if (!value.isValid()) return std::nullopt;
    const std::string language = value.toString().toStdString();
    // A stored value that speaks rejects counts as no choice, so the desktop's languages decide.
    if (!speaks(language)) return std::nullopt;
    return language;
}

bool save_language(const std::optional<std::string>& language) {
    const auto settings = user_settings();
    if (language) {
        settings->setValue(QLatin1String(kLanguageKey), QString::fromStdString(*language));
    } else {
        // Without the key, later runs follow the desktop again.
        settings->remove(QLatin1String(kLanguageKey));
    }
    // Written out now, so that status() also covers a failed write.
    settings->sync();
    return settings->status() == QSettings::NoError;
}

std::string language_of_run(const std::optional<std::string>& requested) {
    // An explicit request leaves the settings file unread.
    return chosen_language({requested, requested ? std::nullopt : saved_language(), desktop_ui_languages()},
                           "ja");
}

std::string desktop_language() {
    return chosen_language({std::nullopt, std::nullopt, desktop_ui_languages()}, "ja");
}

bool speak(const std::string& language) { return speak(language, installed_catalogue_folder()); }

bool speak(const std::string& language, const QString& catalogue_folder) {
    Spoken& now = spoken();
    // The old translators go first, so no text of the former language remains if a new one fails
    // to load.
    now.toolkit.reset();
    now.catalogue.reset();
    now.language = language;
    const QString code = QString::fromStdString(language);
    now.toolkit =
        installed(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // Japanese is the language of Kelvasto's source texts and English Qt's: neither
    // has a catalogue of its own.
    const bool kelvasto_own = language == "ja";
    const bool toolkit_own = language == "en";
    // Installed after the toolkit's, and so searched before it, as Qt asks the latest translator
    // first.
    if (!kelvasto_own) now.catalogue = installed(QStringLiteral("kelvasto_") + code, catalogue_folder);
    use_japanese_font();
    // "ja" needs only Qt's catalogue, "en" only Kelvasto's, any other language both. On false the
    // language is still switched, with whatever was found.
    return (toolkit_own || now.toolkit != nullptr) && (kelvasto_own || now.catalogue != nullptr);
}

std::string spoken_language() { return spoken().language; }

}  // namespace forms
