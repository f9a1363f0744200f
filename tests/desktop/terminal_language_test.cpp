// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop half's lines on the terminal speak the command line's language:
// English under the C locale and --lang en, Japanese for a Japanese UI language,
// whatever language 解説's setting gives the windows; the status codes the same.

#include <gtest/gtest.h>

#include <QString>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "support/japanese_text.h"
#include "support/kelvasto_program.h"
#include "support/scratch.h"

namespace {

using kelvasto_test::EnvironmentChanges;
using kelvasto_test::Outcome;
using kelvasto_test::run_program;
using kelvasto_test::Scratch;

// Where the system's own reason stands in an expected line: it is the system's
// words, so its place and its language are checked, not its wording.
constexpr std::string_view kReason = "{reason}";

// The system's reason in the text, where the expected text holds kReason: empty
// if the expected text has none, nothing if the text has no reason (one line, not
// empty) there.
std::optional<std::string> reason_in(const std::string& text, const std::string& expected) {
    const std::size_t place = expected.find(kReason);
    if (place == std::string::npos) return std::string();
    const std::string head = expected.substr(0, place);
    const std::string tail = expected.substr(place + kReason.size());
    if (text.size() <= head.size() + tail.size() || !text.starts_with(head) || !text.ends_with(tail))
        return std::nullopt;
    const std::string reason = text.substr(head.size(), text.size() - head.size() - tail.size());
    if (reason.find('\n') != std::string::npos) return std::nullopt;
    return reason;
}

// The text with the system's reason cut out where the expected text holds kReason.
std::string without_reason(const std::string& text, const std::string& expected, const std::string& reason) {
    const std::size_t place = expected.find(kReason);
    if (place == std::string::npos) return text;
    return text.substr(0, place) + std::string(kReason) + text.substr(place + reason.size());
}

// How a run's language is chosen: the environment, --lang, and the windows' own
// setting, which the terminal's lines do not follow.
struct LanguageCase {
    const char* what;
    EnvironmentChanges environment;
    std::vector<std::string> lang;  // --lang and its value, if given
    const char* saved_setting;      // 解説's 言語 setting, or nullptr
    bool japanese;
};

const LanguageCase kLanguages[] = {
    {"the C locale", {{"LANG", "C"}}, {}, nullptr, false},
    {"a Japanese desktop", {{"LANG", "ja_JP.UTF-8"}}, {}, nullptr, true},
    {"a Japanese desktop, --lang en", {{"LANG", "ja_JP.UTF-8"}}, {"--lang", "en"}, nullptr, false},
    {"the C locale, --lang ja", {{"LANG", "C"}}, {"--lang", "ja"}, nullptr, true},
    {"an English locale", {{"LANG", "C.UTF-8"}}, {}, nullptr, false},
    {"a Japanese desktop, LANGUAGE naming none",
     {{"LANGUAGE", ":::"}, {"LANG", "ja_JP.UTF-8"}},
     {},
     nullptr,
     true},
    {"the C locale, windows set to Japanese", {{"LANG", "C"}}, {}, "ja", false},
    {"a Japanese desktop, windows set to English", {{"LANG", "ja_JP.UTF-8"}}, {}, "en", true},
};

// Every variable a language is read from unset, the settings in the scratch
// folder, then the case's own.
EnvironmentChanges environment_of(const LanguageCase& c, const Scratch& scratch) {
    EnvironmentChanges changes{{"LANGUAGE", std::nullopt},
                               {"LC_ALL", std::nullopt},
                               {"LC_MESSAGES", std::nullopt},
                               {"LANG", std::nullopt},
                               {"XDG_CONFIG_HOME", scratch.folder().string()},
                               {"LOCPATH", KELVASTO_LOCALES}};
    if (c.saved_setting != nullptr) {
        std::filesystem::create_directories(scratch / "Kelvasto");
        std::ofstream(scratch / "Kelvasto/kelvasto.conf")
            << "[General]\nlanguage=" << c.saved_setting << "\n";
    }
    for (const auto& [name, value] : c.environment) changes[name] = value;
    return changes;
}

std::vector<std::string> with_lang(std::vector<std::string> arguments, const LanguageCase& c) {
    arguments.insert(arguments.end(), c.lang.begin(), c.lang.end());
    return arguments;
}

// A line the desktop half writes, as each language tells it.
struct LineCase {
    std::vector<std::string> arguments;  // "{scratch}" stands for the scratch folder
    EnvironmentChanges environment;
    int status;
    std::string english, japanese;
};

const LineCase kLines[] = {
    {{"--figure", "nope", "{scratch}/f.svg"},
     {},
     2,
     "kelvasto: --figure: no figure named 'nope'; --figure list names them\n",
     "kelvasto: --figure: 'nope' という図はありません (--figure list で一覧できます)\n"},
    {{"--figure", "sar", "{scratch}/f.svg", "abc"},
     {},
     2,
     "kelvasto: \"abc\": not a number\n",
     "kelvasto: \"abc\": 数値ではありません\n"},
    {{"--figure", "sar", "/nonexistent/dir/f.svg"},
     {},
     1,
     "kelvasto: could not write /nonexistent/dir/f.svg: {reason}\n",
     "kelvasto: /nonexistent/dir/f.svg を書き込めませんでした: {reason}\n"},
    // A folder no file can be made in, even by root: the system's reason for the failed open.
    {{"--figure", "sar", "/sys/f.svg"},
     {},
     1,
     "kelvasto: could not write /sys/f.svg: {reason}\n",
     "kelvasto: /sys/f.svg を書き込めませんでした: {reason}\n"},
    {{"--worksheet", "/sys/x.pdf"},
     {},
     1,
     "kelvasto: could not write /sys/x.pdf: {reason}\n",
     "kelvasto: /sys/x.pdf を書き込めませんでした: {reason}\n"},
    {{"--handout", "/nonexistent/dir/x.pdf", "0.3"},
     {},
     1,
     "kelvasto: could not write /nonexistent/dir/x.pdf: {reason}\n",
     "kelvasto: /nonexistent/dir/x.pdf を書き込めませんでした: {reason}\n"},
    {{"--handout", "{scratch}/x.pdf", "abc"},
     {},
     2,
     "kelvasto: \"abc\": not a number\n",
     "kelvasto: \"abc\": 数値ではありません\n"},
    {{"--worksheet", "{scratch}/x.pdf", "0.3", ""},
     {},
     2,
     "kelvasto: \"\": no input voltage was entered\n",
     "kelvasto: \"\": 入力電圧が入力されていません\n"},
    {{"--screenshot", "{scratch}/f.png", "--input", "abc"},
     {},
     2,
     "kelvasto: \"abc\": not a number\n",
     "kelvasto: \"abc\": 数値ではありません\n"},
    {{"--screenshot", "{scratch}/f.png", "--input", "1e39"},
     {},
     2,
     "kelvasto: \"1e39\": the number is too large for single precision\n",
     "kelvasto: \"1e39\": 数値が大きすぎます (単精度の範囲を超えています)\n"},
    {{"--screenshot", "/nonexistent/dir/f.png"},
     {},
     1,
     "kelvasto: could not write /nonexistent/dir/f.png: {reason}\n",
     "kelvasto: /nonexistent/dir/f.png を書き込めませんでした: {reason}\n"},
    {{"--figure", "sar", "{scratch}/f.svg"},
     {{"QT_SCALE_FACTOR", "0"}},
     0,
     "kelvasto: QT_SCALE_FACTOR=0 is not a positive number and is ignored\n",
     "kelvasto: QT_SCALE_FACTOR=0 は正の数ではないので使いません\n"},
    // Without a display the line comes from inside the toolkit's start.
    {{"--explain"},
     {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"QT_QPA_PLATFORM", std::nullopt}},
     1,
     "kelvasto: no display could be opened (DISPLAY=unset)\n",
     "kelvasto: ディスプレイを開けませんでした (DISPLAY が設定されていません)\n"},
    {{"--lesson", "0.3"},
     {{"DISPLAY", ":4093"}, {"WAYLAND_DISPLAY", std::nullopt}, {"QT_QPA_PLATFORM", "xcb"}},
     1,
     "kelvasto: no display could be opened (DISPLAY=:4093)\n",
     "kelvasto: ディスプレイを開けませんでした (DISPLAY=:4093)\n"},
};

