// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_language.h"

#include <algorithm>
#include <string_view>

#include "language/ui_language.h"

namespace cli {

// Settles which language the command line speaks, from its arguments and the environment.
// requested_language scans the arguments, environment_ui_languages turns variables into an ordered
// list, and language_of_run hands both to language::chosen_language, the option first. The
// environment is read through the function passed in, which may return null for an unset variable.
std::vector<std::string> environment_ui_languages(const char* (*variable)(const char* name)) {
    const auto value = [variable](const char* name) {
        const char* text = variable(name);
        return std::string_view(text == nullptr ? "" : text);
    };
    std::vector<std::string> languages;
    if (const std::string_view list = value("LANGUAGE"); !list.empty()) {
        // An empty piece is skipped: "fi::en" gives fi and en. The last piece ends at list.size(),
        // so start passes it and the loop ends.
        for (std::size_t start = 0; start <= list.size();) {
            const std::size_t end = std::min(list.find(':', start), list.size());
            if (end > start) languages.emplace_back(list.substr(start, end - start));
            start = end + 1;
        }
        if (!languages.empty()) return languages;
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (!value(name).empty()) return {std::string(value(name))};
    }
    return languages;
}

std::optional<std::string> requested_language(const std::vector<std::string>& arguments) {
    constexpr std::string_view kOption = "--lang";
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == kOption && i + 1 < arguments.size()) return arguments[i + 1];
        // Needs the '=' right after the option, so "--language" does not match; "--lang=" gives an
        // empty string, not nullopt.
        if (argument.starts_with(kOption) && argument.size() > kOption.size() &&
            argument[kOption.size()] == '=')
            return std::string(argument.substr(kOption.size() + 1));
    }
    return std::nullopt;
}

std::string language_of_run(const std::vector<std::string>& arguments,
                            const std::vector<std::string>& ui_languages) {
    return language::chosen_language({requested_language(arguments), std::nullopt, ui_languages}, "en");
}

}  // namespace cli
