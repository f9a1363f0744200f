// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "printed_lines.h"
#include "printing_surface.h"

namespace forms {

// A surface of character cells for terminals: it keeps every printed item and
// gives them back as lines of text, top to bottom.
class TextSurface : public PrintingSurface {
public:
    // One cell is 90 x 195 twips (6 x 13 pixels at 96 dpi); East Asian wide
    // characters take two cells.
    static constexpr float kCellWidth = 90.0f;
    static constexpr float kLineHeight = 195.0f;

    using Run = PrintedRun;
    using Line = PrintedLine;

    const std::vector<Run>& runs() const { return runs_; }
    // The printed items grouped by their y, top line first.
    std::vector<Line> lines() const { return group_into_lines(runs_); }

protected:
    float line_height() const override { return kLineHeight; }
    float draw_text(float x, float y, Rgb colour, std::string_view text) override;
    void erase() override { runs_.clear(); }

private:
    std::vector<Run> runs_;
};

// Number of terminal cells the UTF-8 text occupies.
int display_columns(std::string_view text);

}  // namespace forms
