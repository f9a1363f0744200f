// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>

#include "explain/message.h"

namespace explain::qt {

// How a table cell is written on the screen. The cell's text itself (message_text)
// is what every copy, CSV and document holds; only the view writes it so.
enum class CellDigits {
    shortened,  // exact decimals cut by the lesson's rule (explain::short_digits)
    all,        // every digit
    reading,    // numbers as a student reads them (授業用表示): Message::reading where there is one
};

// The cell as the table shows it: in every form a code of more than eight digits
// is grouped by four from its last digit ("01 0011 0011"), and every other
// verbatim text stands as it is.
QString cell_text(const explain::Message& cell, CellDigits digits);

}  // namespace explain::qt
