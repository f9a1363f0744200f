// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace forms {

// Writes a finished picture or document to a file without ever leaving a
// half-written one: a regular file (or a new one) is written to a temporary file
// in the same folder, every write and the close checked, and renamed into place;
// on failure the temporary file is removed and any old file stays as it was. A
// FIFO, a socket or a device is refused at once, /dev/null aside, which is written
// in place, since a rename would replace the device node itself.
// Returns the reason when the file could not be written, in the system's words
// (forms/system_reason.h) in the language of the sentence it goes into: a line on
// the terminal speaks the terminal's (language::told_language()), a window's
// message the windows' (language::spoken_language()), so that no sentence mixes
// two languages.
std::optional<QString> save_file(const QString& path, const QByteArray& bytes, std::string_view language);

// The one stderr line for a failed save, in the terminal's language (language/said.h):
// "kelvasto: could not write PATH: REASON", the path escaped and cut as
// printable_name shows it.
std::string could_not_write_line(const QString& path, const QString& reason);

}  // namespace forms
