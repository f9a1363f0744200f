// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "message.h"

namespace explain {

// A verbatim text as a table shows it on the screen: a code of more than eight
// digits grouped by four from its last digit ("01 0011 0011"), an exact decimal
// cut by short_digits unless every digit is asked for, anything else as it stands.
// The cell's text itself (rendered) is what every copy, CSV and document holds.
std::string shown_digits(const Message& verbatim, bool every_digit);

// A binary code grouped by four digits when it has more than eight; the groups are
// counted from the least significant digit, as nibbles are.
std::string grouped_code(const std::string& code);

}  // namespace explain
