// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "forms/printing_surface.h"

namespace kelvasto_test {

// A surface that logs every operation it is asked for and every item drawn.
// Every character is 100 twips wide and a line is 200 twips high, so positions
// can be checked by hand.
class RecordingSurface : public forms::PrintingSurface {
public:
    static constexpr float kCharWidth = 100.0f;
    static constexpr float kLine = 200.0f;

    struct Run {
        float x;
        float y;
        forms::Rgb colour;
        std::string text;
        bool persistent;
        friend bool operator==(const Run&, const Run&) = default;
    };

    std::vector<std::string> operations;  // e.g. "clear", "colour 255,0,0", "y 1450", "print Step1 = "
    std::vector<Run> runs;

    void clear() override {
        operations.push_back("clear");
        PrintingSurface::clear();
    }
    void set_persistent_drawing(bool on) override {
        operations.push_back(on ? "persistent on" : "persistent off");
        PrintingSurface::set_persistent_drawing(on);
    }
    void set_text_colour(forms::Rgb c) override {
        operations.push_back("colour " + std::to_string(c.red) + "," + std::to_string(c.green) + "," +
                             std::to_string(c.blue));
        PrintingSurface::set_text_colour(c);
    }
    void set_cursor_x(float twips) override {
        operations.push_back("x " + std::to_string(static_cast<int>(twips)));
        PrintingSurface::set_cursor_x(twips);
    }
    void set_cursor_y(float twips) override {
        operations.push_back("y " + std::to_string(static_cast<int>(twips)));
        PrintingSurface::set_cursor_y(twips);
    }
    void print_and_continue(std::string_view text) override {
        operations.push_back("print " + std::string(text));
        PrintingSurface::print_and_continue(text);
    }
    void print_with_new_line(std::string_view text) override {
        operations.push_back("println " + std::string(text));
        // Drawn through the base so the log shows one operation, not two.
        PrintingSurface::print_and_continue(text);
        PrintingSurface::new_line();
    }
    void new_line() override {
        operations.push_back("newline");
        PrintingSurface::new_line();
    }

    // The concatenated text of the runs drawn at this y, in x order.
    std::string line_at(float y) const {
        std::string text;
        float expected_x = 0.0f;
        for (const Run& run : runs) {
            if (run.y != y) continue;
            if (run.x != expected_x) return "<gap at x " + std::to_string(run.x) + ">";
            text += run.text;
            expected_x = run.x + text_width(run.text);
        }
        return text;
    }

    static float text_width(std::string_view text) {
        // Count code points: every character is one cell here.
        float width = 0.0f;
        for (unsigned char c : text) {
            if ((c & 0xC0) != 0x80) width += kCharWidth;
        }
        return width;
    }

protected:
    float line_height() const override { return kLine; }
    float draw_text(float x, float y, forms::Rgb colour, std::string_view text) override {
        runs.push_back({x, y, colour, std::string(text), persistent_drawing()});
        return text_width(text);
    }
    void erase() override { runs.clear(); }
};

}  // namespace kelvasto_test
