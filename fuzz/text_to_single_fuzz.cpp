// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a text to turn into a number. Oracles: for a text in the ASCII form
// of the accepted grammar, glibc's strtof in the "C" locale (which rounds correctly);
// for any other ASCII text, a refusal; bytes that are not well-formed UTF-8 are
// refused as malformed; a text with any character outside ASCII and the accepted
// full-width forms is refused as no number; a text of ASCII and full-width forms
// reads as its ASCII spelling does.

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/number_text.h"

namespace {

bool digit(char c) { return c >= '0' && c <= '9'; }
bool blank(char c) { return c == ' ' || c == '\t'; }

enum class Grammar { blank, number, other };

// The accepted grammar, written out independently of the converter:
// blanks, [+-], digits with at most one point and at least one digit,
// optional [eE][+-]digits, blanks.
Grammar classify(std::string_view s) {
    std::size_t i = 0;
    const std::size_t n = s.size();
    while (i < n && blank(s[i])) ++i;
    if (i == n) return Grammar::blank;
    if (s[i] == '+' || s[i] == '-') ++i;
    std::size_t digits = 0;
    while (i < n && digit(s[i])) ++i, ++digits;
    if (i < n && s[i] == '.') {
        ++i;
        while (i < n && digit(s[i])) ++i, ++digits;
    }
    if (digits == 0) return Grammar::other;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
        std::size_t exponent_digits = 0;
        while (i < n && digit(s[i])) ++i, ++exponent_digits;
        if (exponent_digits == 0) return Grammar::other;
    }
    while (i < n && blank(s[i])) ++i;
    return i == n ? Grammar::number : Grammar::other;
}

// The code points of a text, or nothing if it is not well-formed UTF-8: each
// sequence as the Unicode standard's table of well-formed byte sequences allows.
std::optional<std::vector<std::uint32_t>> strict_decode(std::string_view s) {
    std::vector<std::uint32_t> points;
    for (std::size_t i = 0; i < s.size();) {
        const auto b0 = static_cast<unsigned char>(s[i]);
        int length = 0;
        unsigned low = 0x80, high = 0xBF;  // the allowed range of the second byte
        if (b0 <= 0x7F)
            length = 1;
        else if (b0 >= 0xC2 && b0 <= 0xDF)
            length = 2;
        else if (b0 == 0xE0)
            length = 3, low = 0xA0;
        else if (b0 == 0xED)
            length = 3, high = 0x9F;
        else if (b0 >= 0xE1 && b0 <= 0xEF)
            length = 3;
        else if (b0 == 0xF0)
            length = 4, low = 0x90;
        else if (b0 == 0xF4)
            length = 4, high = 0x8F;
        else if (b0 >= 0xF1 && b0 <= 0xF3)
            length = 4;
        else
            return std::nullopt;
        if (i + static_cast<std::size_t>(length) > s.size()) return std::nullopt;
        std::uint32_t cp = length == 1 ? b0 : b0 & (0xFFu >> (length + 1));
        for (int k = 1; k < length; ++k) {
            const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if (b < (k == 1 ? low : 0x80u) || b > (k == 1 ? high : 0xBFu)) return std::nullopt;
            cp = (cp << 6) | (b & 0x3Fu);
        }
        points.push_back(cp);
        i += static_cast<std::size_t>(length);
    }
    return points;
}

// The ASCII character that an accepted full-width form stands for, or 0.
char accepted_form(std::uint32_t cp) {
    if (cp >= 0xFF10 && cp <= 0xFF19) return static_cast<char>('0' + (cp - 0xFF10));
    switch (cp) {
        case 0xFF0E: return '.';
        case 0xFF0B: return '+';
        case 0xFF0D: return '-';
        case 0x2212: return '-';
        case 0xFF45: return 'e';
        case 0xFF25: return 'E';
        case 0x3000: return ' ';
        default: return 0;
    }
}

