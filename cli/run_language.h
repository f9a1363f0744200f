// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace cli {

// The user's UI languages, most wanted first, read from the environment as the
// toolkit reads them: LANGUAGE's colon-separated list if it names any, else the
// first of LC_ALL, LC_MESSAGES and LANG that is set and not empty.
std::vector<std::string> environment_ui_languages(const char* (*variable)(const char* name));

// The language --lang asks for ("--lang en" or "--lang=en"), found before the
// command line is read, so that even a wrong command line is told in it.
std::optional<std::string> requested_language(const std::vector<std::string>& arguments);

// The command line's language: --lang, else the first UI language Kelvasto speaks;
// English under the C locale and for any language Kelvasto does not speak.
std::string language_of_run(const std::vector<std::string>& arguments,
                            const std::vector<std::string>& ui_languages);

}  // namespace cli
