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
using kelvasto_test::run_words;

// Japanese characters: kana and CJK punctuation, ideographs, full-width forms.
bool japanese(char32_t c) {
    // Both ends of each range are included, so U+30FF counts and U+3100 does not. Punctuation such
    // as the ellipsis (U+2026) and the superscript two (U+00B2) lies outside the ranges.
    return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// The Japanese characters of a UTF-8 text, in order.
std::u32string japanese_of(const std::string& text) {
    std::u32string found;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The lead byte alone gives the sequence length: 0xE4 lies between 0xE0 and 0xF0, so it
        // starts three bytes. Nothing here rejects malformed text, so the input has to be UTF-8
        // already.
        const int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        // The mask keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four. For 使 (E4 BD BF) this leaves 4; the continuation bytes then make it 0x13D
        // and 0x4F7F, which is in the ideograph range.
        char32_t c = length == 1 ? byte : byte & (0x3F >> (length - 1));
        // The bound on i + k keeps a sequence cut off by the end of the text from being read past
        // it.
        for (int k = 1; k < length && i + k < text.size(); ++k) c = (c << 6) | (text[i + k] & 0x3F);
        if (japanese(c)) found += c;
        // Stepping by the whole sequence keeps continuation bytes from being taken for lead bytes.
        i += static_cast<std::size_t>(length);
    }
    return found;
}

// Every variable a language is read from, unset, then the case's own.
EnvironmentChanges environment(const EnvironmentChanges& own) {
    // An empty optional stands for a variable to unset, which differs from setting it to an empty
    // string. Without these entries the developer's own locale would decide the results.
    EnvironmentChanges changes{{"LANGUAGE", std::nullopt},
                               {"LC_ALL", std::nullopt},
                               {"LC_MESSAGES", std::nullopt},
                               {"LANG", std::nullopt}};
    // The case's values are assigned last so that they replace the unset entries of the same name.
    for (const auto& [name, value] : own) changes[name] = value;
    return changes;
}

// One way of choosing a language and the language expected from it. The environment lists only
// what the case sets; environment() unsets the other language variables.
struct LanguageCase {
    EnvironmentChanges environment;
    std::vector<std::string> lang;  // --lang and its value, if given
    bool japanese;
};

// The rows fix the precedence: --lang beats the variables, LANGUAGE beats LANG, and LC_ALL and
// LC_MESSAGES each beat LANG. An empty LANGUAGE falls through to LANG. In "de:ja:en" the unspoken
// de is skipped and ja wins over en, even with LANG=C. Both spellings, "--lang ja" and
// "--lang=ja", have to work.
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

// Labels a failed check with its row, since the loops run many rows through the same expectations.
std::string described(const LanguageCase& c) {
    std::string text;
    for (const auto& [name, value] : c.environment) text += name + "=" + value.value_or("(unset)") + " ";
    for (const auto& word : c.lang) text += word + " ";
    return text;
}

// The language option goes behind the other arguments, so in the usage error test it follows the
// bad value. The program must still find it there to word the error in the right language.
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
        // The whole of stderr is compared, so an extra line or a missing hint fails too. The
        // program name, the option and the quoted value x stay the same in both languages.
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
        // Each help text is checked from two sides: it opens with its own usage line, and nothing
        // from the other language is mixed in. A sentence left untranslated would therefore be
        // caught in the Japanese run.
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
            // Comparing the characters found, not just whether there are some, makes a failure
            // show which Japanese text slipped into the English help.
            EXPECT_EQ(japanese_of(o.out), U"") << described(c) << o.out;
        }
        // The options and what they take are the same words in both languages.
        for (const char* option : {"\n  --report TEXT...", "\n  --lang ja|en", "\n  -h,--help"}) {
            // The newline and the two spaces tie each match to the start of an option's line, so a
            // mention inside a sentence does not count.
            EXPECT_NE(o.out.find(option), std::string::npos) << option << " in\n" << o.out;
        }
    }
}

// A refusal the command line writes, as English and Japanese runs tell it.
struct RefusalCase {
    std::vector<std::string> arguments;
    std::string input;  // lines on the standard input, if any
    // What stderr holds after the first "kelvasto: ", which the test adds itself. A case with a
    // second refusal has to carry the second prefix in its own text.
    std::string english, japanese;
};

