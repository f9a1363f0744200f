// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "explain/message.h"

namespace explain::qt {

// A message as the window shows it: its source through the installed translator
// (QCoreApplication::translate), then its arguments, each rendered so too, put in
// their places. With no translator it reads as explain::plain_text.
QString message_text(const explain::Message& message);
// The same with each verbatim text written as verbatim_of gives it.
QString message_text(const explain::Message& message, std::string (*verbatim_of)(const explain::Message&));
QStringList message_texts(const std::vector<explain::Message>& messages);

}  // namespace explain::qt
