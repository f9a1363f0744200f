// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <variant>
#include <vector>

#include "converted_input.h"
#include "explain/block_diagram_content.h"
#include "explain/explanation_tables.h"
#include "explain/message.h"

namespace handout {

// What a document holds, part by part in page order, as plain data: every text a
// translatable message, every table its cells. The Qt front draws each part.

// The top of an input's first page: the document's name and the input text, the
// settings, and where the delta-sigma stream starts. The exact digits wait for the
// table of their own at the end of the input's pages.
struct Heading {
    explain::Message title;
    explain::Message settings;
    explain::Message start;
};

// The main window after a press beside both estimates, when the settings are the
// window's own; else the estimates alone.
struct WindowAndEstimates {
    bool window_shown = false;
    explain::Message caption;
    explain::Table estimates;
};

// A captioned table across the page. A student's copy leaves the blank columns
// empty, in rows tall enough to write in.
struct TableSection {
    explain::Message caption;
    explain::Table table;
    std::vector<int> blank_columns;
    bool rows_to_write_in = false;
    // A cell too wide for its column drawn narrower in its place, never beneath its row.
    bool narrow_in_place = false;
};

// The two plots of 解説 side by side, and how fast each converter's error falls.
struct Plots {};
struct ResolutionPlot {};

// A block diagram across the page, its values shortened as on the screen.
struct DiagramPage {
    explain::Message caption;
    std::variant<explain::SarDiagram, explain::DeltaSigmaDiagram> diagram;
};

// The rules a student converts by, framed, one a line.
struct Rules {
    explain::Message caption;
    std::vector<explain::Message> rules;
};

struct Paragraph {
    explain::Message text;
};

// The answers' boxes; the key fills them in.
struct Answers {
    explain::Message caption;
    std::vector<explain::Message> labels;
    std::vector<explain::Message> values;  // empty on a student's page
};

using Part = std::variant<Heading, WindowAndEstimates, TableSection, Plots, ResolutionPlot, DiagramPage,
                          Rules, Paragraph, Answers>;

// The parts about one of the document's inputs, from the top of a new page: pages
// that can be printed or cut out alone, numbered among themselves with the footer's
// name of them, each page under the header's boxes to write in when there are any
// (who the student is and the date).
struct InputPages {
    std::size_t input = 0;
    explain::Message footer;
    std::vector<explain::Message> header_fields;
    std::vector<Part> parts;
};

struct Document {
    explain::Message title;
    std::vector<InputPages> pages;
};

// An input's heading under the document's name; a long input text is cut after
// 40 characters with 「…」, as a heading stays one line.
Heading input_heading(const explain::Message& document_name, const ConvertedInput& input);

// The footer's name of an input's pages, 「入力 0.7」, after the kind of page when
// one is given (「解答　入力 0.7」).
explain::Message input_footer(const ConvertedInput& input);
explain::Message input_footer(const explain::Message& kind, const ConvertedInput& input);

// The sentence that says where the document's stream starts.
explain::Message stream_start_text(StreamStart start);

}  // namespace handout
