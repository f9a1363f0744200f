// SPDX-License-Identifier: GPL-3.0-or-later
#include "user_settings.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "forms/printable_text.h"
#include "language/said.h"
#include "program_name.h"

namespace forms {

using language::said;

namespace {

// Far larger than any settings Kelvasto writes, which are a few lines: a larger
// file would only cost the start its reading, in time and memory.
constexpr qint64 kLargestSettings = qint64{64} << 10;

const QString kOrganisation = QStringLiteral("Kelvasto");
const QString kApplication = QStringLiteral("kelvasto");

// The file QSettings reads for the user, found without opening it: opening reads it whole.
QString settings_path() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') +
           kOrganisation + QLatin1Char('/') + kApplication + QStringLiteral(".conf");
}

// A settings file too large to be Kelvasto's is moved aside, kept for the user, and
// said in one line; whether it could be moved.
bool set_aside_if_too_large(const QString& path) {
    const QFileInfo file(path);
    if (!file.isFile() || file.size() <= kLargestSettings) return true;
    const QString aside = path + QStringLiteral(".too-large");
    QFile::remove(aside);
    const bool moved = QFile::rename(path, aside);
    if (moved) {
        write_stderr_line(
            said(KELVASTO_TRANSLATABLE("terminal::settings",
                                       "設定ファイル %1 は大きすぎるので %2 に移し、既定の設定を使います"),
                 {printable_name(path.toStdString()), printable_name(aside.toStdString())}));
    } else {
        static bool told = false;
        if (!told) {
            write_stderr_line(
                said(KELVASTO_TRANSLATABLE("terminal::settings",
                                           "設定ファイル %1 は大きすぎるので使わず、既定の設定を使います"),
                     {printable_name(path.toStdString())}));
        }
        told = true;
    }
    return moved;
}

}  // namespace

std::unique_ptr<QSettings> user_settings() {
    // Settings that cannot be read are kept in memory for the run, never saved.
    if (!set_aside_if_too_large(settings_path()))
        return std::make_unique<QSettings>(QString(), QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, kOrganisation,
                                       kApplication);
}

}  // namespace forms
