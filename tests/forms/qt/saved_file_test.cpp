// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/qt/saved_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

QByteArray read_all(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(SavedFile, WritesANewFileAndReplacesAnOldOne) {
    QTemporaryDir dir;
    const QString path = dir.filePath("picture.png");
    ASSERT_FALSE(forms::save_file(path, "first").has_value());
    EXPECT_EQ(read_all(path), "first");
    ASSERT_FALSE(forms::save_file(path, "second, longer").has_value());
    EXPECT_EQ(read_all(path), "second, longer");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"picture.png"})
        << "no temporary file left";
}

TEST(SavedFile, NamesTheSystemsReasonForEachFailure) {
    QTemporaryDir dir;
    const struct {
        QString path;
        QString reason;
    } cases[] = {
        {dir.filePath("missing/picture.png"), "No such file or directory"},
        {dir.path(), "Is a directory"},
        {"/dev/full", "a FIFO, a socket or a device is not written to"},
    };
    for (const auto& c : cases) {
        const auto failed = forms::save_file(c.path, QByteArray(4096, 'x'));
        ASSERT_TRUE(failed.has_value()) << c.path.toStdString();
        EXPECT_TRUE(failed->contains(c.reason, Qt::CaseInsensitive))
            << c.path.toStdString() << ": " << failed->toStdString();
    }
    EXPECT_EQ(forms::could_not_write_line("a.png", "Permission denied"),
              "kelvasto: could not write a.png: Permission denied");
}

TEST(SavedFile, FailedWriteLeavesTheOldFileUntouched) {
    QTemporaryDir dir;
    const QString path = dir.filePath("picture.png");
    ASSERT_FALSE(forms::save_file(path, "the good old picture").has_value());

    // A file-size limit below the new file's size: the write fails part-way.
    rlimit old_limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
    rlimit small = old_limit;
    small.rlim_cur = 8192;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // Smaller than the toolkit's write buffer, so a buffered writer would see it late.
    const auto failed = forms::save_file(path, QByteArray(10000, 'x'));
    setrlimit(RLIMIT_FSIZE, &old_limit);

    ASSERT_TRUE(failed.has_value());
    EXPECT_TRUE(failed->contains("too large", Qt::CaseInsensitive)) << failed->toStdString();
    EXPECT_EQ(read_all(path), "the good old picture");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"picture.png"})
        << "temporary file removed";
}

TEST(SavedFile, ADeviceIsWrittenInPlaceNotReplaced) {
    ASSERT_FALSE(forms::save_file("/dev/null", "bytes").has_value());
    EXPECT_FALSE(QFileInfo("/dev/null").isFile()) << "the device node is still a device";
}

}  // namespace
