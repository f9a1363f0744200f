// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <memory>

namespace forms {

// Creates the application object for the form run time and sets up the Japanese
// fonts. Offscreen, no display is needed. If the platform cannot be opened, prints
// one line on stderr naming the cause (a platform that does not exist, no display)
// and ends the process with status 1, instead of Qt's abort. An unusable
// QT_SCALE_FACTOR and a missing Japanese font are each named in one line, and the
// program goes on.
//
// A document is worth nothing without its digits and Latin letters: when no font
// can draw them, a document's application names that in one line and ends the
// process with status 1 before anything is made.
enum class TextUse { screen, document };
std::unique_ptr<QApplication> open_application(int& argc, char** argv, bool offscreen,
                                               TextUse use = TextUse::screen);

// Whether any installed font draws Latin letters and digits. Needs the application.
bool latin_text_drawable();

}  // namespace forms
