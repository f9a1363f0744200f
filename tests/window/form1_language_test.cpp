// SPDX-License-Identifier: GPL-3.0-or-later
// Form1 is the same picture in every language: its texts are what the main window
// is, and its mode reads no setting and writes none.
#include <gtest/gtest.h>

#include <fstream>

#include "support/kelvasto_program.h"
#include "support/scratch.h"

namespace {

namespace fs = std::filesystem;
using kelvasto_test::Scratch;
using kelvasto_test::slurp;

TEST(Form1Language, ThePictureIsTheSameUnderEveryLanguageAndSetting) {
    Scratch scratch;
    const fs::path config = scratch / "config";
    const fs::path saved = scratch / "saved";
    fs::create_directories(config);
    fs::create_directories(saved / "Kelvasto");
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the program is started.
    std::ofstream(saved / "Kelvasto" / "kelvasto.conf") << "[General]\nlanguage=en\n";
    const struct {
        const char* what;
        std::string environment;
        const char* options;
    } cases[] = {
        {"a Japanese desktop", "LANG=ja_JP.UTF-8", ""},
        {"the C locale", "LANG=C", ""},
        {"English first", "LANGUAGE=en LANG=ja_JP.UTF-8", ""},
        {"a German desktop", "LANG=de_DE.UTF-8", ""},
        {"--lang en", "LANG=ja_JP.UTF-8", "--lang en"},
        {"English saved", "XDG_CONFIG_HOME='" + saved.string() + "' LANG=ja_JP.UTF-8", ""},
    };
    std::string japanese;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path picture = scratch / "form1.png";
        // The inherited language variables are removed first, so the machine running the test has
        // no say. The case's own settings come last because env lets a later assignment win:
        // "English saved" replaces the empty config directory with the saved one this way.
        const std::string environment = "env -u LANGUAGE -u LC_ALL -u LC_MESSAGES XDG_CONFIG_HOME='" +
                                        config.string() + "' " + c.environment;
        const auto shot = kelvasto_test::run(
            std::string(c.options) + " --screenshot '" + picture.string() + "'", environment);
        ASSERT_EQ(shot.status, 0) << shot.err;
        const std::string png = slurp(picture);
        ASSERT_FALSE(png.empty());
        // The first case, the Japanese desktop, supplies the reference, so it must stay first in
        // the table.
        if (japanese.empty()) japanese = png;
        // Compared as a plain bool, so that a failure does not print two whole PNG files.
        EXPECT_TRUE(png == japanese) << "Form1's picture differs from the Japanese desktop's";
    }
    // Covers the cases that ran with the empty directory; the next line checks that the one with a
    // saved setting left its file unchanged byte for byte.
    EXPECT_TRUE(fs::is_empty(config)) << "Form1's mode wrote a setting";
    EXPECT_EQ(slurp(saved / "Kelvasto" / "kelvasto.conf"), "[General]\nlanguage=en\n");
}

}  // namespace
