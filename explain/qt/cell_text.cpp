// SPDX-License-Identifier: GPL-3.0-or-later
#include "cell_text.h"

#include "explain/cell_digits.h"
#include "message_text.h"

namespace explain::qt {

namespace {

std::string every_digit(const explain::Message& verbatim) { return explain::shown_digits(verbatim, true); }

std::string short_form(const explain::Message& verbatim) { return explain::shown_digits(verbatim, false); }

}  // namespace

QString cell_text(const explain::Message& cell, CellDigits digits) {
    return message_text(cell, digits == CellDigits::shortened ? short_form : every_digit);
}

}  // namespace explain::qt
