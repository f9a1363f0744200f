// SPDX-License-Identifier: GPL-3.0-or-later
#include "document_pages.h"

#include <QSet>
#include <vector>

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
    // Borrowed, not owned: flow, fonts and the input must outlive the painter, which draw makes
    // anew for each unit.
    PageFlow& flow;
    const PageFonts& fonts;
    const ConvertedInput& input;

    // std::visit in draw picks the overload by the part's type; a kind of Part that no overload
    // accepts does not compile.
    void operator()(const Heading& part) const { paint_input_heading(flow, fonts, part); }
    void operator()(const WindowAndEstimates& part) const {
        paint_window_and_estimates(flow, fonts, part, input);
    }
    void operator()(const TableSection& part) const {
        const QSet<int> blank(part.blank_columns.begin(), part.blank_columns.end());
        // TableBlock takes the larger of this height and its own text line, so 0 leaves a row as
        // tall as its text, while a row to write in gets at least 6 mm.
        const double row = part.rows_to_write_in ? flow.mm(kWritingRowMillimetres) : 0;
        paint_table_section(flow, fonts, explain::qt::message_text(part.caption),
                            explain::qt::table_text(part.table),
                            {fonts.table, row, blank, part.narrow_in_place});
    }
    void operator()(const Plots&) const { paint_plots(flow, input.trace); }
    void operator()(const ResolutionPlot&) const { paint_resolution_plot(flow, input.trace); }
    void operator()(const DiagramPage& part) const { paint_diagram(flow, fonts, part); }
    void operator()(const Rules& part) const { paint_rules(flow, fonts, part); }
    void operator()(const Paragraph& part) const {
        paint_paragraph(flow, fonts.body, explain::qt::message_text(part.text));
        flow.skip(flow.mm(kBlockGapMillimetres));
    }
    void operator()(const Answers& part) const { paint_answers(flow, fonts, part); }
};

// The document drawn once; each unit's footer counts the pages given for it, or
// none where there are none. Returns the pages each unit took.
std::vector<int> draw(PdfPages& pages, const Document& document, const std::vector<ConvertedInput>& inputs,
                      const std::vector<int>& unit_pages) {
    const PageFonts fonts = page_fonts();
    PageFlow flow(pages);
    std::vector<int> counted;
    for (std::size_t u = 0; u < document.pages.size(); ++u) {
        const InputPages& unit = document.pages[u];
        // The count of the unit before must be read here, since flow.start_unit below sets the
        // page number back to 1. Units of 2 and 3 pages give {2, 3}, the 3 being added after the
        // loop.
        if (u > 0) counted.push_back(pages.unit_page());
        PageFlow::PageHeader header;
        if (!unit.header_fields.empty()) {
            // Called again at the top of each page of the unit, so the labels are kept by value;
            // the fonts can be held by reference because they are declared before flow and outlive
            // it.
            header = [&fonts, labels = explain::qt::message_texts(unit.header_fields)](QPainter& painter,
                                                                                       const QRectF& band) {
                return paint_fields(painter, fonts, labels, band);
            };
        }
        // On the counting pass unit_pages is empty, so each unit gets 0 and its footer shows "?"
        // as the total. A null header draws nothing.
        flow.start_unit(explain::qt::message_text(unit.footer), u < unit_pages.size() ? unit_pages[u] : 0,
                        std::move(header));
        // Throws std::out_of_range if a unit names an input that is not in the list.
        const PartPainter paint{flow, fonts, inputs.at(unit.input)};
        for (const Part& part : unit.parts) std::visit(paint, part);
    }
    counted.push_back(pages.unit_page());
    return counted;
}

}  // namespace

QByteArray document_pages(const Document& document, const std::vector<ConvertedInput>& inputs) {
    const PageFonts fonts = page_fonts();
    const QString title = explain::qt::message_text(document.title);
    // A footer names its unit's count of pages, known once the unit is drawn: the
    // first drawing counts them and is thrown away.
    std::vector<int> unit_pages;
    {
        PdfPages counting(title, fonts.body);
        unit_pages = draw(counting, document, inputs, {});
        counting.finish();
    }
    PdfPages pages(title, fonts.body);
    // The pages break where they did in the counting, because the footer has a band of its own
    // below the content and a longer total takes no room from it. What read "1 / ?" in a unit of 3
    // pages now reads "1 / 3".
    draw(pages, document, inputs, unit_pages);
    return pages.finish();
}

}  // namespace handout
