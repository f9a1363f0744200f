// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string_view>

#include "forms/number_text.h"

namespace forms {

// Why an input text was refused, for the windows' messages, in the language the
// application speaks: Japanese in the main window, whose mode installs no catalogue.
QString refusal_reason(NumberRefusal refusal);

// The windows' whole message for a refused text: 「TEXT」は使えません。, the text
// shortened and escaped as printable_excerpt gives it, and the reason on a line below.
QString refusal_message(std::string_view text, NumberRefusal refusal);

}  // namespace forms