std::string described(const LanguageCase& language, const LineCase& line) {
    std::string text = language.what;
    for (const auto& word : line.arguments) text += " " + word;
    return text;
}

TEST(TerminalLanguage, TheDesktopHalfTellsItsLinesInTheCommandLinesLanguage) {
    for (const LanguageCase& language : kLanguages) {
        for (const LineCase& line : kLines) {
            SCOPED_TRACE(described(language, line));
            Scratch scratch;
            std::vector<std::string> arguments;
            for (std::string word : line.arguments) {
                if (const auto at = word.find("{scratch}"); at != std::string::npos)
                    word.replace(at, 9, scratch.folder().string());
                arguments.push_back(word);
            }
            EnvironmentChanges changes = environment_of(language, scratch);
            for (const auto& [name, value] : line.environment) changes[name] = value;
            const Outcome o = run_program(with_lang(arguments, language), changes);
            EXPECT_EQ(o.status, line.status);
            const std::string& expected = language.japanese ? line.japanese : line.english;
            // The system's reason is in the system's words, in the run's language too.
            const std::optional<std::string> reason = reason_in(o.err, expected);
            ASSERT_TRUE(reason) << "(no reason given) " << o.err;
            EXPECT_EQ(without_reason(o.err, expected, *reason), expected);
            EXPECT_EQ(kelvasto_test::holds_japanese(QString::fromStdString(o.err)), language.japanese)
                << o.err;
            if (!reason->empty()) {
                EXPECT_EQ(kelvasto_test::holds_japanese(QString::fromStdString(*reason)), language.japanese)
                    << o.err;
            }
        }
    }
}

