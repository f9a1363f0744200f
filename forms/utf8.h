// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

namespace forms {

// Decodes the UTF-8 code point that starts at text[pos] and moves pos past it.
// A byte that does not start a well-formed sequence (overlong, a surrogate, above
// U+10FFFF, truncated, a stray continuation byte) gives -1 and pos moves past
// that one byte.
std::int32_t next_code_point(std::string_view text, std::size_t& pos);

// True when the whole text is well-formed UTF-8.
bool is_well_formed(std::string_view text);

// The length of a well-formed text counted as the input box counts it: one place
// per UTF-16 code unit, so a character beyond U+FFFF takes two.
std::size_t utf16_length(std::string_view well_formed_text);

}  // namespace forms
