// SPDX-License-Identifier: GPL-3.0-or-later
#include "result_lines.h"

#include <algorithm>

#include "decimal_text.h"
#include "engine/binary_code.h"
#include "explanation_tables.h"

namespace explain {

namespace {

// A stream longer than this is shown by its start; the table has every bit.
constexpr int kStreamShown = 64;

// Exactly 64 digits are shown whole; 65 become the first 64 and the ellipsis. Cutting by bytes is
// sound because the stream is plain digits.
Message shown_stream(const std::string& stream) {
    if (static_cast<int>(stream.size()) <= kStreamShown) return verbatim(stream);
    return verbatim(stream.substr(0, kStreamShown) + "…");
}

}  // namespace

// The same code in three forms: binary digits, a fraction of full scale and the exact decimal
// value.
Message final_code_line(const engine::ConversionTrace& trace) {
    const int bits = trace.settings.bits;
    return translatable("explanation::results",
                        KELVASTO_TRANSLATABLE("explanation::results", "最終コード (A-D変換値)：%1 = %2 = %3"),
                        {code_digits(trace.final_code, bits), code_over_full_scale(trace.final_code, bits),
                         exact_number(exact_fraction(trace.final_code, bits))});
}

// The whole stream is built even when only its start is shown, because its length is the
// denominator of the ratio of ones. Each cycle must therefore add exactly one character.
Message bit_stream_line(const engine::ConversionTrace& trace) {
    std::string stream;
    for (const engine::Cycle& cycle : trace.cycles) stream += engine::bit_digit(cycle.bit);
    return translatable("explanation::results",
                        KELVASTO_TRANSLATABLE("explanation::results", "ビットストリーム：%1 (1 の数 %2)"),
                        {shown_stream(stream), ratio(trace.ones, static_cast<long long>(stream.size()))});
}

// Runs the modulator afresh on the trace's input and cycle count, with 0 as the first feedback.
// The ones are counted in the callback, since trace.ones belongs to the stream that began with the
// trace's own feedback.
Message reset_stream_line(const engine::ConversionTrace& trace) {
    std::string stream;
    int ones = 0;
    // A local copy gives the call a one-element input range that outlives the run.
    const float input = trace.input_voltage;
    engine::run_modulator(1, {&input, 1}, trace.settings.cycles, 0, [&](const engine::ModulatorCycle& cycle) {
        stream += engine::bit_digit(cycle.bit);
        ones += cycle.bit ? 1 : 0;
    });
    return translatable(
        "explanation::results",
        KELVASTO_TRANSLATABLE("explanation::results",
                              "リセット (最初の帰還 0) から始めた場合のビットストリーム：%1 (1 の数 %2)"),
        {shown_stream(stream), ratio(ones, static_cast<long long>(stream.size()))});
}

// With 8 bits and 64 cycles it states 1/256 after 8 steps and 1/64 after 64 cycles. %3 stands for
// both the cycle count and the denominator.
Message comparison_line(const engine::ConversionTrace& trace) {
    const int bits = trace.settings.bits;
    return translatable(
        "explanation::results",
        KELVASTO_TRANSLATABLE("explanation::results",
                              "逐次比較型は %1 ステップで 1/%2 の刻みまで、ΔΣ型は %3 サイクルで 1/%3 "
                              "の刻みまで入力に近づきます。"),
        {whole(bits), whole(1LL << bits), whole(static_cast<long long>(trace.cycles.size()))});
}

}  // namespace explain
