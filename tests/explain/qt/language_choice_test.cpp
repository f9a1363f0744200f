// SPDX-License-Identifier: GPL-3.0-or-later
// Which language a run of the program speaks, from a clean environment: the
// desktop's languages, the choice saved in 解説's settings, and --lang. The
// observable is a figure of 解説's own: the title of the resolution plot in the SVG
// that --figure writes.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "support/kelvasto_program.h"
#include "support/scratch.h"

namespace {

using kelvasto_test::Scratch;
using kelvasto_test::slurp;

constexpr const char* kTitleContext = "explain::qt::ResolutionSection";
constexpr const char* kJapaneseTitle = "分解能と時間：ステップごと・サイクルごとの誤差";

// The title as the English catalogue the build compiled gives it.
std::string english_title() {
    QTranslator catalogue;
    if (!catalogue.load(QStringLiteral("kelvasto_en"), QStringLiteral(KELVASTO_CATALOGUE_DIR))) return {};
    return catalogue.translate(kTitleContext, kJapaneseTitle).toStdString();
}

struct Case {
    const char* what;
    std::vector<std::string> environment;  // beside PATH, HOME, XDG_CONFIG_HOME and the platform
    std::vector<std::string> arguments;    // before --figure
    std::optional<std::string> saved;      // the settings file's language, if any
    bool english;
};

// The SVG's texts one after the other: a Japanese line is written in several
// pieces, each at its own place.
std::string svg_texts(const std::string& svg) {
    static const std::regex kText("<text[^>]*>([^<]*)</text>");
    std::string texts;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), kText); it != std::sregex_iterator(); ++it)
        texts += (*it)[1].str();
    return texts;
}

// The figure's texts, written by the program run with nothing of the test's environment.
std::string figure_texts_run(const Scratch& scratch, const Case& c) {
    std::vector<std::string> words{"/usr/bin/env",
                                   "-i",
                                   "PATH=/usr/bin:/bin",
                                   "HOME=" + scratch.folder().string(),
                                   "XDG_CONFIG_HOME=" + (scratch / "config").string(),
                                   "QT_QPA_PLATFORM=offscreen"};
    words.insert(words.end(), c.environment.begin(), c.environment.end());
    words.push_back(KELVASTO_EXECUTABLE);
    words.insert(words.end(), c.arguments.begin(), c.arguments.end());
    const std::string figure = (scratch / "resolution.svg").string();
    for (const std::string& word : {std::string("--figure"), std::string("resolution"), figure})
        words.push_back(word);
    const kelvasto_test::Outcome run = kelvasto_test::run_words(words);
    EXPECT_EQ(run.status, 0) << run.err;
    return svg_texts(slurp(figure));
}

TEST(LanguageOfRun, DesktopThenSavedChoiceThenLangDecide) {
    const std::string english = english_title();
    ASSERT_FALSE(english.empty()) << "kelvasto_en.qm in " KELVASTO_CATALOGUE_DIR;
    ASSERT_NE(english, kJapaneseTitle) << "the title has no English in the catalogue";
    const std::vector<Case> cases{
        {"LANGUAGE=en over a Japanese LANG", {"LANGUAGE=en", "LANG=ja_JP.UTF-8"}, {}, {}, true},
        {"a German desktop", {"LANG=de_DE.UTF-8"}, {}, {}, true},
        {"--lang en on a Japanese desktop", {"LANG=ja_JP.UTF-8"}, {"--lang", "en"}, {}, true},
        {"a Japanese desktop", {"LANG=ja_JP.UTF-8"}, {}, {}, false},
        {"the C locale", {"LANG=C"}, {}, {}, false},
        {"no locale at all", {}, {}, {}, false},
        {"English saved, Japanese desktop", {"LANG=ja_JP.UTF-8"}, {}, "en", true},
        {"Japanese saved, English desktop", {"LANGUAGE=en", "LANG=en_US.UTF-8"}, {}, "ja", false},
        {"Japanese saved, --lang en", {"LANG=ja_JP.UTF-8"}, {"--lang", "en"}, "ja", true},
        {"English saved, --lang ja", {"LANG=de_DE.UTF-8"}, {"--lang", "ja"}, "en", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Scratch scratch;
        const auto settings = scratch / "config" / "Kelvasto" / "kelvasto.conf";
        std::string saved_text;
        if (c.saved) {
            kelvasto_test::fs::create_directories(settings.parent_path());
            saved_text = "[General]\nlanguage=" + *c.saved + "\n";
            std::ofstream(settings) << saved_text;
        }
        const std::string texts = figure_texts_run(scratch, c);
        const std::string& expected = c.english ? english : std::string(kJapaneseTitle);
        const std::string& other = c.english ? std::string(kJapaneseTitle) : english;
        EXPECT_NE(texts.find(expected), std::string::npos) << texts;
        EXPECT_EQ(texts.find(other), std::string::npos);
        // A run reads the choice and never writes it: --lang is for that run only.
        if (c.saved)
            EXPECT_EQ(slurp(settings), saved_text);
        else
            EXPECT_FALSE(kelvasto_test::fs::exists(settings));
    }
}

}  // namespace
