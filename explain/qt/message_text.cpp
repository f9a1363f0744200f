// SPDX-License-Identifier: GPL-3.0-or-later
#include "message_text.h"

#include <QCoreApplication>

namespace explain {

namespace {

std::string translated_pattern(const explanation::Message& marked) {
    return QCoreApplication::translate(marked.context, marked.source).toStdString();
}

}  // namespace

QString message_text(const explanation::Message& message) {
    return QString::fromStdString(explanation::rendered(message, translated_pattern));
}

QString message_text(const explanation::Message& message,
                     std::string (*verbatim_of)(const explanation::Message&)) {
    return QString::fromStdString(explanation::rendered(message, translated_pattern, verbatim_of));
}

QStringList message_texts(const std::vector<explanation::Message>& messages) {
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(messages.size()));
    for (const explanation::Message& message : messages) texts.append(message_text(message));
    return texts;
}

}  // namespace explain
