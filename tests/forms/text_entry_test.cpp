// SPDX-License-Identifier: GPL-3.0-or-later
// What a text must be before its number is read: well-formed UTF-8, no longer than
// the input box holds, and made only of the characters a number may use.

#include <gtest/gtest.h>

#include <string>

#include "forms/number_text.h"
#include "forms/text_surface.h"
#include "forms/utf8.h"

namespace {

using forms::NumberRefusal;
using forms::text_to_single;

TEST(TextEntry, MalformedUtf8IsRefusedAsMalformed) {
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"overlong 2-byte '3'", "0.\xC0\xB3"},
        {"overlong 2-byte '0'", "\xC0\xB0"},
        {"overlong 2-byte NUL", "0.3\xC0\x80"},
        {"overlong 3-byte '.'",
         "0\xE0\x80\xAE"
         "3"},
        {"overlong 3-byte full-width '0'", "\xE0\x9F\xBF"},
        {"overlong 4-byte '3'", "0.\xF0\x80\x80\xB3"},
        {"overlong 4-byte U+FFFF", "\xF0\x8F\xBF\xBF"},
        {"high surrogate", "0.3\xED\xA0\x80"},
        {"low surrogate",
         "\xED\xBF\xBF"
         "0.3"},
        {"above U+10FFFF", "0.3\xF4\x90\x80\x80"},
        {"lead byte above F4", "\xF5\x80\x80\x80"},
        {"truncated 2-byte", "0.3\xC3"},
        {"truncated 3-byte", "0.3\xEF\xBC"},
        {"truncated 4-byte", "\xF0\x9F\x98"},
        {"continuation missing mid-text",
         "\xEF\xBC"
         "0.3"},
        {"stray continuation",
         "\x80"
         "0.3"},
        {"stray continuation after a digit", "0\xBF.3"},
        {"five-byte form", "\xF8\x88\x80\x80\x80"},
        {"bytes FE FF", "\xFE\xFF"},
    };
    for (const auto& c : cases) {
        const auto result = text_to_single(c.bytes);
        EXPECT_FALSE(result.ok) << c.what;
        EXPECT_EQ(result.refusal, NumberRefusal::malformed) << c.what;
        EXPECT_EQ(forms::text_entry_refusal(c.bytes), NumberRefusal::malformed) << c.what;
    }
    // The largest code point and the ones around the surrogates are well-formed.
    for (const char* text : {"\xF4\x8F\xBF\xBF", "\xED\x9F\xBF", "\xEE\x80\x80"}) {
        EXPECT_EQ(forms::text_entry_refusal(text), std::nullopt) << text;
        EXPECT_EQ(text_to_single(text).refusal, NumberRefusal::not_a_number) << text;
    }
}

TEST(TextEntry, CharactersThatOnlyLookLikeNumberCharactersAreRefused) {
    const char* const lookalikes[] = {
        "0\u00B73",  // middle dot
        "0\u22C53",  // dot operator
        "0\u20243",  // one dot leader
        "0\uFF613",  // half-width ideographic full stop
        "0\u30023",  // ideographic full stop
        "0\u066B3",  // Arabic decimal separator
        "\u0660.3",  // Arabic-Indic zero
        "\u2010"
        "1",  // hyphen
        "\uFE63"
        "1",  // small hyphen-minus
        "\u00AD"
        "1",          // soft hyphen
        "1\u2007",    // figure space
        "0.3\u00A0",  // no-break space
        "0.3\u200B",  // zero-width space
        "\uFEFF"
        "0.3",                // byte order mark
        "\U0001D7CE.3",       // mathematical bold zero
        "０.３ｅ１０\u2009",  // thin space after a full-width number
    };
    for (const char* text : lookalikes) {
        const auto result = text_to_single(text);
        EXPECT_FALSE(result.ok) << text;
        EXPECT_EQ(result.refusal, NumberRefusal::not_a_number) << text;
    }
}

TEST(TextEntry, ATextLongerThanTheBoxHoldsIsRefusedWhole) {
    const std::string longest = "0.1" + std::string(forms::kLongestInputText - 3, '0');
    EXPECT_TRUE(text_to_single(longest).ok);
    EXPECT_EQ(text_to_single(longest + "0").refusal, NumberRefusal::too_long);

    // Counted as the box counts: a full-width digit is one place, a character beyond
    // U+FFFF two.
    const std::string full_width = "０．１" + std::string(forms::kLongestInputText - 3, '0');
    EXPECT_TRUE(text_to_single(full_width).ok);
    EXPECT_EQ(text_to_single(full_width + "0").refusal, NumberRefusal::too_long);
    const std::string beyond_plane = std::string(forms::kLongestInputText - 2, ' ') + "\U0001F600";
    EXPECT_EQ(text_to_single(beyond_plane).refusal, NumberRefusal::not_a_number);
    EXPECT_EQ(text_to_single(" " + beyond_plane).refusal, NumberRefusal::too_long);

    EXPECT_EQ(forms::utf16_length("a\u00E9\u3042\U0001F600"), 5u);
}

TEST(TextEntry, DecodingStepsOverEachBadByteAlone) {
    const std::string text = "a\xC0\xB3\u3042\U0001F600\xED\xA0\x80";
    std::vector<std::int32_t> points;
    for (std::size_t pos = 0; pos < text.size();) points.push_back(forms::next_code_point(text, pos));
    const std::vector<std::int32_t> expected{'a', -1, -1, 0x3042, 0x1F600, -1, -1, -1};
    EXPECT_EQ(points, expected);
    // A terminal shows each bad byte as one replacement cell.
    EXPECT_EQ(forms::display_columns(text), 1 + 1 + 1 + 2 + 1 + 1 + 1 + 1);
}

}  // namespace
