// SPDX-License-Identifier: GPL-3.0-or-later
#include "refusal_text.h"

#include <QCoreApplication>

#include "forms/printable_text.h"

namespace forms {

// Words the message for a refused input: refusal_reason picks the sentence for the cause, and
// refusal_message puts it below the quoted excerpt. Texts are translated at each call, so they
// follow the translators installed at that moment.
QString refusal_reason(NumberRefusal refusal) {
    switch (refusal) {
        case NumberRefusal::blank:
            return QCoreApplication::translate("forms::refusal", "入力電圧が入力されていません。");
        case NumberRefusal::too_large:
            return QCoreApplication::translate("forms::refusal",
                                               "数値が大きすぎます（単精度の範囲を超えています）。");
        case NumberRefusal::malformed:
            return QCoreApplication::translate("forms::refusal",
                                               "文字コードが正しくありません（UTF-8 として読めません）。");
        case NumberRefusal::too_long:
            return QCoreApplication::translate("forms::refusal",
                                               "文字数が多すぎます（入力欄に入るのは %1 文字までです）。")
                .arg(kLongestInputText);
        // Leaves the switch for the general sentence below, which also serves a value without a
        // case. With no default label, a compiler can still warn when a new enumerator is not
        // handled here.
        case NumberRefusal::not_a_number: break;
    }
    return QCoreApplication::translate("forms::refusal", "数値ではありません。");
}

QString refusal_message(std::string_view text, NumberRefusal refusal) {
    // One pass over both places, so that a % in the user's text is never read as one.
    return QCoreApplication::translate("forms::refusal", "「%1」は使えません。\n%2")
        .arg(QString::fromStdString(printable_excerpt(text)), refusal_reason(refusal));
}

}  // namespace forms
