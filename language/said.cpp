// SPDX-License-Identifier: GPL-3.0-or-later
#include "said.h"

#include <algorithm>

#include "said_table.h"

namespace language {

namespace {

// Finds a terminal line in the run's language and fills in its arguments. tell_in sets one
// process-wide string that told_language and each lookup read, so the language has to be set
// before the first line is said. said takes its pattern from pattern_of, which falls back to the
// source text, and builds a new string from it.
std::string& chosen() {
    static std::string language = "en";
    return language;
}

std::string_view pattern_of(std::string_view source) {
    for (const SaidCatalogue& catalogue : said_catalogues()) {
        if (catalogue.language != chosen()) continue;
        // The search relies on the entries being sorted by source. lower_bound stops at the first
        // source not less than the wanted one, so equality still has to be checked.
        const auto found =
            std::lower_bound(catalogue.entries.begin(), catalogue.entries.end(), source,
                             [](const SaidEntry& entry, std::string_view s) { return entry.source < s; });
        if (found != catalogue.entries.end() && found->source == source) return found->text;
    }
    return source;
}

}  // namespace

void tell_in(std::string_view language) { chosen() = language; }

// The view points into the stored string, so a later tell_in can invalidate it.
std::string_view told_language() { return chosen(); }

std::string said(std::string_view source, std::initializer_list<std::string_view> arguments) {
    const std::string_view pattern = pattern_of(source);
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const auto place = static_cast<std::size_t>(next - '1');
        // A place beyond the arguments is copied as it stands: with one argument, "%2" stays "%2".
        if (pattern[i] == '%' && next >= '1' && next <= '9' && place < arguments.size()) {
            text += arguments.begin()[place];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

}  // namespace language
