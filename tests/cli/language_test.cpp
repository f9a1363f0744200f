// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's language: English under --lang en, the C locale and any
// language Kelvasto does not speak; Japanese for a Japanese UI language or --lang ja.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/kelvasto_program.h"

namespace {

using kelvasto_test::EnvironmentChanges;
using kelvasto_test::Outcome;
using kelvasto_test::run_program;

// Japanese characters: kana and CJK punctuation, ideographs, full-width forms.
bool japanese(char32_t c) {
    return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// The Japanese characters of a UTF-8 text, in order.
std::u32string japanese_of(const std::string& text) {
    std::u32string found;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? byte : byte & (0x3F >> (length - 1));
        for (int k = 1; k < length && i + k < text.size(); ++k) c = (c << 6) | (text[i + k] & 0x3F);
        if (japanese(c)) found += c;
        i += static_cast<std::size_t>(length);
    }
    return found;
}

// Every variable a language is read from, unset, then the case's own.
EnvironmentChanges environment(const EnvironmentChanges& own) {
    EnvironmentChanges changes{{"LANGUAGE", std::nullopt},
                               {"LC_ALL", std::nullopt},
                               {"LC_MESSAGES", std::nullopt},
                               {"LANG", std::nullopt}};
    for (const auto& [name, value] : own) changes[name] = value;
    return changes;
}

struct LanguageCase {
    EnvironmentChanges environment;
    std::vector<std::string> lang;  // --lang and its value, if given
    bool japanese;
};

const LanguageCase kCases[] = {
    {{{"LANG", "C"}}, {}, false},
    {{}, {}, false},
    {{{"LANG", "ja_JP.UTF-8"}}, {}, true},
    {{{"LANGUAGE", "en"}, {"LANG", "ja_JP.UTF-8"}}, {}, false},
    {{{"LANGUAGE", ""}, {"LANG", "ja_JP.UTF-8"}}, {}, true},
    {{{"LANGUAGE", "de:ja:en"}, {"LANG", "C"}}, {}, true},
    {{{"LANG", "de_DE.UTF-8"}}, {}, false},
    {{{"LC_ALL", "C"}, {"LANG", "ja_JP.UTF-8"}}, {}, false},
    {{{"LC_MESSAGES", "ja_JP.UTF-8"}, {"LANG", "en_GB.UTF-8"}}, {}, true},
    {{{"LANG", "ja_JP.UTF-8"}}, {"--lang", "en"}, false},
    {{{"LANG", "C"}}, {"--lang", "ja"}, true},
    {{{"LANG", "C"}}, {"--lang=ja"}, true},
};

std::string described(const LanguageCase& c) {
    std::string text;
    for (const auto& [name, value] : c.environment) text += name + "=" + value.value_or("(unset)") + " ";
    for (const auto& word : c.lang) text += word + " ";
    return text;
}

std::vector<std::string> with_lang(std::vector<std::string> arguments, const LanguageCase& c) {
    arguments.insert(arguments.end(), c.lang.begin(), c.lang.end());
    return arguments;
}

TEST(CommandLineLanguage, AUsageErrorIsToldInTheLanguageOfTheRun) {
    for (const auto& c : kCases) {
        const Outcome o =
            run_program(with_lang({"--bits", "x", "--report", "0.3"}, c), environment(c.environment));
        EXPECT_EQ(o.status, 2) << described(c);
        EXPECT_EQ(o.out, "") << described(c);
        EXPECT_EQ(o.err,
                  c.japanese
                      ? "kelvasto: --bits: 値 x は整数ではありません\n'kelvasto --help' を見てください。\n"
                      : "kelvasto: --bits: Value x is not a whole number\nTry 'kelvasto --help'.\n")
            << described(c);
    }
}

TEST(CommandLineLanguage, TheHelpIsInTheLanguageOfTheRun) {
    // Sentences of the English help, each of which the Japanese one says in its own words.
    const char* const english[] = {"Usage:",
                                   "Shows how a successive-approximation",
                                   "Modes:",
                                   "Options:",
                                   "print the report for each input",
                                   "in decimal",
                                   "show this help and exit",
                                   "the modulator's order",
                                   "Exit status:",
                                   "the language of this run"};
    for (const auto& c : kCases) {
        const Outcome o = run_program(with_lang({"--help"}, c), environment(c.environment));
        EXPECT_EQ(o.status, 0) << described(c);
        EXPECT_EQ(o.err, "") << described(c);
        if (c.japanese) {
            EXPECT_EQ(o.out.rfind("使い方: kelvasto [MODE] [OPTION]...\n", 0), 0u) << described(c) << o.out;
            for (const char* sentence : english) {
                EXPECT_EQ(o.out.find(sentence), std::string::npos) << sentence << " in\n" << o.out;
            }
        } else {
            EXPECT_EQ(o.out.rfind("Usage: kelvasto [MODE] [OPTION]...\n", 0), 0u) << described(c) << o.out;
            for (const char* sentence : english) {
                EXPECT_NE(o.out.find(sentence), std::string::npos) << sentence << " in\n" << o.out;
            }
            EXPECT_EQ(japanese_of(o.out), U"") << described(c) << o.out;
        }
        // The options and what they take are the same words in both languages.
        for (const char* option : {"\n  --report TEXT...", "\n  --lang ja|en", "\n  -h,--help"}) {
            EXPECT_NE(o.out.find(option), std::string::npos) << option << " in\n" << o.out;
        }
    }
}

}  // namespace
