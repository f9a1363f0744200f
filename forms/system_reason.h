// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace forms {

// The system's own words for an error number (strerror), in the language the lines
// on the terminal speak (said.h), so that a line never mixes two languages: English
// from the C locale, Japanese from a Japanese locale when the system has one. A
// language the system has no messages for gives its English.
std::string system_reason(int error);

// The same in the given language ("ja", "en", ...), for a message that a window shows
// in its own language.
std::string system_reason(int error, std::string_view language);

}  // namespace forms
