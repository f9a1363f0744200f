// SPDX-License-Identifier: GPL-3.0-or-later
#include "saved_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <system_error>

#include "forms/printable_text.h"
#include "forms/system_reason.h"
#include "language/said.h"
#include "program_name.h"

namespace forms {

namespace {

using language::said;

struct SavingWords {
    Q_DECLARE_TR_FUNCTIONS(terminal::saving)
};

// The system's words for an error number in the language.
QString reason_of(int error, std::string_view language) {
    return QString::fromStdString(system_reason(error, language));
}

// Why the call that just failed failed, in the system's words; Qt's own words, which
// follow the windows' language, only where the system gave no error number. errno is
// cleared before each call that may fail.
QString failure_of(const QFileDevice& file, std::string_view language) {
    const int error = errno;
    return error != 0 ? reason_of(error, language) : file.errorString();
}

// Every byte written, or the reason why not. A short write is retried, as write(2)
// may take less than it is given.
std::optional<QString> write_all(QFileDevice& file, const QByteArray& bytes, std::string_view language) {
    qint64 done = 0;
    while (done < bytes.size()) {
        errno = 0;
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) return failure_of(file, language);
        done += written;
    }
    errno = 0;
    if (!file.flush()) return failure_of(file, language);
    return std::nullopt;
}

std::optional<QString> write_in_place(const QString& path, const QByteArray& bytes,
                                      std::string_view language) {
    QFile file(path);
    // Unbuffered, so each failing write reports at once rather than at close.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return failure_of(file, language);
    if (auto failed = write_all(file, bytes, language)) return failed;
    errno = 0;
    file.close();
    if (file.error() != QFileDevice::NoError) return failure_of(file, language);
    return std::nullopt;
}

std::optional<QString> write_and_rename(const QString& path, const QByteArray& bytes,
                                        std::string_view language) {
    QSaveFile file(path);
    // A missing folder would otherwise be reported only as the temporary file's name.
    const QFileInfo folder(QFileInfo(path).absolutePath());
    if (!folder.exists()) return reason_of(ENOENT, language);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return failure_of(file, language);
    if (auto failed = write_all(file, bytes, language)) {
        file.cancelWriting();
        return failed;
    }
    errno = 0;
    if (!file.commit()) return failure_of(file, language);
    return std::nullopt;
}

// A FIFO would hold the program until something reads it, a socket cannot be
// opened as a file, and a device is no place for a picture or document; /dev/null
// takes anything.
bool refused_target(const QString& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path target = QFile::encodeName(path).toStdString();
    const fs::file_status status = fs::status(target, error);
    if (error || fs::is_regular_file(status) || fs::is_directory(status)) return false;
    return QFileInfo(path).canonicalFilePath() != QLatin1String("/dev/null");
}

}  // namespace

std::optional<QString> save_file(const QString& path, const QByteArray& bytes, std::string_view language) {
    // A file beyond the size limit must fail its write, not end the program.
    std::signal(SIGXFSZ, SIG_IGN);
    const QFileInfo target(path);
    if (target.isDir()) return reason_of(EISDIR, language);
    if (refused_target(path)) {
        // A language other than the terminal's is the windows', which the toolkit speaks.
        return language == language::told_language()
                   ? QString::fromStdString(said(KELVASTO_TRANSLATABLE(
                         "terminal::saving", "FIFO、ソケット、デバイスには書き込みません")))
                   : SavingWords::tr("FIFO、ソケット、デバイスには書き込みません");
    }
    if (target.exists() && !target.isFile()) return write_in_place(path, bytes, language);
    return write_and_rename(path, bytes, language);
}

std::string could_not_write_line(const QString& path, const QString& reason) {
    return stderr_line(said(KELVASTO_TRANSLATABLE("terminal::saving", "%1 を書き込めませんでした: %2"),
                            {printable_name(path.toStdString()), reason.toStdString()}));
}

}  // namespace forms
