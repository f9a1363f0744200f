// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing_surface.h"

namespace forms {

// Keeps the text cursor for a concrete surface: printing draws at the cursor and moves it right by
// the width that draw_text returns, while a new line goes back to x = 0, one line height down.
void PrintingSurface::clear() {
    erase();
    // A cleared form prints from its top-left corner again.
    cursor_x_ = 0.0f;
    cursor_y_ = 0.0f;
}

void PrintingSurface::set_persistent_drawing(bool on) { persistent_ = on; }

void PrintingSurface::set_text_colour(Rgb colour) { colour_ = colour; }

void PrintingSurface::set_cursor_x(float twips) { cursor_x_ = twips; }

void PrintingSurface::set_cursor_y(float twips) { cursor_y_ = twips; }

void PrintingSurface::print_and_continue(std::string_view text) {
    // From x = 0, items 300 and 200 wide start at 0 and 300 and leave the cursor at 500.
    cursor_x_ += draw_text(cursor_x_, cursor_y_, colour_, text);
}

void PrintingSurface::print_with_new_line(std::string_view text) {
    print_and_continue(text);
    new_line();
}

void PrintingSurface::new_line() {
    cursor_x_ = 0.0f;
    cursor_y_ += line_height();
}

}  // namespace forms
