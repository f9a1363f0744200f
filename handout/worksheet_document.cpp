/*
 * Paints the worksheet straight into a PDF and returns its bytes. One page flow and one set of
 * fonts are shared by all the painting functions, so the order of the calls is the order on paper.
 * Each input first gets student pages with blanked tables; after the last of these, each gets
 * answer pages with the same two tables filled in and a comparison.
 */
#include "worksheet_document.h"

#include "explain/table_text.h"
#include "page_text.h"
#include "pdf_pages.h"
#include "table_block.h"
#include "table_section.h"

namespace handout {

namespace {

// Tall enough for handwriting of an exact value.
constexpr double kWritingRowMillimetres = 6.0;

// Every column but the first, the step or cycle number: each of the others either
// is an answer or follows from one.
QSet<int> answer_columns(const explain::Table& table) {
    QSet<int> columns;
    for (int c = 1; c < table.headers.size(); ++c) columns.insert(c);
    return columns;
}

void paint_student_pages(PageFlow& flow, const PageFonts& fonts, const ConvertedInput& input) {
    flow.start_page();
    paint_input_heading(flow, fonts, QStringLiteral("ワークシート"), input);
    paint_paragraph(flow, fonts.caption, QStringLiteral("名前　＿＿＿＿＿＿＿＿＿＿＿＿＿＿＿＿＿＿＿＿"));
    flow.skip(flow.mm(1));
    paint_paragraph(
        flow, fonts.body,
        QStringLiteral("空欄に、各ステップの試行コードと判定、各サイクルの積分器の値と出力ビットなどを"
                       "書き入れましょう。"));
    flow.skip(flow.mm(kBlockGapMillimetres));
    // The look takes device units, so the millimetres are converted through the flow first.
    const double row = flow.mm(kWritingRowMillimetres);
    // Kept in a variable because the table is both painted and asked for its columns to blank.
    const explain::Table sar = explain::sar_table(input.trace);
    paint_table_section(flow, fonts, QStringLiteral("逐次比較型"), sar,
                        {fonts.table, row, answer_columns(sar)});
    const explain::Table stream = explain::delta_sigma_table(input.trace);
    paint_table_section(flow, fonts, QStringLiteral("ΔΣ型"), stream,
                        {fonts.table, row, answer_columns(stream)});
}

void paint_answer_pages(PageFlow& flow, const PageFonts& fonts, const ConvertedInput& input) {
    flow.start_page();
    paint_input_heading(flow, fonts, QStringLiteral("解答"), input);
    // No minimum height and no blank columns: rows are only as tall as their text needs, so these
    // pages need not line up with the students'.
    const TableLook filled{fonts.table, 0, {}};
    paint_table_section(flow, fonts, QStringLiteral("逐次比較型"), explain::sar_table(input.trace), filled);
    paint_table_section(flow, fonts, QStringLiteral("ΔΣ型"), explain::delta_sigma_table(input.trace), filled);
    // Only the answers show the comparison; the student pages leave it out.
    paint_table_section(flow, fonts, QStringLiteral("比較"), explain::comparison_table(input.trace), filled);
}

}  // namespace

QByteArray worksheet_pdf(const std::vector<ConvertedInput>& inputs) {
    // Declared before the flow built on it, and so destroyed after it.
    PdfPages pages(QStringLiteral("Kelvasto ワークシート"));
    PageFlow flow(pages);
    const PageFonts fonts = page_fonts();
    for (const ConvertedInput& input : inputs) paint_student_pages(flow, fonts, input);
    // A separate loop, so that no answer page falls between student pages.
    for (const ConvertedInput& input : inputs) paint_answer_pages(flow, fonts, input);
    return pages.finish();
}

}  // namespace handout
