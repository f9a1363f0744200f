// SPDX-License-Identifier: GPL-3.0-or-later
#include "printable_text.h"

#include <array>
#include <cstdint>
#include <cstdio>

#include "utf8.h"

namespace forms {

namespace {

// Both ends belong to the range.
struct Range {
    std::int32_t first;
    std::int32_t last;
};

// Characters that draw nothing, or draw like an ordinary space, in a message.
constexpr std::array<Range, 27> kInvisible{{
    {0x0000, 0x001F},   {0x007F, 0x00A0},    {0x00AD, 0x00AD}, {0x034F, 0x034F},   {0x0600, 0x0605},
    {0x061C, 0x061C},   {0x06DD, 0x06DD},    {0x070F, 0x070F}, {0x115F, 0x1160},   {0x1680, 0x1680},
    {0x17B4, 0x17B5},   {0x180B, 0x180F},    {0x2000, 0x200F}, {0x2028, 0x202F},   {0x205F, 0x206F},
    {0x2800, 0x2800},   {0x3164, 0x3164},    {0xE000, 0xF8FF}, {0xFDD0, 0xFDEF},   {0xFE00, 0xFE0F},
    {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},    {0xFFF0, 0xFFFB}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A},
    {0xE0000, 0xE0FFF}, {0xF0000, 0x10FFFF},
}};

bool is_invisible(std::int32_t cp) {
    // The mask drops the plane number and the lowest bit, so 0x1FFFE and 0x1FFFF both give 0xFFFE.
    if ((cp & 0xFFFE) == 0xFFFE) return true;  // the two noncharacters at the end of every plane
    for (const Range& range : kInvisible) {
        if (cp >= range.first && cp <= range.last) return true;
    }
    return false;
}

char c_escape(std::int32_t cp) {
    switch (cp) {
        case '\a': return 'a';
        case '\b': return 'b';
        case '\t': return 't';
        case '\n': return 'n';
        case '\v': return 'v';
        case '\f': return 'f';
        case '\r': return 'r';
        case '\\': return '\\';
        case '"': return '"';  // the message's own quotes stay the only bare ones
        // Zero means no short escape. U+0000 also lands here and is then written as <U+0000> by
        // the range test.
        default: return 0;
    }
}

// The order of the tests matters: a negative cp stands for a raw byte and must be caught before
// the mask in is_invisible, which -1 would match. Tab and line feed lie in the first invisible
// range, so their letter escapes are tried before it.
void append_escaped(std::string& out, std::string_view character, std::int32_t cp) {
    // The longest escape, <U+10FFFF>, takes 10 characters and a terminator. The zero fill ends the
    // two-character escapes.
    std::array<char, 16> buffer{};
    if (cp < 0) {
        // Without the cast, a byte such as 0xFF could be sign-extended and print as more than two
        // digits.
        std::snprintf(buffer.data(), buffer.size(), "\\x%02X", static_cast<unsigned char>(character[0]));
    } else if (const char letter = c_escape(cp)) {
        buffer[0] = '\\';
        buffer[1] = letter;
    } else if (is_invisible(cp)) {
        std::snprintf(buffer.data(), buffer.size(), "<U+%04X>", static_cast<unsigned>(cp));
    } else {
        out += character;
        return;
    }
    out += buffer.data();
}

}  // namespace

// Each turn relies on next_code_point moving pos past one character, and the slice from start to
// pos is what gets escaped. The limit counts source characters, so the result can be longer.
std::string printable_excerpt(std::string_view text, int characters) {
    std::string out;
    std::size_t pos = 0;
    for (int shown = 0; pos < text.size() && shown < characters; ++shown) {
        const std::size_t start = pos;
        const std::int32_t cp = next_code_point(text, pos);
        append_escaped(out, text.substr(start, pos - start), cp);
    }
    // Text left over means the limit cut it; a limit of zero turns any non-empty text into the
    // ellipsis alone.
    if (pos < text.size()) out += "…";
    return out;
}

}  // namespace forms
