// SPDX-License-Identifier: GPL-3.0-or-later
#include "cell_text.h"

#include "explain/cell_digits.h"
#include "message_text.h"

namespace explain::qt {

namespace {

// Writes a table cell by passing message_text the formatter that matches the requested CellDigits
// form.
std::string every_digit(const explain::Message& verbatim) { return explain::shown_digits(verbatim, true); }

std::string short_form(const explain::Message& verbatim) { return explain::shown_digits(verbatim, false); }

std::string reading_form(const explain::Message& verbatim) {
    // A message without a reading of its own falls back to the shortened digits instead of showing
    // empty text.
    return verbatim.reading.empty() ? short_form(verbatim) : verbatim.reading;
}

}  // namespace

QString cell_text(const explain::Message& cell, CellDigits digits) {
    switch (digits) {
        case CellDigits::shortened: return message_text(cell, short_form);
        case CellDigits::all: return message_text(cell, every_digit);
        case CellDigits::reading: return message_text(cell, reading_form);
    }
    // Reached only when digits holds none of the enumerators.
    return message_text(cell);
}

}  // namespace explain::qt
