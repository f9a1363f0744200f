// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "number_text.h"

namespace forms {

// Why an input text was refused, in Japanese, for the windows' messages.
std::string japanese_reason(NumberRefusal refusal);

// The windows' whole message for a refused text: 「TEXT」は使えません。, the text
// shortened and escaped as printable_excerpt gives it, and the reason on a line below.
std::string japanese_refusal_message(std::string_view text, NumberRefusal refusal);

}  // namespace forms
