// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/qt/saved_file.h"

#include "forms/qt/spoken_language.h"
#include "forms/said.h"
#include "support/japanese_text.h"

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
    ASSERT_FALSE(forms::save_file(path, "first", forms::ReasonFor::terminal).has_value());
    EXPECT_EQ(read_all(path), "first");
    ASSERT_FALSE(forms::save_file(path, "second, longer", forms::ReasonFor::terminal).has_value());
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
        const auto failed = forms::save_file(c.path, QByteArray(4096, 'x'), forms::ReasonFor::terminal);
        ASSERT_TRUE(failed.has_value()) << c.path.toStdString();
        EXPECT_TRUE(failed->contains(c.reason, Qt::CaseInsensitive))
            << c.path.toStdString() << ": " << failed->toStdString();
    }
    EXPECT_EQ(forms::could_not_write_line("a.png", "Permission denied"),
              "kelvasto: could not write a.png: Permission denied");
}

// A reason speaks the language of whoever reads it: a line on the terminal the
// terminal's, a window's message the windows', whatever language the other speaks.
TEST(SavedFile, EachReasonSpeaksTheLanguageOfItsReader) {
    // The Japanese locale the tests build, whose messages the C library has.
    ::setenv("LOCPATH", KELVASTO_LOCALES, 1);
    QTemporaryDir dir;
    const QString missing = dir.filePath("missing/picture.png");
    for (const auto& [terminal, windows] : {std::pair{"ja", "en"}, std::pair{"en", "ja"}}) {
        SCOPED_TRACE(std::string("terminal ") + terminal + ", windows " + windows);
        forms::tell_in(terminal);
        ASSERT_TRUE(forms::speak(windows, QStringLiteral(KELVASTO_CATALOGUE_DIR)));
        const auto for_terminal = forms::save_file(missing, "x", forms::ReasonFor::terminal);
        const auto for_window = forms::save_file(missing, "x", forms::ReasonFor::window);
        ASSERT_TRUE(for_terminal && for_window);
        EXPECT_EQ(kelvasto_test::holds_japanese(*for_terminal), std::string_view(terminal) == "ja")
            << for_terminal->toStdString();
        EXPECT_EQ(kelvasto_test::holds_japanese(*for_window), std::string_view(windows) == "ja")
            << for_window->toStdString();
    }
    forms::tell_in("en");
    forms::speak("ja");
}

TEST(SavedFile, FailedWriteLeavesTheOldFileUntouched) {
    QTemporaryDir dir;
    const QString path = dir.filePath("picture.png");
    ASSERT_FALSE(forms::save_file(path, "the good old picture", forms::ReasonFor::terminal).has_value());

    // A file-size limit below the new file's size: the write fails part-way.
    rlimit old_limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
    rlimit small = old_limit;
    small.rlim_cur = 8192;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // Smaller than the toolkit's write buffer, so a buffered writer would see it late.
    const auto failed = forms::save_file(path, QByteArray(10000, 'x'), forms::ReasonFor::terminal);
    setrlimit(RLIMIT_FSIZE, &old_limit);

    ASSERT_TRUE(failed.has_value());
    EXPECT_TRUE(failed->contains("too large", Qt::CaseInsensitive)) << failed->toStdString();
    EXPECT_EQ(read_all(path), "the good old picture");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"picture.png"})
        << "temporary file removed";
}

TEST(SavedFile, ADeviceIsWrittenInPlaceNotReplaced) {
    ASSERT_FALSE(forms::save_file("/dev/null", "bytes", forms::ReasonFor::terminal).has_value());
    EXPECT_FALSE(QFileInfo("/dev/null").isFile()) << "the device node is still a device";
}

}  // namespace
