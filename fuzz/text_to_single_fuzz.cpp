// Any bytes as a text to turn into a number. Oracles: for a text in the ASCII form
// of the accepted grammar, glibc's strtof in the "C" locale (which rounds correctly);
// for any other text, a refusal; and the full-width spelling of a text gives the same
// outcome as its ASCII spelling.

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const forms::SingleFromText result = forms::text_to_single(text);

    switch (classify(text)) {
        case Grammar::blank:
            if (result.ok || result.refusal != forms::NumberRefusal::blank)
                fail("blank text not refused as blank", text);
            break;
        case Grammar::other:
            // Texts outside ASCII may still be full-width numbers; only pure ASCII is judged here.
            for (unsigned char c : text) {
                if (c >= 0x80) goto full_width_check;
            }
            if (result.ok || result.refusal != forms::NumberRefusal::not_a_number)
                fail("text outside the grammar accepted", text);
            break;
        case Grammar::number: {
            errno = 0;
            const float expected = std::strtof(text.c_str(), nullptr);
            const bool overflow = errno == ERANGE && std::isinf(expected);
            if (overflow) {
                if (result.ok || result.refusal != forms::NumberRefusal::too_large)
                    fail("overflow not refused", text);
            } else if (!result.ok ||
                       std::bit_cast<std::uint32_t>(result.value) != std::bit_cast<std::uint32_t>(expected)) {
                fail("value differs from strtof", text);
            }
            break;
        }
    }

full_width_check:
    if (!same(forms::text_to_single(full_width(text)), result))
        fail("full-width spelling reads differently", text);
    return 0;
}
