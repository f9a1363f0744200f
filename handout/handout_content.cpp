// SPDX-License-Identifier: GPL-3.0-or-later
#include "handout_content.h"

#include "reading_tables.h"

namespace handout {

namespace {

constexpr const char* kContext = "handout::handout";
// The diagram captions are looked up under a context of their own, so they go through diagram_text
// and not text.
constexpr const char* kDiagramContext = "handout::block_diagram";

explain::Message text(const char* source) { return explain::translatable(kContext, source); }
explain::Message diagram_text(const char* source) { return explain::translatable(kDiagramContext, source); }

// Steps count from 0, so a trace of 8 steps is drawn at index 7. The trace must hold at least one
// step, or the index would be -1.
DiagramPage sar_diagram_page(const engine::ConversionTrace& trace) {
    return {
        diagram_text(
            KELVASTO_TRANSLATABLE("handout::block_diagram", "ブロック図：逐次比較型、最後のステップ")),
        explain::sar_diagram(trace, static_cast<int>(trace.steps.size()) - 1, explain::DiagramHiding::none)};
}

// As with the steps, the last of 30 cycles is index 29, and an empty list of cycles would give -1.
DiagramPage delta_sigma_diagram_page(const engine::ConversionTrace& trace) {
    return {diagram_text(KELVASTO_TRANSLATABLE("handout::block_diagram", "ブロック図：ΔΣ型、最後のサイクル")),
            explain::delta_sigma_diagram(trace, static_cast<int>(trace.cycles.size()) - 1,
                                         explain::DiagramHiding::none)};
}

}  // namespace

// The values fill TableSection by position: no blank columns, ordinary rows, and the closing true
// sets narrow_in_place, so long digits shrink within their cell.
TableSection exact_values_section(const engine::ConversionTrace& trace) {
    return {explain::translatable("handout::tables", KELVASTO_TRANSLATABLE("handout::tables", "正確な値")),
            exact_values_table(trace),
            {},
            false,
            true};
}

// Builds one InputPages for each input, its parts in the order they are to be printed. Without
// inputs the document has its title and no pages.
Document handout_content(const std::vector<ConvertedInput>& inputs) {
    Document document{text(KELVASTO_TRANSLATABLE("handout::handout", "Kelvasto 配布資料")), {}};
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const engine::ConversionTrace& trace = inputs[i].trace;
        // Default-constructed settings stand for the window's own, so changing those defaults also
        // changes which handouts show the window. At any other settings the estimates stand alone.
        const bool window_shown = trace.settings == engine::ConverterSettings{};
        std::vector<Part> parts{
            input_heading(text(KELVASTO_TRANSLATABLE("handout::handout", "配布資料")), inputs[i]),
            WindowAndEstimates{window_shown, text(KELVASTO_TRANSLATABLE("handout::handout", "比較")),
                               reading_comparison_table(trace)}};
        // The picture is the window's own press, whose stream starts as the window's does.
        if (window_shown && inputs[i].start == StreamStart::reset) {
            // Tables started from reset can differ from the window pictured beside them, which
            // this note explains. With the window's start the two agree, and without the picture
            // there is nothing to explain.
            parts.emplace_back(Paragraph{text(KELVASTO_TRANSLATABLE(
                "handout::handout",
                "左の画面はメインウィンドウのボタンを押したところです。メインウィンドウの ΔΣ型は、逐次比較の"
                "コードの最下位ビットをサイクル 1 の帰還として始めます。"))});
        }
        parts.emplace_back(TableSection{text(KELVASTO_TRANSLATABLE("handout::handout", "逐次比較型")),
                                        reading_sar_table(trace),
                                        {},
                                        false});
        parts.emplace_back(TableSection{text(KELVASTO_TRANSLATABLE("handout::handout", "ΔΣ型")),
                                        reading_delta_sigma_table(trace, true),
                                        {},
                                        false});
        // This part and the next are empty markers without values; what they plot has to come from
        // the inputs handed over beside the document.
        parts.emplace_back(Plots{});
        parts.emplace_back(ResolutionPlot{});
        parts.emplace_back(sar_diagram_page(trace));
        parts.emplace_back(delta_sigma_diagram_page(trace));
        parts.emplace_back(exact_values_section(trace));
        // The index ties the pages to their input, so whoever draws the document needs the same
        // list in the same order. The empty braces mean no boxes to write in at the top.
        document.pages.push_back({i, input_footer(inputs[i]), {}, std::move(parts)});
    }
    return document;
}

}  // namespace handout
