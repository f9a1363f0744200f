// SPDX-License-Identifier: GPL-3.0-or-later
#include "block_diagram_pages.h"

#include <QCoreApplication>

#include "explain/block_diagram_content.h"
#include "explain/message.h"
#include "explain/qt/block_diagram_painting.h"
#include "explain/qt/message_text.h"
#include "explain/qt/table_text.h"
#include "table_section.h"

namespace handout {

namespace {

constexpr const char* kContext = "handout::block_diagram";

QString translated(const char* source) { return QCoreApplication::translate(kContext, source); }

// A row of the table: the label the diagram gives the value, and the value exact.
QStringList row(const char* label, const explain::Message& value) {
    return {translated(label), explain::qt::message_text(value)};
}

// The exact values' table's header, the same under both diagrams.
QStringList value_header() {
    return {translated(KELVASTO_TRANSLATABLE("handout::block_diagram", "ブロック図の値")),
            translated(KELVASTO_TRANSLATABLE("handout::block_diagram", "正確な値"))};
}

explain::qt::Table exact_values(const explain::SarDiagram& d) {
    return {value_header(),
            {row(KELVASTO_TRANSLATABLE("handout::block_diagram", "入力"), d.input),
             row(KELVASTO_TRANSLATABLE("handout::block_diagram", "保持した入力"), d.held),
             row(KELVASTO_TRANSLATABLE("handout::block_diagram", "しきい値 (DAC の出力)"), *d.threshold),
             row(KELVASTO_TRANSLATABLE("handout::block_diagram", "判定"), explain::bit_message(*d.decision)),
             row(KELVASTO_TRANSLATABLE("handout::block_diagram", "試行コード"), d.trial_register),
             row(KELVASTO_TRANSLATABLE("handout::block_diagram", "判定後のレジスタ"), *d.register_after)}};
}

explain::qt::Table exact_values(const explain::DeltaSigmaDiagram& d) {
    return {value_header(),
            {row(KELVASTO_TRANSLATABLE("handout::block_diagram", "入力"), d.input),
             row(KELVASTO_TRANSLATABLE("handout::block_diagram", "このサイクルの帰還 v"), d.feedback),
             row(KELVASTO_TRANSLATABLE("handout::block_diagram", "入力 + 帰還"), d.difference),
             row(KELVASTO_TRANSLATABLE("handout::block_diagram", "積分器 (前)"), d.integrator_before),
             row(KELVASTO_TRANSLATABLE("handout::block_diagram", "積分器 (後)"), *d.integrator_after),
             row(KELVASTO_TRANSLATABLE("handout::block_diagram", "出力ビット"), explain::bit_message(*d.bit)),
             row(KELVASTO_TRANSLATABLE("handout::block_diagram", "次の帰還"), *d.next_feedback)}};
}

template <class Diagram>
void paint_diagram_page(PageFlow& flow, const PageFonts& fonts, const QString& caption,
                        const Diagram& diagram) {
    flow.start_page(QPageLayout::Landscape);
    paint_caption(flow, fonts, caption);
    // The grid across the width keeps its proportions; on a landscape page its
    // text stands larger than the documents' 9 points.
    const QSizeF grid = explain::qt::block_diagram_size(explain::qt::CellDigits::shortened);
    const double scale = flow.width() / grid.width();
    const QRectF band = flow.take(grid.height() * scale);
    QPainter& painter = flow.painter();
    painter.save();
    painter.translate(band.topLeft());
    painter.scale(scale, scale);
    painter.setFont(fonts.body);
    explain::qt::paint_block_diagram(painter, diagram, explain::qt::CellDigits::shortened);
    painter.restore();
    flow.skip(flow.mm(kBlockGapMillimetres));
    paint_table_section(flow, fonts, translated(KELVASTO_TRANSLATABLE("handout::block_diagram", "正確な値")),
                        exact_values(diagram), {fonts.table, 0, {}});
}

}  // namespace

void paint_block_diagram_pages(PageFlow& flow, const PageFonts& fonts, const engine::ConversionTrace& trace) {
    const auto none = explain::DiagramHiding::none;
    paint_diagram_page(
        flow, fonts,
        translated(KELVASTO_TRANSLATABLE("handout::block_diagram", "ブロック図: 逐次比較型、最後のステップ")),
        explain::sar_diagram(trace, static_cast<int>(trace.steps.size()) - 1, none));
    paint_diagram_page(
        flow, fonts,
        translated(KELVASTO_TRANSLATABLE("handout::block_diagram", "ブロック図: ΔΣ型、最後のサイクル")),
        explain::delta_sigma_diagram(trace, static_cast<int>(trace.cycles.size()) - 1, none));
}

}  // namespace handout
