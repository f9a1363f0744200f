// SPDX-License-Identifier: GPL-3.0-or-later
#include "spoken_language.h"

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>
#include <vector>

#include "catalogue_check.h"
#include "forms/printable_text.h"
#include "forms/qt/program_name.h"
#include "forms/qt/user_settings.h"
#include "language/said.h"
#include "language/ui_language.h"

namespace language {

using forms::printable_name;
using forms::user_settings;
using forms::write_stderr_line;

namespace {

constexpr const char* kLanguageKey = "language";

// Proportional Japanese fonts with their own Latin letters and digits, the first
// installed one taken.
constexpr const char* kJapaneseFonts[] = {"VL PGothic", "IPAPGothic"};

// A translator with the checked bytes it reads, which it does not copy: the
// translator, which uninstalls itself, goes first.
struct Installed {
    QByteArray bytes;
    QTranslator translator;
};

// The translators installed now; replaced whole when the language changes.
struct Spoken {
    std::string language = "ja";
    std::unique_ptr<Installed> toolkit;
    std::unique_ptr<Installed> catalogue;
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

// Larger than any catalogue of Kelvasto's or Qt's by far; a larger file is no catalogue.
constexpr qint64 kLargestCatalogue = qint64{32} << 20;

// A catalogue found and installed, or why not.
struct Catalogue {
    QString path;
    std::unique_ptr<Installed> installed;
    bool missing = false;  // no such file; else, if not installed, unreadable or damaged
};

// The catalogue NAME.qm in the folder, installed only if it is sound as a whole.
Catalogue installed(const QString& name, const QString& folder) {
    Catalogue found{folder + QLatin1Char('/') + name + QStringLiteral(".qm"), nullptr, false};
    QFile file(found.path);
    if (!file.open(QIODevice::ReadOnly)) {
        found.missing = !file.exists();
        return found;
    }
    auto loaded = std::make_unique<Installed>();
    if (file.size() <= kLargestCatalogue) loaded->bytes = file.read(kLargestCatalogue + 1);
    const auto* data = reinterpret_cast<const uchar*>(loaded->bytes.constData());
    if (loaded->bytes.size() > kLargestCatalogue || !sound_catalogue(loaded->bytes) ||
        !loaded->translator.load(data, static_cast<int>(loaded->bytes.size())) ||
        !QCoreApplication::installTranslator(&loaded->translator))
        return found;
    found.installed = std::move(loaded);
    return found;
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
    if (!speaks(language)) return std::nullopt;
    return language;
}

bool save_language(const std::optional<std::string>& language) {
    const auto settings = user_settings();
    if (language) {
        settings->setValue(QLatin1String(kLanguageKey), QString::fromStdString(*language));
    } else {
        settings->remove(QLatin1String(kLanguageKey));
    }
    settings->sync();
    return settings->status() == QSettings::NoError;
}

std::string language_of_run(const std::optional<std::string>& requested) {
    return chosen_language({requested, requested ? std::nullopt : saved_language(), desktop_ui_languages()},
                           "ja");
}

std::string desktop_language() {
    return chosen_language({std::nullopt, std::nullopt, desktop_ui_languages()}, "ja");
}

bool speak(const std::string& language) { return speak(language, installed_catalogue_folder()); }

bool speak(const std::string& language, const QString& catalogue_folder) {
    Spoken& now = spoken();
    now.toolkit.reset();
    now.catalogue.reset();
    // Japanese is the language of Kelvasto's source texts and English Qt's: neither
    // has a catalogue of its own. Without a usable catalogue of Kelvasto's, the run
    // goes on in Japanese, Qt's dialogs too.
    bool complete = true;
    now.language = language;
    if (language != "ja") {
        Catalogue own =
            installed(QStringLiteral("kelvasto_") + QString::fromStdString(language), catalogue_folder);
        now.catalogue = std::move(own.installed);
        if (!now.catalogue) {
            write_stderr_line(
                said(KELVASTO_TRANSLATABLE("terminal::catalogues",
                                           "翻訳ファイル %1 がないか壊れているので、日本語で続けます"),
                     {printable_name(own.path.toStdString())}));
            now.language = "ja";
            complete = false;
        }
    }
    if (now.language != "en") {
        Catalogue toolkit = installed(QStringLiteral("qtbase_") + QString::fromStdString(now.language),
                                      QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        now.toolkit = std::move(toolkit.installed);
        // Qt's catalogues are a package of their own, which may not be installed.
        if (!now.toolkit && !toolkit.missing) {
            write_stderr_line(said(
                KELVASTO_TRANSLATABLE("terminal::catalogues", "翻訳ファイル %1 が壊れているので使いません"),
                {printable_name(toolkit.path.toStdString())}));
        }
        complete = complete && now.toolkit != nullptr;
    }
    use_japanese_font();
    return complete;
}

std::string spoken_language() { return spoken().language; }

}  // namespace language
