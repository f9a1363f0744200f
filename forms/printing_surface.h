// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "surface.h"

namespace forms {

// The cursor arithmetic that every concrete surface shares. A concrete surface
// supplies the font measurements and the actual drawing.
class PrintingSurface : public Surface {
public:
    void clear() override;
    void set_persistent_drawing(bool on) override;
    void set_text_colour(Rgb colour) override;
    void set_cursor_x(float twips) override;
    void set_cursor_y(float twips) override;
    void print_and_continue(std::string_view text) override;
    void print_with_new_line(std::string_view text) override;
    void new_line() override;

    float cursor_x() const { return cursor_x_; }
    float cursor_y() const { return cursor_y_; }
    bool persistent_drawing() const { return persistent_; }

protected:
    // Height of one line of text in twips, in the surface's font.
    virtual float line_height() const = 0;
    // Draws one printed item with the top-left corner of its line at (x, y) and
    // returns its width in twips, in the surface's font.
    virtual float draw_text(float x, float y, Rgb colour, std::string_view text) = 0;
    // Forget everything drawn so far.
    virtual void erase() = 0;

private:
    float cursor_x_ = 0.0f;
    float cursor_y_ = 0.0f;
    Rgb colour_{};
    bool persistent_ = false;
};

}  // namespace forms
