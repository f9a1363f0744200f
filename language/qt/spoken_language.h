// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>
#include <string>

namespace language {

// The language chosen in 解説's settings, if the user chose one; saving nothing
// follows the desktop's languages again. Saving returns whether the choice is kept:
// false where the settings cannot be written.
std::optional<std::string> saved_language();
bool save_language(const std::optional<std::string>& language);

// The language of this run of 解説, the lesson, 信号 or a document: --lang if
// given, else the saved choice, else the first of the user's UI languages that
// Kelvasto speaks (Japanese under the C locale, English for any other desktop).
std::string language_of_run(const std::optional<std::string>& requested);

// The first of the user's UI languages that Kelvasto speaks, whatever was chosen.
std::string desktop_language();

// Makes the application speak the language: Qt's own dialogs take Qt's
// translation and every text of Kelvasto's windows and documents takes the
// catalogue, found beside the program; one proportional Japanese font whose digits
// and Latin letters match its kana serves every language. May be called again to
// change the language; texts already shown keep theirs. Returns whether Qt's and
// Kelvasto's catalogues for the language were both found (Japanese needs none of
// Kelvasto's own, English none of Qt's). A catalogue is used only if it is sound
// as a whole (catalogue_check.h). When Kelvasto's is missing or damaged, one line
// on stderr names it and the application speaks Japanese instead; a damaged one of
// Qt's is named too, and Qt's dialogs keep their English.
bool speak(const std::string& language);

// The same, with Kelvasto's catalogue taken from the given folder.
bool speak(const std::string& language, const QString& catalogue_folder);

// The language the application speaks now, "ja" before speak is called.
std::string spoken_language();

}  // namespace language
