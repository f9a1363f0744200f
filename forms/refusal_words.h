// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "number_text.h"

namespace forms {

// The windows' words for a refused text, marked for translation in the context
// "forms::refusal" and not yet translated: the desktop translates them with the
// toolkit, the browser edition with its own table of the same catalogues.
struct RefusalWords {
    const char* context;
    const char* source;
    std::string argument;  // for %1, if the source has a place
};

// Why the text was refused: 数値ではありません。 and the like.
RefusalWords refusal_reason_words(NumberRefusal refusal);

// The whole message: 「%1」は使えません。, then the reason (%2) on a line below;
// %1 is the text shortened and escaped as printable_excerpt gives it.
RefusalWords refusal_message_words(std::string_view text);

}  // namespace forms
