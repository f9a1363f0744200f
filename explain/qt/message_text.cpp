// SPDX-License-Identifier: GPL-3.0-or-later
#include "message_text.h"

#include <QCoreApplication>

namespace explain::qt {

namespace {

// Serves as the callback that explain::rendered applies to a message. Context and source together
// form the lookup key, and translate() hands the source back when no translation is found, so an
// untranslated message still reads.
std::string translated_pattern(const explain::Message& marked) {
    return QCoreApplication::translate(marked.context, marked.source).toStdString();
}

}  // namespace

QString message_text(const explain::Message& message) {
    return QString::fromStdString(explain::rendered(message, translated_pattern));
}

QString message_text(const explain::Message& message, std::string (*verbatim_of)(const explain::Message&)) {
    return QString::fromStdString(explain::rendered(message, translated_pattern, verbatim_of));
}

QStringList message_texts(const std::vector<explain::Message>& messages) {
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(messages.size()));
    // Each message goes through the one-argument overload, so order and count stay as given.
    for (const explain::Message& message : messages) texts.append(message_text(message));
    return texts;
}

}  // namespace explain::qt
