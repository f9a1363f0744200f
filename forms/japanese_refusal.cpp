// SPDX-License-Identifier: GPL-3.0-or-later
#include "japanese_refusal.h"

#include "printable_text.h"

namespace forms {

// Words a refused input in Japanese, quoting an excerpt of the text above the reason chosen by the
// switch.
std::string japanese_reason(NumberRefusal refusal) {
    switch (refusal) {
        case NumberRefusal::blank: return "入力電圧が入力されていません。";
        case NumberRefusal::too_large: return "数値が大きすぎます（単精度の範囲を超えています）。";
        case NumberRefusal::malformed: return "文字コードが正しくありません（UTF-8 として読めません）。";
        case NumberRefusal::too_long: {
            std::string reason = "文字数が多すぎます（入力欄に入るのは ";
            reason += std::to_string(kLongestInputText);
            reason += " 文字までです）。";
            return reason;
        }
        // Leaves for the shared return below, which also catches values outside the enumerators.
        // With no default label, compilers can warn about an unhandled enumerator.
        case NumberRefusal::not_a_number: break;
    }
    return "数値ではありません。";
}

std::string japanese_refusal_message(std::string_view text, NumberRefusal refusal) {
    return "「" + printable_excerpt(text) + "」は使えません。\n" + japanese_reason(refusal);
}

}  // namespace forms
