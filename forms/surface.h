// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "colour.h"

namespace forms {

// The drawing surface of a form, as the conversion report uses it.
// Positions are twips (1/1440 inch) from the top-left corner of the surface.
// Texts are UTF-8.
class Surface {
public:
    virtual ~Surface() = default;

    // Removes everything printed; controls on the form are not touched.
    virtual void clear() = 0;
    // While on, what is printed is kept and shown again on every repaint.
    virtual void set_persistent_drawing(bool on) = 0;
    // Every item printed afterwards has this colour.
    virtual void set_text_colour(Rgb colour) = 0;
    // Move the text cursor; nothing is drawn.
    virtual void set_cursor_x(float twips) = 0;
    virtual void set_cursor_y(float twips) = 0;
    // Draws the text with the top-left corner of its line at the cursor, then moves
    // the cursor to the right end of the text. No wrapping at the surface's edge.
    virtual void print_and_continue(std::string_view text) = 0;
    // print_and_continue, then new_line.
    virtual void print_with_new_line(std::string_view text) = 0;
    // Cursor to x = 0, one line height down.
    virtual void new_line() = 0;
};

}  // namespace forms
