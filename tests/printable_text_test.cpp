// A refused text as messages quote it: escaped where it would act on a terminal or
// could not be seen, and shortened without cutting a character.

#include "forms/printable_text.h"

#include <gtest/gtest.h>

#include <string>

#include "forms/utf8.h"

namespace {

using forms::printable_excerpt;

// Pins down the printable form of quoted text with literal examples, then length limits, then a
// sweep over raw byte values. The first test lists inputs beside the exact expected output,
// including characters that must pass through untouched. The second sets the limit against
// one-byte, multi-byte and escaped characters. The third fixes no exact output and checks only
// properties of the result.
TEST(PrintableExcerpt, EscapesWhatATerminalWouldActOnOrNobodyCouldSee) {
    const struct {
        // A std::string rather than a char pointer, so the row with an embedded NUL keeps its full
        // length of three bytes.
        std::string text;
        std::string shown;
    } cases[] = {
        {"0.3abc", "0.3abc"},
        {"０．３ｘ", "０．３ｘ"},
        {"入力\u3000電圧", "入力\u3000電圧"},  // an ideographic space is seen as one
        {"\a\b\t\n\v\f\r", "\\a\\b\\t\\n\\v\\f\\r"},
        {"a\\b", "a\\\\b"},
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

TEST(PrintableExcerpt, ShortensToFortyCharactersNeverInsideOne) {
    const std::string forty(forms::kQuotedCharacters, 'x');
    EXPECT_EQ(printable_excerpt(forty), forty);
    EXPECT_EQ(printable_excerpt(forty + "y"), forty + "…");
    EXPECT_EQ(printable_excerpt(std::string(131'000, 'x')), forty + "…");

    // This character takes three bytes in UTF-8, so the forty kept here fill 120 bytes; a limit
    // counted in bytes would fail.
    const std::string wide = "あ";
    std::string forty_wide;
    for (int i = 0; i < forms::kQuotedCharacters; ++i) forty_wide += wide;
    EXPECT_EQ(printable_excerpt(forty_wide + wide), forty_wide + "…");

    const std::string emoji = "\U0001F600";
    EXPECT_EQ(printable_excerpt(std::string(39, 'x') + emoji + emoji), std::string(39, 'x') + emoji + "…");
    // An escape is one character of the forty, and is never cut.
    EXPECT_EQ(printable_excerpt(std::string(39, 'x') + "\r\r"), std::string(39, 'x') + "\\r…");
    // Each ill-formed byte counts as its own character: 39 x's and \xC0 make forty, and the
    // ellipsis replaces \xB3.
    EXPECT_EQ(printable_excerpt(std::string(39, 'x') + "\xC0\xB3"), std::string(39, 'x') + "\\xC0…");
}

TEST(PrintableExcerpt, AlwaysGivesWellFormedTextWithoutControls) {
    std::string every_byte;
    for (int b = 0; b < 256; ++b) every_byte += static_cast<char>(b);
    // Output stops after forty characters, so later bytes are reached only by moving the start.
    for (std::size_t start = 0; start < every_byte.size(); start += 7) {
        const std::string shown = printable_excerpt(every_byte.substr(start));
        EXPECT_TRUE(forms::is_well_formed(shown)) << start;
        for (const char c : shown) {
            // Where char is signed, bytes from 0x80 up would be negative and fail the comparison
            // with 0x20.
            const auto byte = static_cast<unsigned char>(c);
            EXPECT_TRUE(byte >= 0x20 && byte != 0x7F) << start << ": byte " << int{byte};
        }
    }
}

}  // namespace
