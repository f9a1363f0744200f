// SPDX-License-Identifier: GPL-3.0-or-later
#include "document_parts.h"

#include "forms/utf8.h"

namespace handout {

namespace {

// Each KELVASTO_TRANSLATABLE below repeats this context as a literal, so a change here has to be
// made there too.
constexpr const char* kContext = "handout::heading";
// Counted as the input box counts, in UTF-16 code units.
constexpr std::size_t kLongestQuotedText = 40;

// Walks whole code points and cuts before the first that would pass the limit, so neither a UTF-8
// sequence nor a surrogate pair is split.
std::string quoted(const std::string& text) {
    std::size_t units = 0, pos = 0;
    while (pos < text.size()) {
        std::size_t next = pos;
        const std::int32_t code_point = forms::next_code_point(text, next);
        // A code point above U+FFFF counts as two units: after 39 units it would make 41, so the
        // cut comes at 39.
        const std::size_t width = code_point > 0xFFFF ? 2 : 1;
        // A text of exactly 40 units comes back whole; the ellipsis is added on top of the units
        // kept.
        if (units + width > kLongestQuotedText) return text.substr(0, pos) + "…";
        units += width;
        pos = next;
    }
    return text;
}

}  // namespace

// The three messages fill Heading by position, and as all are of one type, a swapped order would
// still compile.
Heading input_heading(const explain::Message& document_name, const ConvertedInput& input) {
    const engine::ConversionTrace& trace = input.trace;
    return {
        explain::translatable(kContext, KELVASTO_TRANSLATABLE("handout::heading", "%1　入力電圧 %2"),
                              {document_name, explain::verbatim(quoted(input.text))}),
        explain::translatable(
            kContext, KELVASTO_TRANSLATABLE("handout::heading", "逐次比較型 %1 ビット・ΔΣ型 %2 サイクル"),
            {explain::whole(trace.settings.bits), explain::whole(trace.settings.cycles)}),
        stream_start_text(input.start),
    };
}

// Cut by the same rule as the heading, so both name an input alike.
explain::Message input_footer(const ConvertedInput& input) {
    return explain::translatable(kContext, KELVASTO_TRANSLATABLE("handout::heading", "入力 %1"),
                                 {explain::verbatim(quoted(input.text))});
}

explain::Message input_footer(const explain::Message& kind, const ConvertedInput& input) {
    return explain::translatable(kContext, KELVASTO_TRANSLATABLE("handout::heading", "%1　入力 %2"),
                                 {kind, explain::verbatim(quoted(input.text))});
}

// Any start other than reset gets the second sentence, so a further StreamStart value would need a
// branch of its own.
explain::Message stream_start_text(StreamStart start) {
    return start == StreamStart::reset
               ? explain::translatable(
                     kContext, KELVASTO_TRANSLATABLE(
                                   "handout::heading",
                                   "ΔΣ型はリセットから始めます (積分器の値 0、サイクル 1 の帰還 0)。"))
               : explain::translatable(
                     kContext,
                     KELVASTO_TRANSLATABLE("handout::heading",
                                           "ΔΣ型はメインウィンドウと同じく、逐次比較のコードの最下位ビットを"
                                           "サイクル 1 の帰還として始めます。"));
}

}  // namespace handout
