// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/qt/saved_file.h"

#include "language/said.h"
#include "support/japanese_text.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// A file that cannot be opened reads as empty, just like an empty one. The tests compare with
// non-empty contents, so a missing file still fails them.
QByteArray read_all(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(SavedFile, WritesANewFileAndReplacesAnOldOne) {
    QTemporaryDir dir;
    const QString path = dir.filePath("picture.png");
    ASSERT_FALSE(forms::save_file(path, "first", "en").has_value());
    EXPECT_EQ(read_all(path), "first");
    ASSERT_FALSE(forms::save_file(path, "second, longer", "en").has_value());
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
        const auto failed = forms::save_file(c.path, QByteArray(4096, 'x'), "en");
        ASSERT_TRUE(failed.has_value()) << c.path.toStdString();
        EXPECT_TRUE(failed->contains(c.reason, Qt::CaseInsensitive))
            << c.path.toStdString() << ": " << failed->toStdString();
    }
    EXPECT_EQ(forms::could_not_write_line("a.png", "Permission denied"),
              "kelvasto: could not write a.png: Permission denied");
}

// A reason speaks the language of the sentence it goes into, whatever language the
// terminal's lines and the windows speak: a window's message in English on a
// Japanese desktop says why in English, a line on an English terminal likewise.
TEST(SavedFile, EachReasonSpeaksTheLanguageItIsAskedFor) {
    // The Japanese locale the tests build, whose messages the C library has.
    ::setenv("LOCPATH", KELVASTO_LOCALES, 1);
    QTemporaryDir dir;
    const QString missing = dir.filePath("missing/picture.png");
    for (const auto& [terminal, asked] :
         {std::pair{"ja", "en"}, std::pair{"en", "ja"}, std::pair{"ja", "ja"}}) {
        SCOPED_TRACE(std::string("terminal ") + terminal + ", asked " + asked);
        language::tell_in(terminal);
        const auto failed = forms::save_file(missing, "x", asked);
        ASSERT_TRUE(failed);
        EXPECT_EQ(kelvasto_test::holds_japanese(*failed), std::string_view(asked) == "ja")
            << failed->toStdString();
    }
    language::tell_in("en");
}

TEST(SavedFile, FailedWriteLeavesTheOldFileUntouched) {
    QTemporaryDir dir;
    const QString path = dir.filePath("picture.png");
    ASSERT_FALSE(forms::save_file(path, "the good old picture", "en").has_value());

    // A file-size limit below the new file's size: the write fails part-way.
    rlimit old_limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
    rlimit small = old_limit;
    small.rlim_cur = 8192;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // Smaller than the toolkit's write buffer, so a buffered writer would see it late.
    const auto failed = forms::save_file(path, QByteArray(10000, 'x'), "en");
    setrlimit(RLIMIT_FSIZE, &old_limit);

    ASSERT_TRUE(failed.has_value());
    EXPECT_TRUE(failed->contains("too large", Qt::CaseInsensitive)) << failed->toStdString();
    EXPECT_EQ(read_all(path), "the good old picture");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"picture.png"})
        << "temporary file removed";
}

TEST(SavedFile, ADeviceIsWrittenInPlaceNotReplaced) {
    ASSERT_FALSE(forms::save_file("/dev/null", "bytes", "en").has_value());
    EXPECT_FALSE(QFileInfo("/dev/null").isFile()) << "the device node is still a device";
}

}  // namespace
