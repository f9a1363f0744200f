// SPDX-License-Identifier: GPL-3.0-or-later
#include "section_texts.h"

#include "explanation_tables.h"

namespace explain {

namespace {

// The context of every text below, written out in each KELVASTO_TRANSLATABLE
// too, where lupdate reads it.
constexpr const char* kContext = "explanation::sections";

// Pass a KELVASTO_TRANSLATABLE literal as the source; a plain string would never be collected by
// lupdate. Arguments fill %1, %2 and so on in order.
Message text(const char* source, std::vector<Message> arguments = {}) {
    return translatable(kContext, source, std::move(arguments));
}

}  // namespace

// Like the three introductions after it, this quotes nothing from a conversion and so needs no
// trace. Its claim about rounding relies on the trace holding the input in single precision.
Message input_introduction() {
    return text(KELVASTO_TRANSLATABLE(
        "explanation::sections",
        "A-D変換器は、入力電圧 (フルスケール 1) をディジタルのコードに変えます。入れた数は、まず計算機の"
        "単精度の浮動小数点数に丸められます。以下の計算はすべてこの丸めた値で行います。"));
}

// The text gives ties to 1: an input of 0.5 meets the first threshold, 0.5, and sets the top bit.
Message sar_introduction() {
    return text(KELVASTO_TRANSLATABLE(
        "explanation::sections",
        "逐次比較型は、上の桁から 1 ビットずつコードを決めます。各ステップでそのビットを 1 にした試行コードを"
        "D-A変換してしきい値を作り、入力 ≥ しきい値 なら 1 に、そうでなければ 0 に確定します。N ステップで "
        "N ビットのコードが決まります。"));
}

// By this rule, starting from integrator 0 and feedback 0, input 0.3 gives integrator values 0.3,
// −0.4, −0.1 and 0.2, so the bits are 1, 0, 0, 1.
Message delta_sigma_introduction() {
    return text(KELVASTO_TRANSLATABLE(
        "explanation::sections",
        "ΔΣ型は、サイクルごとに、入力から帰還 (前の出力ビットが 1 なら 1、0 なら 0) を引いた値を積分器に"
        "足していきます。積分器の値が 0 以上なら出力ビットは 1 です。出力の 1 の割合 (1 の数÷サイクル数) が"
        "入力電圧の推定値になります。"));
}

Message comparison_introduction() {
    return text(KELVASTO_TRANSLATABLE("explanation::sections",
                                      "2 つの方式の推定値を並べ、入力との差 (誤差) "
                                      "を比べます。逐次比較型の誤差は量子化誤差、ΔΣ型の誤差は"
                                      "ビットの平均の誤差です。逐次比較型はステップを 1 つ増やすと刻みが"
                                      "半分になり、ΔΣ型はサイクルを増やすほど刻みが細かくなります。"));
}

// The trace must have at least one step, since back() on an empty vector is undefined. For 0.3 at
// 8 bits the last trial is 01001101 (77/256, above the input), so the final code is 01001100; had
// the last bit stayed 1, the two would be equal.
Message last_step_note(const engine::ConversionTrace& trace) {
    const engine::SarStep& last = trace.steps.back();
    const int bits = trace.settings.bits;
    return text(
        KELVASTO_TRANSLATABLE("explanation::sections",
                              "メインウィンドウの最後の「Step」の行は、最後の判定の前の試行コード %1 です。"
                              "最終コードは最後の判定のあとの %2 なので、最後のビットが 0 に確定したときは"
                              "両者が違って見えます。"),
        {code_digits(last.trial_code, bits), code_digits(trace.final_code, bits)});
}

// The sentence calls %2 the lowest bit of %1, but the value is read from the trace, not derived
// here, so first_feedback must match final_code: 0 for 01001100.
Message first_feedback_note(const engine::ConversionTrace& trace) {
    return text(
        KELVASTO_TRANSLATABLE("explanation::sections",
                              "サイクル 1 の帰還は、逐次比較のコード %1 の最下位ビット %2 がレジスタに"
                              "残ったものです。実際の変調器はリセット (帰還 0) から始まります。「リセット"
                              "からのストリームも表示」で両方を比べられます。"),
        {code_digits(trace.final_code, trace.settings.bits), whole(trace.first_feedback)});
}

}  // namespace explain
