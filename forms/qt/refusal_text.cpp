// SPDX-License-Identifier: GPL-3.0-or-later
#include "refusal_text.h"

#include <QCoreApplication>

#include "forms/printable_text.h"

namespace forms {

namespace {

struct RefusalWords {
    Q_DECLARE_TR_FUNCTIONS(forms::refusal)
};

}  // namespace

QString refusal_reason(NumberRefusal refusal) {
    switch (refusal) {
        case NumberRefusal::blank: return RefusalWords::tr("入力電圧が入力されていません。");
        case NumberRefusal::too_large:
            return RefusalWords::tr("数値が大きすぎます（単精度の範囲を超えています）。");
        case NumberRefusal::malformed:
            return RefusalWords::tr("文字コードが正しくありません（UTF-8 として読めません）。");
        case NumberRefusal::too_long:
            return RefusalWords::tr("文字数が多すぎます（入力欄に入るのは %1 文字までです）。")
                .arg(kLongestInputText);
        case NumberRefusal::not_a_number: break;
    }
    return RefusalWords::tr("数値ではありません。");
}

QString refusal_message(std::string_view text, NumberRefusal refusal) {
    // One pass over both places, so that a % in the user's text is never read as one.
    return RefusalWords::tr("「%1」は使えません。\n%2")
        .arg(QString::fromStdString(printable_excerpt(text)), refusal_reason(refusal));
}

}  // namespace forms
