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
#include "forms/said.h"
#include "forms/system_reason.h"
#include "program_name.h"
#include "spoken_language.h"

namespace forms {

namespace {

// The system's words for an error number in the reader's language.
QString reason_of(int error, ReasonFor reader) {
    return QString::fromStdString(reader == ReasonFor::window ? system_reason(error, spoken_language())
                                                              : system_reason(error));
}

// Why the call that just failed failed, in the system's words; Qt's own words, which
// follow the windows' language, only where the system gave no error number. errno is
// cleared before each call that may fail.
QString failure_of(const QFileDevice& file, ReasonFor reader) {
    const int error = errno;
    return error != 0 ? reason_of(error, reader) : file.errorString();
}

// Every byte written, or the reason why not. A short write is retried, as write(2)
// may take less than it is given.
std::optional<QString> write_all(QFileDevice& file, const QByteArray& bytes, ReasonFor reader) {
    qint64 done = 0;
    while (done < bytes.size()) {
        errno = 0;
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) return failure_of(file, reader);
        done += written;
    }
    errno = 0;
    if (!file.flush()) return failure_of(file, reader);
    return std::nullopt;
}

std::optional<QString> write_in_place(const QString& path, const QByteArray& bytes, ReasonFor reader) {
    QFile file(path);
    // Unbuffered, so each failing write reports at once rather than at close.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return failure_of(file, reader);
    if (auto failed = write_all(file, bytes, reader)) return failed;
    errno = 0;
    file.close();
    if (file.error() != QFileDevice::NoError) return failure_of(file, reader);
    return std::nullopt;
}

std::optional<QString> write_and_rename(const QString& path, const QByteArray& bytes, ReasonFor reader) {
    QSaveFile file(path);
    // A missing folder would otherwise be reported only as the temporary file's name.
    const QFileInfo folder(QFileInfo(path).absolutePath());
    if (!folder.exists()) return reason_of(ENOENT, reader);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return failure_of(file, reader);
    if (auto failed = write_all(file, bytes, reader)) {
        file.cancelWriting();
        return failed;
    }
    errno = 0;
    if (!file.commit()) return failure_of(file, reader);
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

std::optional<QString> save_file(const QString& path, const QByteArray& bytes, ReasonFor reader) {
    // A file beyond the size limit must fail its write, not end the program.
    std::signal(SIGXFSZ, SIG_IGN);
    const QFileInfo target(path);
    if (target.isDir()) return reason_of(EISDIR, reader);
    if (refused_target(path)) {
        return reader == ReasonFor::window
                   ? QCoreApplication::translate("terminal::saving",
                                                 "FIFO、ソケット、デバイスには書き込みません")
                   : QString::fromStdString(said(KELVASTO_TRANSLATABLE(
                         "terminal::saving", "FIFO、ソケット、デバイスには書き込みません")));
    }
    if (target.exists() && !target.isFile()) return write_in_place(path, bytes, reader);
    return write_and_rename(path, bytes, reader);
}

std::string could_not_write_line(const QString& path, const QString& reason) {
    return stderr_line(said(KELVASTO_TRANSLATABLE("terminal::saving", "%1 を書き込めませんでした: %2"),
                            {printable_name(path.toStdString()), reason.toStdString()}));
}

}  // namespace forms
