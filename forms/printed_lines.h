// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "colour.h"

namespace forms {

// One printed item: the top-left corner of its line in twips, its colour and text.
struct PrintedRun {
    float x;
    float y;
    Rgb colour;
    std::string text;
};

// The printed items that share one y, left to right.
struct PrintedLine {
    float y;
    std::vector<PrintedRun> runs;
};

// The printed items grouped by their y, top line first; within a line, by x.
std::vector<PrintedLine> group_into_lines(std::vector<PrintedRun> runs);

// The lines as plain text: each line's items in order, then a line feed.
std::string plain_text(const std::vector<PrintedLine>& lines);

}  // namespace forms
