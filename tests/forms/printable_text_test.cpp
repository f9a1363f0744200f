// SPDX-License-Identifier: GPL-3.0-or-later
// A refused text as messages quote it: escaped where it would act on a terminal or
// could not be seen, and shortened without cutting a character.

#include "forms/printable_text.h"

#include <gtest/gtest.h>

#include <utf8/unchecked.h>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>

#include "forms/utf8.h"

namespace {

using forms::printable_excerpt;

TEST(PrintableExcerpt, EscapesWhatATerminalWouldActOnOrNobodyCouldSee) {
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {"0.3abc", "0.3abc"},
        {"０．３ｘ", "０．３ｘ"},
        {"入力\u3000電圧", "入力\u3000電圧"},  // an ideographic space is seen as one
        {"\a\b\t\n\v\f\r", "\\a\\b\\t\\n\\v\\f\\r"},
        {"a\\b", "a\\\\b"},
        // A quote inside is escaped, so the message's own quotes are the only bare ones.
        {"\"q\"", "\\\"q\\\""},
        {"\\\"", "\\\\\\\""},
        {std::string("a\0b", 3), "a<U+0000>b"},
        {"\x1b[2J\x7f", "<U+001B>[2J<U+007F>"},
        {"\u0085\u009B", "<U+0085><U+009B>"},
        {"\u00A0\u00AD\u034F\u061C", "<U+00A0><U+00AD><U+034F><U+061C>"},
        {"\u2000\u200A\u200B\u200D\u200E\u200F", "<U+2000><U+200A><U+200B><U+200D><U+200E><U+200F>"},
        {"\u2028\u2029\u202E\u202F\u205F\u2060\u2066",
         "<U+2028><U+2029><U+202E><U+202F><U+205F><U+2060><U+2066>"},
        {"\u3164\uFE0F\uFEFF\uFFA0\uFFFB", "<U+3164><U+FE0F><U+FEFF><U+FFA0><U+FFFB>"},
        {"\uE000\U000E0041\U0010FFFD", "<U+E000><U+E0041><U+10FFFD>"},
        {"\uFFFE\U0001FFFF", "<U+FFFE><U+1FFFF>"},
        {"0.\xC0\xB3", "0.\\xC0\\xB3"},
        {"\xED\xA0\x80", "\\xED\\xA0\\x80"},
        {"\xF0\x9F\x98", "\\xF0\\x9F\\x98"},
        {"\U0001F600\u00E9", "\U0001F600\u00E9"},
    };
    for (const auto& c : cases) EXPECT_EQ(printable_excerpt(c.text), c.shown) << c.shown;
}

std::string utf8_of(std::uint32_t cp) {
    std::string text;
    utf8::unchecked::append(cp, std::back_inserter(text));
    return text;
}

std::string escape_of(std::uint32_t cp) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "<U+%04X>", static_cast<unsigned>(cp));
    return buffer;
}

// Both ends of every run of characters that show nothing or look like a space.
TEST(PrintableExcerpt, EscapesBothEndsOfEveryInvisibleRange) {
    const struct {
        std::uint32_t first;
        std::uint32_t last;
    } ranges[] = {
        {0x0000, 0x0006}, {0x000E, 0x001F},  // the C0 controls without a letter escape
        {0x007F, 0x00A0},                    // delete, the C1 controls, the no-break space
        {0x00AD, 0x00AD}, {0x034F, 0x034F},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},
        {0x070F, 0x070F}, {0x115F, 0x1160},   {0x1680, 0x1680},   {0x17B4, 0x17B5},   {0x180B, 0x180F},
        {0x2000, 0x200F}, {0x2028, 0x202F},   {0x205F, 0x206F},   {0x2800, 0x2800},   {0x3164, 0x3164},
        {0xE000, 0xF8FF}, {0xFDD0, 0xFDEF},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},
        {0xFFF0, 0xFFFB}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF}, {0xF0000, 0x10FFFF},
    };
    for (const auto& range : ranges) {
        for (const std::uint32_t cp : {range.first, range.last}) {
            EXPECT_EQ(printable_excerpt(utf8_of(cp)), escape_of(cp)) << escape_of(cp);
        }
    }
    // The two noncharacters that end each of the seventeen planes.
    for (std::uint32_t plane = 0; plane <= 0x10; ++plane) {
        for (const std::uint32_t cp : {plane << 16 | 0xFFFE, plane << 16 | 0xFFFF}) {
            EXPECT_EQ(printable_excerpt(utf8_of(cp)), escape_of(cp)) << escape_of(cp);
        }
    }
    // The neighbours that show, shown as they are.
    for (const std::uint32_t cp : {0x00A1U, 0x1681U, 0x167FU, 0x2010U, 0x2030U, 0x3163U, 0xFFFCU}) {
        EXPECT_EQ(printable_excerpt(utf8_of(cp)), utf8_of(cp)) << escape_of(cp);
    }
}

TEST(PrintableExcerpt, ShortensToFortyCharactersNeverInsideOne) {
    const std::string forty(forms::kQuotedCharacters, 'x');
    EXPECT_EQ(printable_excerpt(forty), forty);
    EXPECT_EQ(printable_excerpt(forty + "y"), forty + "…");
    EXPECT_EQ(printable_excerpt(std::string(131'000, 'x')), forty + "…");

    const std::string wide = "あ";
    std::string forty_wide;
    for (int i = 0; i < forms::kQuotedCharacters; ++i) forty_wide += wide;
    EXPECT_EQ(printable_excerpt(forty_wide + wide), forty_wide + "…");

    const std::string emoji = "\U0001F600";
    EXPECT_EQ(printable_excerpt(std::string(39, 'x') + emoji + emoji), std::string(39, 'x') + emoji + "…");
    // An escape is one character of the forty, and is never cut.
    EXPECT_EQ(printable_excerpt(std::string(39, 'x') + "\r\r"), std::string(39, 'x') + "\\r…");
    EXPECT_EQ(printable_excerpt(std::string(39, 'x') + "\xC0\xB3"), std::string(39, 'x') + "\\xC0…");
}

TEST(PrintableExcerpt, AlwaysGivesWellFormedTextWithoutControls) {
    std::string every_byte;
    for (int b = 0; b < 256; ++b) every_byte += static_cast<char>(b);
    for (std::size_t start = 0; start < every_byte.size(); start += 7) {
        const std::string shown = printable_excerpt(every_byte.substr(start));
        EXPECT_TRUE(forms::is_well_formed(shown)) << start;
        for (const char c : shown) {
            const auto byte = static_cast<unsigned char>(c);
            EXPECT_TRUE(byte >= 0x20 && byte != 0x7F) << start << ": byte " << int{byte};
        }
    }
}

}  // namespace
