// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/ui_language.h"

#include <gtest/gtest.h>

namespace {

using language::chosen_language;
using language::LanguageSources;

// The list has to be non-empty before front() is read, hence the ASSERT. The empty string must not
// count as spoken, because language_of_tag gives it for the C locale.
TEST(UiLanguage, TheBuildSpeaksJapaneseFirstAndEnglish) {
    ASSERT_FALSE(language::spoken_languages().empty());
    EXPECT_EQ(language::spoken_languages().front(), "ja");
    EXPECT_TRUE(language::speaks("en"));
    EXPECT_FALSE(language::speaks("de"));
    EXPECT_FALSE(language::speaks(""));
}

// The tag is cut at the first '_', '-', '.' or '@' and lowercased, so "EN_us" gives "en".
// "C.UTF-8" has to be cut before it can match "C" and give none. "de" comes back although the
// build doesn't speak it: filtering is left to chosen_language.
TEST(UiLanguage, ATagGivesItsFirstSubtagAndTheCLocaleNone) {
    const struct {
        const char* tag;
        const char* language;
    } cases[] = {
        {"ja_JP.UTF-8", "ja"},
        {"ja-Jpan-JP", "ja"},
        {"en-GB", "en"},
        {"EN_us", "en"},
        {"de", "de"},
        {"sr_RS@latin", "sr"},
        {"C", ""},
        {"C.UTF-8", ""},
        {"POSIX", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(language::language_of_tag(c.tag), c.language) << c.tag;
}

// The run's language, for the windows (Japanese under the C locale) and for the
// command line (English there).
TEST(UiLanguage, TheRequestWinsThenTheSettingThenTheFirstSpokenUiLanguage) {
    using Languages = std::vector<std::string>;
    // Sources stand in order of precedence: request, setting, desktop languages. An unspoken entry
    // is skipped, so French then Japanese gives "ja".
    const struct {
        const char* what;
        LanguageSources sources;
        const char* windows;
        const char* command_line;
    } cases[] = {
        {"a Japanese desktop", {{}, {}, Languages{"ja-JP", "ja"}}, "ja", "ja"},
        {"an English desktop", {{}, {}, Languages{"en-US"}}, "en", "en"},
        {"a German desktop", {{}, {}, Languages{"de-DE", "de"}}, "en", "en"},
        {"French, then Japanese", {{}, {}, Languages{"fr", "ja"}}, "ja", "ja"},
        {"the C locale", {{}, {}, Languages{"C"}}, "ja", "en"},
        {"no languages at all", {{}, {}, Languages{}}, "ja", "en"},
        {"the setting over the desktop", {{}, "en", Languages{"ja-JP"}}, "en", "en"},
        {"the setting over the C locale", {{}, "en", Languages{"C"}}, "en", "en"},
        {"the request over the setting", {"ja", "en", Languages{"en-US"}}, "ja", "ja"},
        {"an unknown setting is passed over", {{}, "xx", Languages{"ja"}}, "ja", "ja"},
        {"an unknown request is passed over", {"xx", {}, Languages{"en"}}, "en", "en"},
    };
    for (const auto& c : cases) {
        // The second argument decides only the C locale and empty-list rows. A German desktop
        // gives "en" even with "ja" here.
        EXPECT_EQ(chosen_language(c.sources, "ja"), c.windows) << c.what;
        EXPECT_EQ(chosen_language(c.sources, "en"), c.command_line) << c.what;
    }
}

}  // namespace
