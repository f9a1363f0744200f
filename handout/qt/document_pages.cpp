// SPDX-License-Identifier: GPL-3.0-or-later
#include "document_pages.h"

#include <QSet>

#include "block_diagram_pages.h"
#include "explain/qt/message_text.h"
#include "explain/qt/table_text.h"
#include "handout_document.h"
#include "page_text.h"
#include "pdf_pages.h"
#include "table_section.h"
#include "worksheet_document.h"

namespace handout {

namespace {

// Tall enough for handwriting of a value.
constexpr double kWritingRowMillimetres = 6.0;

// Draws each part of one input's pages.
struct PartPainter {
    PageFlow& flow;
    const PageFonts& fonts;
    const ConvertedInput& input;

    void operator()(const Heading& part) const { paint_input_heading(flow, fonts, part); }
    void operator()(const WindowAndEstimates& part) const {
        paint_window_and_estimates(flow, fonts, part, input);
    }
    void operator()(const TableSection& part) const {
        const QSet<int> blank(part.blank_columns.begin(), part.blank_columns.end());
        const double row = part.rows_to_write_in ? flow.mm(kWritingRowMillimetres) : 0;
        paint_table_section(flow, fonts, explain::qt::message_text(part.caption),
                            explain::qt::table_text(part.table), {fonts.table, row, blank});
    }
    void operator()(const Plots&) const { paint_plots(flow, input.trace); }
    void operator()(const ResolutionPlot&) const { paint_resolution_plot(flow, input.trace); }
    void operator()(const DiagramPage& part) const { paint_diagram_page(flow, fonts, part); }
    void operator()(const Fields& part) const { paint_fields(flow, fonts, part); }
    void operator()(const Rules& part) const { paint_rules(flow, fonts, part); }
    void operator()(const Paragraph& part) const {
        paint_paragraph(flow, fonts.body, explain::qt::message_text(part.text));
        flow.skip(flow.mm(kBlockGapMillimetres));
    }
    void operator()(const Answers& part) const { paint_answers(flow, fonts, part); }
};

}  // namespace

QByteArray document_pages(const Document& document, const std::vector<ConvertedInput>& inputs) {
    const PageFonts fonts = page_fonts();
    PdfPages pages(explain::qt::message_text(document.title), fonts.body);
    PageFlow flow(pages);
    for (const InputPages& input_pages : document.pages) {
        flow.start_page();
        const PartPainter paint{flow, fonts, inputs.at(input_pages.input)};
        for (const Part& part : input_pages.parts) std::visit(paint, part);
    }
    return pages.finish();
}

}  // namespace handout
