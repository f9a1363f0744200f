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
// single-precision value the text became, exactly and as its bits, and the settings.
struct Heading {
    explain::Message title;
    explain::Message value;
    explain::Message bits;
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
};

// The two plots of 解説 side by side, and how fast each converter's error falls.
struct Plots {};
struct ResolutionPlot {};

// A block diagram on a landscape page of its own, then its every value exact.
struct DiagramPage {
    explain::Message caption;
    std::variant<explain::SarDiagram, explain::DeltaSigmaDiagram> diagram;
    explain::Message values_caption;
    explain::Table values;
};

// Boxes to write in, each with its label: the student's name and number.
struct Fields {
    std::vector<explain::Message> labels;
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
                          Fields, Rules, Paragraph, Answers>;

// The parts about one of the document's inputs, from the top of a new page.
struct InputPages {
    std::size_t input = 0;
    std::vector<Part> parts;
};

struct Document {
    explain::Message title;
    std::vector<InputPages> pages;
};

// An input's heading under the document's name; a long input text is cut after
// 40 characters with 「…」, as a heading stays one line.
Heading input_heading(const explain::Message& document_name, const ConvertedInput& input);

}  // namespace handout