TEST(TerminalLanguage, TheFiguresAreListedInTheCommandLinesLanguage) {
    const std::vector<std::string> names{
        "sar",         "delta-sigma",     "transfer",    "sar-diagram",      "delta-sigma-diagram",
        "resolution",  "worst-case",      "signal-time", "signal-modulator", "signal-spectrum",
        "signal-sqnr", "signal-amplitude"};
    for (const LanguageCase& language : kLanguages) {
        SCOPED_TRACE(language.what);
        Scratch scratch;
        const Outcome o =
            run_program(with_lang({"--figure", "list"}, language), environment_of(language, scratch));
        EXPECT_EQ(o.status, 0);
        EXPECT_EQ(o.err, "");
        // One line a figure: its name as --figure takes it, two spaces, what it shows.
        std::vector<std::string> lines;
        for (std::size_t start = 0; start < o.out.size();) {
            const std::size_t end = o.out.find('\n', start);
            ASSERT_NE(end, std::string::npos) << o.out;
            lines.push_back(o.out.substr(start, end - start));
            start = end + 1;
        }
        ASSERT_EQ(lines.size(), names.size()) << o.out;
        for (std::size_t i = 0; i < names.size(); ++i) {
            EXPECT_TRUE(lines[i].starts_with(names[i] + "  ")) << lines[i];
            EXPECT_EQ(kelvasto_test::holds_japanese(QString::fromStdString(lines[i])), language.japanese)
                << lines[i];
        }
        EXPECT_EQ(lines.front(), language.japanese
                                     ? "sar  逐次比較型のプロット: 各ステップのしきい値"
                                     : "sar  the successive-approximation plot: each step's threshold");
    }
}

}  // namespace