std::string full_width(std::string_view ascii) {
    std::string wide;
    for (char c : ascii) {
        if (digit(c)) {
            const unsigned cp = 0xFF10u + static_cast<unsigned>(c - '0');
            wide += static_cast<char>(0xE0 | (cp >> 12));
            wide += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            wide += static_cast<char>(0x80 | (cp & 0x3F));
            continue;
        }
        switch (c) {
            case '.': wide += "．"; break;
            case '+': wide += "＋"; break;
            case '-': wide += "\u2212"; break;
            case 'e': wide += "ｅ"; break;
            case 'E': wide += "Ｅ"; break;
            case ' ': wide += "\u3000"; break;
            default: wide += c;
        }
    }
    return wide;
}

[[noreturn]] void fail(const char* what, std::string_view text) {
    std::fprintf(stderr, "oracle failure: %s for text \"%.*s\"\n", what, static_cast<int>(text.size()),
                 text.data());
    std::abort();
}

bool same(const forms::SingleFromText& a, const forms::SingleFromText& b) {
    if (a.ok != b.ok) return false;
    return a.ok ? std::bit_cast<std::uint32_t>(a.value) == std::bit_cast<std::uint32_t>(b.value)
                : a.refusal == b.refusal;
}

bool refused_as(const forms::SingleFromText& result, forms::NumberRefusal why) {
    return !result.ok && result.refusal == why;
}

void check_ascii(const std::string& text, const forms::SingleFromText& result) {
    switch (classify(text)) {
        case Grammar::blank:
            if (!refused_as(result, forms::NumberRefusal::blank))
                fail("blank text not refused as blank", text);
            break;
        case Grammar::other:
            if (!refused_as(result, forms::NumberRefusal::not_a_number))
                fail("text outside the grammar accepted", text);
            break;
        case Grammar::number: {
            errno = 0;
            const float expected = std::strtof(text.c_str(), nullptr);
            const bool overflow = errno == ERANGE && std::isinf(expected);
            if (overflow) {
                if (!refused_as(result, forms::NumberRefusal::too_large)) fail("overflow not refused", text);
            } else if (!result.ok ||
                       std::bit_cast<std::uint32_t>(result.value) != std::bit_cast<std::uint32_t>(expected)) {
                fail("value differs from strtof", text);
            }
            break;
        }
    }
}

// A text beyond ASCII: refused unless every character is ASCII or an accepted
// full-width form, and then read as its ASCII spelling.
void check_beyond_ascii(const std::string& text, const forms::SingleFromText& result) {
    const auto points = strict_decode(text);
    if (!points) {
        if (!refused_as(result, forms::NumberRefusal::malformed)) fail("malformed UTF-8 not refused", text);
        return;
    }
    std::size_t box_places = 0;
    for (const std::uint32_t cp : *points) box_places += cp > 0xFFFF ? 2 : 1;
    if (box_places > forms::kLongestInputText) {
        if (!refused_as(result, forms::NumberRefusal::too_long)) fail("too long a text not refused", text);
        return;
    }
    std::string ascii;
    for (const std::uint32_t cp : *points) {
        const char c = cp < 0x80 ? static_cast<char>(cp) : accepted_form(cp);
        if (c == 0 && cp != 0) {
            if (!refused_as(result, forms::NumberRefusal::not_a_number))
                fail("a character outside the accepted forms accepted", text);
            return;
        }
        ascii += c;
    }
    if (!same(forms::text_to_single(ascii), result))
        fail("full-width forms read differently from ASCII", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const forms::SingleFromText result = forms::text_to_single(text);
    const bool ascii =
        std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii && text.size() <= forms::kLongestInputText) {
        check_ascii(text, result);
        if (!same(forms::text_to_single(full_width(text)), result))
            fail("full-width spelling reads differently", text);
    } else {
        check_beyond_ascii(text, result);
    }
    return 0;
}
