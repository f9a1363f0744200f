// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "explain/message.h"

namespace explain {

// A message as the window shows it: its source through the installed translator
// (QCoreApplication::translate), then its arguments, each rendered so too, put in
// their places. With no translator it reads as explanation::plain_text.
QString message_text(const explanation::Message& message);
// The same with each verbatim text written as verbatim_of gives it.
QString message_text(const explanation::Message& message,
                     std::string (*verbatim_of)(const explanation::Message&));
QStringList message_texts(const std::vector<explanation::Message>& messages);

}  // namespace explain
