// SPDX-License-Identifier: GPL-3.0-or-later
#include "document_parts.h"

#include "explain/decimal_text.h"
#include "forms/utf8.h"

namespace handout {

namespace {

constexpr const char* kContext = "handout::heading";
// Counted as the input box counts, in UTF-16 code units.
constexpr std::size_t kLongestQuotedText = 40;

std::string quoted(const std::string& text) {
    std::size_t units = 0, pos = 0;
    while (pos < text.size()) {
        std::size_t next = pos;
        const std::int32_t code_point = forms::next_code_point(text, next);
        const std::size_t width = code_point > 0xFFFF ? 2 : 1;
        if (units + width > kLongestQuotedText) return text.substr(0, pos) + "…";
        units += width;
        pos = next;
    }
    return text;
}

}  // namespace

Heading input_heading(const explain::Message& document_name, const ConvertedInput& input) {
    const engine::ConversionTrace& trace = input.trace;
    return {
        explain::translatable(kContext, KELVASTO_TRANSLATABLE("handout::heading", "%1　入力電圧 %2"),
                              {document_name, explain::verbatim(quoted(input.text))}),
        // The exact value has a line of its own, never wrapped: the smallest values
        // have 149 decimals.
        explain::translatable(kContext, KELVASTO_TRANSLATABLE("handout::heading", "単精度の値 %1"),
                              {explain::verbatim(explain::exact_decimal(trace.input_voltage))}),
        explain::translatable(
            kContext, KELVASTO_TRANSLATABLE("handout::heading", "ビット列 %1　%2 ビット・%3 サイクル"),
            {explain::verbatim(explain::bit_pattern(trace.input_voltage)),
             explain::whole(trace.settings.bits), explain::whole(trace.settings.cycles)}),
    };
}

}  // namespace handout
