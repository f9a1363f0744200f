// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui_language.h"

#include <algorithm>

namespace language {

// Settles a run's language by testing each source in turn against the spoken languages.
// chosen_language compares a requested or remembered code exactly as given, but first reduces UI
// tags with language_of_tag, so "en-GB" counts as "en" only when it comes as a UI language.
bool speaks(std::string_view language) {
    return std::find(spoken_languages().begin(), spoken_languages().end(), language) !=
           spoken_languages().end();
}

std::string language_of_tag(std::string_view tag) {
    const std::string_view first = tag.substr(0, tag.find_first_of("-_.@"));
    std::string language;
    // Only ASCII letters change, whatever the locale: 'J' - 'A' + 'a' is 'j'.
    for (char c : first) language += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (language == "c" || language == "posix") return {};
    return language;
}

std::string chosen_language(const LanguageSources& sources, std::string_view under_c_locale) {
    for (const auto& given : {sources.requested, sources.setting}) {
        if (given && speaks(*given)) return *given;
    }
    for (const auto& tag : sources.ui_languages) {
        std::string language = language_of_tag(tag);
        // A C locale ends the search, so in the list "C", "ja" the second is not reached.
        if (language.empty()) return std::string(under_c_locale);
        if (speaks(language)) return language;
    }
    if (sources.ui_languages.empty()) return std::string(under_c_locale);
    // Reached only when there were UI languages and none of them is spoken.
    return "en";
}

}  // namespace language