// Starts with a newline because it follows a message without one. Cases that lack the hint end in
// a plain newline instead, and that difference is part of what is checked.
const std::string kHint = "\nTry 'kelvasto --help'.\n";
const std::string kJapaneseHint = "\n'kelvasto --help' を見てください。\n";
// Longer than the 32767 characters the refusal names, so the line is turned down for its length.
const std::string kLongLine(40000, 'x');
// A long text is quoted by its first 40 characters and an ellipsis. These strings must stay above
// kRefusals, which is built from them, because objects in one source file are initialized in the
// order they are defined.
const std::string kCut = "kelvasto: \"" + std::string(40, 'x') + "…\": ";

// Most limits are crossed narrowly or countably. From 0 to 100 by 0.000001 makes 100000001 rows;
// the long TO has 37 digits down to the units of STEP, one more than 36. In the sweep to 4e38 the
// ends and step have allowed digits, but its last row exceeds the single precision maximum of
// about 3.4e38. The piped case holds two bad lines and expects both to be reported, so the first
// must not end the run.
const RefusalCase kRefusals[] = {
    {{"--sweep", "0", "1", "0"}, "", "--sweep: STEP must not be 0\n", "--sweep: STEP に 0 は使えません\n"},
    {{"--sweep", "0", "1", "-0.5"},
     "",
     "--sweep: STEP -0.5 leads away from 1\n",
     "--sweep: STEP -0.5 では 1 から遠ざかります\n"},
    {{"--sweep", "0", "100", "0.000001"},
     "",
     "--sweep: more than 10000000 rows from 0 to 100 by 0.000001\n",
     "--sweep: 0 から 100 まで 0.000001 ずつでは 10000000 行を超えます\n"},
    {{"--sweep", "0", "x", "1"},
     "",
     "--sweep: TO \"x\": not a number\n",
     "--sweep: TO の \"x\": 数値ではありません\n"},
    {{"--sweep", "1e38", "1e39", "1e38"},
     "",
     "--sweep: FROM, TO and STEP hold a digit above 10^38 or below 10^-149\n",
     "--sweep: FROM、TO、STEP に 10^38 より上か 10^-149 より下の桁があります\n"},
    {{"--sweep", "0", "1234567890123456789012345678901234567", "1"},
     "",
     "--sweep: more than 36 digits from the highest non-zero digit of FROM, TO and STEP to the lowest of the "
     "finest\n",
     "--sweep: FROM、TO、STEP の 0 でない最上位の桁から、いちばん細かい最下位の桁までが 36 "
     "桁を超えています\n"},
    {{"--sweep", "3.5e38", "3.5e38", "1e38"},
     "",
     "--sweep: FROM \"3.5e38\": the number is too large for single precision\n",
     "--sweep: FROM の \"3.5e38\": 数値が大きすぎます (単精度の範囲を超えています)\n"},
    {{"--sweep", "1e38", "4e38", "1e38"},
     "",
     "--sweep: the last row \"4" + std::string(38, '0') +
         "\": the number is too large for single precision\n",
     "--sweep: 最後の行の \"4" + std::string(38, '0') +
         "\": 数値が大きすぎます (単精度の範囲を超えています)\n"},
    {{"--sweep", "0", "1", ""},
     "",
     "--sweep: STEP \"\": no input voltage was entered\n",
     "--sweep: STEP の \"\": 入力電圧が入力されていません\n"},
    {{"--report", "0.3abc"}, "", "\"0.3abc\": not a number\n", "\"0.3abc\": 数値ではありません\n"},
    {{"--report", "\xff"},
     "",
     "\"\\xFF\": the text is not valid UTF-8\n",
     "\"\\xFF\": 文字コードが正しくありません (UTF-8 として読めません)\n"},
    {{"--format", "csv", "--report", "-"},
     "1e39\n" + kLongLine,
     "\"1e39\": the number is too large for single precision\n" + kCut +
         "the text is longer than the input box holds (32767 characters)\n",
     "\"1e39\": 数値が大きすぎます (単精度の範囲を超えています)\n" + kCut +
         "文字数が多すぎます (入力欄に入るのは 32767 文字までです)\n"},
    {{"--signal-table", "sine", "--amplitude", "1.5"},
     "",
     "the amplitude must be 0 to 1" + kHint,
     "振幅は 0 から 1 でなければなりません" + kJapaneseHint},
    {{"--signal-table", "sine", "--offset", "3"},
     "",
     "the offset must be -1 to 2" + kHint,
     "中心の値は -1 から 2 でなければなりません" + kJapaneseHint},
    {{"--spectrum", "sine", "--frequency", "2/3"},
     "",
     "the frequency must be above 0 and at most 1/2 of the clock" + kHint,
     "周波数は 0 より大きく、クロックの 1/2 以下でなければなりません" + kJapaneseHint},
    {{"--signal-table", "sine", "--cycles", "64", "--filter-length", "65"},
     "",
     "the filter length must be 1 to the number of cycles" + kHint,
     "移動平均の長さは 1 からサイクル数まででなければなりません" + kJapaneseHint},
    {{"--signal-table", "sine", "--sinc2-length", "0"},
     "",
     "the sinc2 length must be 1 to the number of cycles" + kHint,
     "sinc² フィルタの長さは 1 からサイクル数まででなければなりません" + kJapaneseHint},
    {{"--report", "1", "--cycles", "99999999999999999999"},
     "",
     "Could not convert: --cycles = 99999999999999999999" + kHint,
     "--cycles: 値 99999999999999999999 を整数として読めません" + kJapaneseHint},
};

