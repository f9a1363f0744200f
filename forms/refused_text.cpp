// SPDX-License-Identifier: GPL-3.0-or-later
#include "refused_text.h"

#include "language/said.h"
#include "printable_text.h"

namespace forms {

using language::said;

namespace {

// Composes a one-line refusal from the quoted input and a reason, both worded through said. The
// reason is looked up first and then passed as a finished string into the outer pattern. These
// texts belong to the context "terminal::refusals", separate from the windows' wording, and carry
// no closing full stop.
std::string reason(NumberRefusal refusal) {
    switch (refusal) {
        case NumberRefusal::blank:
            return said(KELVASTO_TRANSLATABLE("terminal::refusals", "入力電圧が入力されていません"));
        case NumberRefusal::too_large:
            return said(KELVASTO_TRANSLATABLE("terminal::refusals",
                                              "数値が大きすぎます (単精度の範囲を超えています)"));
        case NumberRefusal::malformed:
            return said(KELVASTO_TRANSLATABLE("terminal::refusals",
                                              "文字コードが正しくありません (UTF-8 として読めません)"));
        case NumberRefusal::too_long:
            return said(KELVASTO_TRANSLATABLE("terminal::refusals",
                                              "文字数が多すぎます (入力欄に入るのは %1 文字までです)"),
                        {std::to_string(kLongestInputText)});
        case NumberRefusal::not_a_number: break;
    }
    return said(KELVASTO_TRANSLATABLE("terminal::refusals", "数値ではありません"));
}

}  // namespace

// The excerpt fills %1 and the reason %2, so abc refused as not_a_number reads "abc": 数値ではありません
// when the run speaks Japanese.
std::string refused_text(std::string_view text, NumberRefusal refusal) {
    // One pass over both places, so that a % in the user's text is never read as one.
    return said(KELVASTO_TRANSLATABLE("terminal::refusals", "\"%1\": %2"),
                {printable_excerpt(text), reason(refusal)});
}

}  // namespace forms
