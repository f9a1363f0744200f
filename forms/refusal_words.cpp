// SPDX-License-Identifier: GPL-3.0-or-later
#include "refusal_words.h"

#include "language/translatable.h"
#include "printable_text.h"

namespace forms {

namespace {

// Pairs each refusal with an untranslated source text and the argument for its %1, leaving
// translation and substitution to the caller. This context must stay equal to the literal in each
// KELVASTO_TRANSLATABLE, or a lookup would miss the marked text.
constexpr const char* kContext = "forms::refusal";

}  // namespace

RefusalWords refusal_reason_words(NumberRefusal refusal) {
    switch (refusal) {
        case NumberRefusal::blank:
            return {kContext, KELVASTO_TRANSLATABLE("forms::refusal", "入力電圧が入力されていません。"), {}};
        case NumberRefusal::too_large:
            return {
                kContext,
                KELVASTO_TRANSLATABLE("forms::refusal", "数値が大きすぎます（単精度の範囲を超えています）。"),
                {}};
        case NumberRefusal::malformed:
            return {kContext,
                    KELVASTO_TRANSLATABLE("forms::refusal",
                                          "文字コードが正しくありません（UTF-8 として読めません）。"),
                    {}};
        case NumberRefusal::too_long:
            return {kContext,
                    KELVASTO_TRANSLATABLE("forms::refusal",
                                          "文字数が多すぎます（入力欄に入るのは %1 文字までです）。"),
                    std::to_string(kLongestInputText)};
        // Leaves the switch for the final return, which also serves any value without a case.
        case NumberRefusal::not_a_number: break;
    }
    return {kContext, KELVASTO_TRANSLATABLE("forms::refusal", "数値ではありません。"), {}};
}

// Only %1 has its argument here; the caller fills %2, for which refusal_reason_words supplies the
// words.
RefusalWords refusal_message_words(std::string_view text) {
    return {kContext, KELVASTO_TRANSLATABLE("forms::refusal", "「%1」は使えません。\n%2"),
            printable_excerpt(text)};
}

}  // namespace forms