// The executable with its arguments byte for byte, the input piped in when there is one.
Outcome run_refusal(const RefusalCase& c, const EnvironmentChanges& changes) {
    if (c.input.empty()) return run_program(c.arguments, changes);
    // The word after the script becomes $0, here the input, and the rest become "$@", the program
    // and its arguments. Quoting passes them on without splitting or expansion, and '%s\n' keeps a
    // percent sign in the input from acting as a format. The pipeline's status is that of its last
    // command, the program.
    std::vector<std::string> words{"/bin/sh", "-c", "printf '%s\\n' \"$0\" | \"$@\"", c.input};
    const std::vector<std::string> program = kelvasto_test::kelvasto_words(c.arguments);
    words.insert(words.end(), program.begin(), program.end());
    return run_words(words, changes);
}

TEST(CommandLineLanguage, EveryRefusalIsToldInTheLanguageOfTheRun) {
    for (const auto& c : kRefusals) {
        std::string described;
        for (const auto& argument : c.arguments) described += argument.substr(0, 40) + " ";
        // Both runs differ only in LANG, so a difference in status or rows comes from the language
        // alone.
        const Outcome english = run_refusal(c, environment({{"LANG", "C"}}));
        EXPECT_EQ(english.status, 2) << described;
        EXPECT_EQ(english.err, "kelvasto: " + c.english) << described;
        const Outcome japanese = run_refusal(c, environment({{"LANG", "ja_JP.UTF-8"}}));
        EXPECT_EQ(japanese.status, 2) << described;
        EXPECT_EQ(japanese.err, "kelvasto: " + c.japanese) << described;
        // The rows on stdout are the same in both languages.
        EXPECT_EQ(japanese.out, english.out) << described;
    }
}

TEST(CommandLineLanguage, ASweepsProgressIsToldInTheLanguageOfTheRun) {
    // Rows go to /dev/null, which leaves only the progress line for the terminal. From 0 to 1 by
    // 0.00001, both ends included, makes the 100001 rows that the expected texts name.
    const std::string sweep = "'" KELVASTO_EXECUTABLE "' --sweep 0 1 0.00001 --format csv >/dev/null";
    const struct {
        const char* lang;
        const char* progress;
        const char* other_language;  // a word of the other language's progress line
    } cases[] = {
        {"C", "\rkelvasto: row 65536 of 100001", "行目"},
        {"ja_JP.UTF-8", "\rkelvasto: 100001 行中 65536 行目", "row"},
    };
    for (const auto& c : cases) {
        // script(1) runs the sweep on a terminal of its own and copies what appears there to its
        // stdout, so the progress is looked for in o.out. With -e it returns the sweep's own exit
        // status.
        const Outcome o =
            run_words({"/usr/bin/script", "-qec", sweep, "/dev/null"}, environment({{"LANG", c.lang}}));
        EXPECT_EQ(o.status, 0) << c.lang << o.err;
        EXPECT_NE(o.out.find(c.progress), std::string::npos) << c.lang << o.out;
        EXPECT_EQ(o.out.find(c.other_language), std::string::npos) << c.lang << o.out;
    }
}

}  // namespace
