// SPDX-License-Identifier: GPL-3.0-or-later
#include "block_diagram_content.h"

#include "decimal_text.h"
#include "explanation_tables.h"

namespace explain {

namespace {

// The context of every text below, written out in each KELVASTO_TRANSLATABLE
// too, where lupdate reads it.
constexpr const char* kContext = "explanation::block_diagram";

// Builds the values and sentences that explain one step of a successive-approximation conversion
// or one delta-sigma cycle, taken from a finished conversion trace. Each diagram function picks
// its record, fills the fields with ready-made messages and leaves empty the optional ones that
// the hiding withholds. The sentence functions then read those fields, and an empty one selects
// wording that keeps the answer back, so the sentences have to be made last. All their wording
// passes through one helper that ties it to a single translation context.
Message text(const char* source, std::vector<Message> arguments = {}) {
    return translatable(kContext, source, std::move(arguments));
}

// Gives five sentences in the order the signal travels, whatever is hidden: a withheld value
// changes a sentence's wording but never drops the sentence.
std::vector<Message> sar_sentences(const SarDiagram& d, const engine::SarStep& step) {
    std::vector<Message> sentences{
        text(KELVASTO_TRANSLATABLE("explanation::block_diagram",
                                   "入力：入力電圧 %1 がサンプル＆ホールドに入ります。"),
             {d.input}),
        text(KELVASTO_TRANSLATABLE("explanation::block_diagram",
                                   "サンプル＆ホールド：変換のあいだ入力を %1 に保ち、比較器へ送ります。"),
             {d.held})};
    const Message trial = d.trial_register;
    if (d.threshold) {
        // The last argument needs the code as a number, while the diagram holds it only as digits;
        // this is why the step is passed in as well.
        sentences.push_back(
            text(KELVASTO_TRANSLATABLE("explanation::block_diagram",
                                       "DAC：試行コード %1 をしきい値 %2 (%3) に変えて比較器へ送ります。"),
                 {trial, *d.threshold, code_over_full_scale(step.trial_code, d.bits)}));
    } else {
        sentences.push_back(
            text(KELVASTO_TRANSLATABLE("explanation::block_diagram",
                                       "DAC：試行コード %1 をしきい値に変えて比較器へ送ります。"
                                       "しきい値はあなたが求めてください。"),
                 {trial}));
    }
    // A decision implies a threshold and a register_after, both dereferenced below without a test.
    // sar_diagram keeps this rule by setting the decision only when nothing is hidden.
    if (d.decision) {
        sentences.push_back(text(KELVASTO_TRANSLATABLE("explanation::block_diagram",
                                                       "比較器：入力 %1 ≥ しきい値 %2 の判定は %3 です。"),
                                 {d.held, *d.threshold, bit_message(*d.decision)}));
        sentences.push_back(
            text(KELVASTO_TRANSLATABLE("explanation::block_diagram",
                                       "逐次比較レジスタと制御ロジック：ステップ %1 でビット %2 を試し"
                                       " (試行コード %3)、判定 %4 を書いて %5 になります。"),
                 {whole(d.step), whole(d.trial_bit), trial, bit_message(*d.decision), *d.register_after}));
    } else {
        sentences.push_back(text(KELVASTO_TRANSLATABLE("explanation::block_diagram",
                                                       "比較器：入力 %1 としきい値を比べます。"
                                                       "判定はあなたの答えのあとに表示します。"),
                                 {d.held}));
        sentences.push_back(
            text(KELVASTO_TRANSLATABLE("explanation::block_diagram",
                                       "逐次比較レジスタと制御ロジック：ステップ %1 でビット %2 を 1 "
                                       "にして試しています (試行コード %3)。"),
                 {whole(d.step), whole(d.trial_bit), trial}));
    }
    return sentences;
}

// Gives six sentences on either path. The bit stands for all three withheld values:
// integrator_after and next_feedback are set exactly when it is, so testing it alone guards the
// dereferences after the early return.
std::vector<Message> delta_sigma_sentences(const DeltaSigmaDiagram& d) {
    std::vector<Message> sentences{
        text(
            KELVASTO_TRANSLATABLE("explanation::block_diagram", "入力：入力電圧 %1 が差分ノードに入ります。"),
            {d.input}),
        text(KELVASTO_TRANSLATABLE("explanation::block_diagram",
                                   "差分ノード：入力 %1 から帰還 %2 を引いた %3 を積分器へ送ります。"),
             {d.input, d.feedback, d.difference})};
    if (!d.bit) {
        sentences.push_back(text(KELVASTO_TRANSLATABLE("explanation::block_diagram",
                                                       "積分器：前の値 %1 に %2 を足します。"
                                                       "更新後の値はあなたの答えのあとに表示します。"),
                                 {d.integrator_before, d.difference}));
        sentences.push_back(text(KELVASTO_TRANSLATABLE(
            "explanation::block_diagram", "比較器：積分器の値が 0 以上なら 1、負なら 0 を出します。")));
        sentences.push_back(
            text(KELVASTO_TRANSLATABLE("explanation::block_diagram",
                                       "出力ビット：サイクル %1 の出力ビットはあなたの答えのあとに"
                                       "表示します。"),
                 {whole(d.cycle)}));
        // The next feedback follows directly from the bit, so showing its value would give the
        // answer away; the sentence states the rule for both cases instead.
        sentences.push_back(
            text(KELVASTO_TRANSLATABLE("explanation::block_diagram",
                                       "1 ビット DAC：出力ビットを次のサイクルの帰還 (1 なら 1、0 "
                                       "なら 0) に変えて差分ノードへ戻します。")));
        return sentences;
    }
    sentences.push_back(
        text(KELVASTO_TRANSLATABLE("explanation::block_diagram",
                                   "積分器：前の値 %1 に %2 を足し、単精度に丸めて %3 になります。"),
             {d.integrator_before, d.difference, *d.integrator_after}));
    sentences.push_back(
        text(KELVASTO_TRANSLATABLE("explanation::block_diagram",
                                   "比較器：積分器の値 %1 が 0 以上なら 1、負なら 0 を出します。"
                                   "出すのは %2 です。"),
             {*d.integrator_after, bit_message(*d.bit)}));
    sentences.push_back(text(KELVASTO_TRANSLATABLE("explanation::block_diagram",
                                                   "出力ビット：サイクル %1 の出力ビットは %2 です。"),
                             {whole(d.cycle), bit_message(*d.bit)}));
    sentences.push_back(
        text(KELVASTO_TRANSLATABLE("explanation::block_diagram",
                                   "1 ビット DAC：出力ビット %1 を次のサイクルの帰還 %2 に変えて"
                                   "差分ノードへ戻します。"),
             {bit_message(*d.bit), *d.next_feedback}));
    return sentences;
}

}  // namespace

Message bit_message(bool bit) { return verbatim(bit ? "1" : "0"); }

SarDiagram sar_diagram(const engine::ConversionTrace& trace, int step_index, DiagramHiding hiding) {
    // The index counts from 0. A negative one becomes a huge unsigned value in the cast, so at()
    // throws for it just as for one past the end.
    const engine::SarStep& step = trace.steps.at(static_cast<std::size_t>(step_index));
    const int bits = trace.settings.bits;
    SarDiagram d;
    d.step = step.step;
    d.bits = bits;
    d.input = exact_number(exact_decimal(trace.input_voltage));
    d.held = d.input;
    d.trial_register = code_digits(step.trial_code, bits);
    d.trial_bit = step.cell;
    // The threshold is withheld at one level of hiding only, so a reader can be asked for the
    // decision with the threshold in view. With 8 bits and an input of 0.75, step 1 tries code 128
    // against 0.5; hiding just the decision still shows that 0.5.
    if (hiding != DiagramHiding::decision_and_threshold)
        d.threshold = exact_number(exact_decimal(step.threshold));
    // These two go together: the register after the step differs from the trial code exactly when
    // the trial bit is dropped, so either one reveals the other.
    if (hiding == DiagramHiding::none) {
        d.decision = step.kept;
        d.register_after = code_digits(step.code_after, bits);
    }
    d.sentences = sar_sentences(d, step);
    return d;
}

DeltaSigmaDiagram delta_sigma_diagram(const engine::ConversionTrace& trace, int cycle_index,
                                      DiagramHiding hiding) {
    const engine::Cycle& cycle = trace.cycles.at(static_cast<std::size_t>(cycle_index));
    DeltaSigmaDiagram d;
    d.cycle = cycle.number;
    d.input = exact_number(exact_decimal(trace.input_voltage));
    // The cycle holds its feedback as the term to be added, -1 or 0, whereas the sentences speak
    // of subtracting it. For an input of 0.25 and a stored feedback of -1, the difference below is
    // -0.75, which reads as 0.25 minus 1.
    d.feedback = subtracted_feedback(cycle.feedback);
    // Formed in double, as the modulator forms it before it adds it.
    d.difference = exact_number(exact_double(static_cast<double>(trace.input_voltage) + cycle.feedback));
    d.integrator_before = exact_number(exact_decimal(cycle.integrator_before));
    // Every level of hiding other than none acts alike here, as there is no separate threshold to
    // withhold. The integrator is hidden along with the bit because its sign decides the bit.
    if (hiding == DiagramHiding::none) {
        d.integrator_after = exact_number(exact_decimal(cycle.integrator_after));
        d.bit = cycle.bit;
        // Worked out from this cycle's bit, not read from the next record, so the last cycle of
        // the trace has a next feedback too.
        d.next_feedback = subtracted_feedback(cycle.bit ? -1 : 0);
    }
    d.sentences = delta_sigma_sentences(d);
    return d;
}

}  // namespace explain
