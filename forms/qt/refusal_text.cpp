// SPDX-License-Identifier: GPL-3.0-or-later
#include "refusal_text.h"

#include <QCoreApplication>

#include "forms/refusal_words.h"

namespace forms {

namespace {

QString translated(const RefusalWords& words) {
    return QCoreApplication::translate(words.context, words.source);
}

}  // namespace

QString refusal_reason(NumberRefusal refusal) {
    const RefusalWords words = refusal_reason_words(refusal);
    const QString reason = translated(words);
    return words.argument.empty() ? reason : reason.arg(QString::fromStdString(words.argument));
}

QString refusal_message(std::string_view text, NumberRefusal refusal) {
    const RefusalWords words = refusal_message_words(text);
    // One pass over both places, so that a % in the user's text is never read as one.
    return translated(words).arg(QString::fromStdString(words.argument), refusal_reason(refusal));
}

}  // namespace forms
