#pragma once

#include <cstdint>
#include <string_view>

namespace forms {

// Decodes the UTF-8 code point that starts at text[pos] and moves pos past it.
// Returns -1 for a malformed or truncated sequence (pos still advances).
std::int32_t next_code_point(std::string_view text, std::size_t& pos);

}  // namespace forms
