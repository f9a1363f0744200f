// SPDX-License-Identifier: GPL-3.0-or-later
#include "handout_content.h"

namespace handout {

namespace {

constexpr const char* kContext = "handout::handout";
constexpr const char* kDiagramContext = "handout::block_diagram";

explain::Message text(const char* source) { return explain::translatable(kContext, source); }
explain::Message diagram_text(const char* source) { return explain::translatable(kDiagramContext, source); }

// A row of a diagram's values: the label the diagram gives the value, and the value exact.
std::vector<explain::Message> row(const char* label, const explain::Message& value) {
    return {diagram_text(label), value};
}

// The exact values' table's header, the same under both diagrams.
std::vector<explain::Message> value_header() {
    return {diagram_text(KELVASTO_TRANSLATABLE("handout::block_diagram", "ブロック図の値")),
            diagram_text(KELVASTO_TRANSLATABLE("handout::block_diagram", "正確な値"))};
}

explain::Table exact_values(const explain::SarDiagram& d) {
    return {value_header(),
            {row(KELVASTO_TRANSLATABLE("handout::block_diagram", "入力"), d.input),
             row(KELVASTO_TRANSLATABLE("handout::block_diagram", "保持した入力"), d.held),
             row(KELVASTO_TRANSLATABLE("handout::block_diagram", "しきい値 (DAC の出力)"), *d.threshold),
             row(KELVASTO_TRANSLATABLE("handout::block_diagram", "判定"), explain::bit_message(*d.decision)),
             row(KELVASTO_TRANSLATABLE("handout::block_diagram", "試行コード"), d.trial_register),
             row(KELVASTO_TRANSLATABLE("handout::block_diagram", "判定後のレジスタ"), *d.register_after)}};
}

explain::Table exact_values(const explain::DeltaSigmaDiagram& d) {
    return {value_header(),
            {row(KELVASTO_TRANSLATABLE("handout::block_diagram", "入力"), d.input),
             row(KELVASTO_TRANSLATABLE("handout::block_diagram", "このサイクルの帰還 v"), d.feedback),
             row(KELVASTO_TRANSLATABLE("handout::block_diagram", "入力 − 帰還"), d.difference),
             row(KELVASTO_TRANSLATABLE("handout::block_diagram", "積分器 (前)"), d.integrator_before),
             row(KELVASTO_TRANSLATABLE("handout::block_diagram", "積分器 (後)"), *d.integrator_after),
             row(KELVASTO_TRANSLATABLE("handout::block_diagram", "出力ビット"), explain::bit_message(*d.bit)),
             row(KELVASTO_TRANSLATABLE("handout::block_diagram", "次の帰還"), *d.next_feedback)}};
}

template <class Diagram>
DiagramPage diagram_page(const char* caption, const Diagram& diagram) {
    return {diagram_text(caption), diagram,
            diagram_text(KELVASTO_TRANSLATABLE("handout::block_diagram", "正確な値")), exact_values(diagram)};
}

DiagramPage sar_diagram_page(const engine::ConversionTrace& trace) {
    return diagram_page(
        KELVASTO_TRANSLATABLE("handout::block_diagram", "ブロック図：逐次比較型、最後のステップ"),
        explain::sar_diagram(trace, static_cast<int>(trace.steps.size()) - 1, explain::DiagramHiding::none));
}

DiagramPage delta_sigma_diagram_page(const engine::ConversionTrace& trace) {
    return diagram_page(KELVASTO_TRANSLATABLE("handout::block_diagram", "ブロック図：ΔΣ型、最後のサイクル"),
                        explain::delta_sigma_diagram(trace, static_cast<int>(trace.cycles.size()) - 1,
                                                     explain::DiagramHiding::none));
}

}  // namespace

Document handout_content(const std::vector<ConvertedInput>& inputs) {
    Document document{text(KELVASTO_TRANSLATABLE("handout::handout", "Kelvasto 配布資料")), {}};
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const engine::ConversionTrace& trace = inputs[i].trace;
        document.pages.push_back(
            {i,
             {input_heading(text(KELVASTO_TRANSLATABLE("handout::handout", "配布資料")), inputs[i]),
              WindowAndEstimates{trace.settings == engine::ConverterSettings{},
                                 text(KELVASTO_TRANSLATABLE("handout::handout", "比較")),
                                 explain::comparison_table(trace)},
              TableSection{text(KELVASTO_TRANSLATABLE("handout::handout", "逐次比較型")),
                           explain::sar_table(trace),
                           {},
                           false},
              TableSection{text(KELVASTO_TRANSLATABLE("handout::handout", "ΔΣ型")),
                           explain::delta_sigma_table(trace),
                           {},
                           false},
              Plots{}, ResolutionPlot{}, sar_diagram_page(trace), delta_sigma_diagram_page(trace)}});
    }
    return document;
}

}  // namespace handout
