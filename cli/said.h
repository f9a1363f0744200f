// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "language/said.h"

namespace cli {

// The command line's messages and help are the terminal's lines of language/said.h:
// the desktop half writes its own in the language chosen here.
inline void speak(std::string_view language) { language::tell_in(language); }
inline std::string_view spoken() { return language::told_language(); }
using language::said;

}  // namespace cli
