// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_surface.h"

#include "utf8.h"

namespace forms {

namespace {

// Measures text in terminal cells and records printed items instead of drawing them. The width
// returned for each item is its cell count times the cell width, with two cells for a code point
// in the wide ranges.
bool is_wide(std::int32_t cp) {
    return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) ||
           (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
           (cp >= 0xFFE0 && cp <= 0xFFE6) || (cp >= 0x20000 && cp <= 0x3FFFD);
}

}  // namespace

int display_columns(std::string_view text) {
    int columns = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        // The decoder moves pos on. A malformed byte gives -1, which is in no wide range and
        // counts as one cell.
        columns += is_wide(next_code_point(text, pos)) ? 2 : 1;
    }
    return columns;
}

float TextSurface::draw_text(float x, float y, Rgb colour, std::string_view text) {
    runs_.push_back({x, y, colour, std::string(text)});
    // "A変" is 1 + 2 = 3 cells, so 270 twips.
    return kCellWidth * static_cast<float>(display_columns(text));
}

}  // namespace forms
