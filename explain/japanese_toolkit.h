// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace explain {

// Makes the running application speak Japanese throughout 解説 and the lesson:
// Qt's own dialogs (questions, file dialogs) take Qt's Japanese translation, and
// the text takes one proportional Japanese font whose Latin letters and digits
// match its kana, so that a digit inside a Japanese sentence is the sentence's own
// rather than a narrower fallback. Called once after the application starts; the
// main window never calls it. Returns whether Qt's translation was found.
bool speak_japanese();

}  // namespace explain
