/*
 * Turns a conversion trace into three translatable result lines: the final code, the start of the
 * bit stream, and the step sizes the two converter types reach. Each function only reads the trace
 * and passes its figures as arguments for the numbered places in the text.
 */
#include "result_lines.h"

#include <algorithm>

#include "decimal_text.h"
#include "engine/binary_code.h"
#include "explanation_tables.h"

namespace explanation {

namespace {

// A stream longer than this is shown by its start; the table has every bit.
constexpr int kStreamShown = 64;

}  // namespace

Message final_code_line(const engine::ConversionTrace& trace) {
    const int bits = trace.settings.bits;
    return translatable("explanation::results",
                        KELVASTO_TRANSLATABLE("explanation::results", "最終コード (A-D変換値): %1 = %2 = %3"),
                        {code_digits(trace.final_code, bits), code_over_full_scale(trace.final_code, bits),
                         exact_number(exact_fraction(trace.final_code, bits))});
}

Message bit_stream_line(const engine::ConversionTrace& trace) {
    std::string stream;
    // The smaller count keeps the loop inside a trace of fewer than 64 cycles.
    const int shown = std::min(kStreamShown, static_cast<int>(trace.cycles.size()));
    for (int i = 0; i < shown; ++i)
        stream += engine::bit_digit(trace.cycles[static_cast<std::size_t>(i)].bit);
    // Exactly 64 cycles get no ellipsis; 65 do.
    if (shown < static_cast<int>(trace.cycles.size())) stream += "…";
    // The count of ones is set against all cycles, not just those shown.
    return translatable("explanation::results",
                        KELVASTO_TRANSLATABLE("explanation::results", "ビットストリーム: %1 (1 の数 %2)"),
                        {verbatim(stream), ratio(trace.ones, static_cast<long long>(trace.cycles.size()))});
}

Message comparison_line(const engine::ConversionTrace& trace) {
    const int bits = trace.settings.bits;
    // With 4 bits the second argument is 1 << 4 = 16, a step of 1/16. %3 appears twice but takes
    // one argument.
    return translatable(
        "explanation::results",
        KELVASTO_TRANSLATABLE("explanation::results",
                              "逐次比較型は %1 ステップで 1/%2 の刻みまで、ΔΣ型は %3 サイクルで 1/%3 "
                              "の刻みまで入力に近づきます。"),
        {whole(bits), whole(1LL << bits), whole(static_cast<long long>(trace.cycles.size()))});
}

}  // namespace explanation
