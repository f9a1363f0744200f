// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace language {

// The languages Kelvasto speaks, as two-letter codes: Japanese, its own, first,
// then one for each catalogue of translations the build holds.
std::span<const std::string_view> spoken_languages();
bool speaks(std::string_view language);

// The language of one of the user's UI languages as the environment or Qt spells
// it ("ja_JP.UTF-8", "en-GB", "de"): its first subtag in lower case. Empty for the
// C locale ("C", "POSIX", "C.UTF-8", "").
std::string language_of_tag(std::string_view tag);

// Where a run's language may come from, strongest first.
struct LanguageSources {
    std::optional<std::string> requested;   // --lang, for this run only
    std::optional<std::string> setting;     // the choice remembered in 解説's settings
    std::vector<std::string> ui_languages;  // the user's, most wanted first
};

// The language of a run: the one asked for, else the setting, else the first UI
// language that Kelvasto speaks. A C locale before any spoken language gives
// under_c_locale; a desktop in none of Kelvasto's languages gets English. A
// requested or remembered language that Kelvasto does not speak counts as not given.
std::string chosen_language(const LanguageSources& sources, std::string_view under_c_locale);

}  // namespace language
