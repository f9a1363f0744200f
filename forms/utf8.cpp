// SPDX-License-Identifier: GPL-3.0-or-later
#include "utf8.h"

#include <utf8/checked.h>

namespace forms {

// Decodes and checks UTF-8 through the utfcpp library and counts UTF-16 units from the bytes
// alone. Decoding turns the library's exceptions into -1 and a step of one byte, so a loop over a
// text moves on even through malformed bytes; pos must be below the text's size.
std::int32_t next_code_point(std::string_view text, std::size_t& pos) {
    const char* it = text.data() + pos;
    const char* const end = text.data() + text.size();
    try {
        const std::uint32_t cp = utf8::next(it, end);
        pos = static_cast<std::size_t>(it - text.data());
        return static_cast<std::int32_t>(cp);
    } catch (const utf8::exception&) {
        // pos is assigned only after a successful decode, so here it still marks the bad byte.
        ++pos;
        return -1;
    }
}

bool is_well_formed(std::string_view text) { return utf8::is_valid(text.begin(), text.end()); }

// Characters of one, three and four bytes together give 1 + 1 + 2 = 4 units.
std::size_t utf16_length(std::string_view well_formed_text) {
    std::size_t units = 0;
    for (const char byte : well_formed_text) {
        const auto b = static_cast<unsigned char>(byte);
        // Each lead byte starts one unit; a four-byte lead starts a surrogate pair.
        if ((b & 0xC0) != 0x80) units += b >= 0xF0 ? 2 : 1;
    }
    return units;
}

}  // namespace forms
