// SPDX-License-Identifier: GPL-3.0-or-later
#include <locale.h>
#include <clocale>
#include <cstring>
#include <string_view>

#include "language/said.h"
#include "system_reason.h"

namespace forms {

namespace {

// The locale whose messages speak the language, its text in UTF-8; the C locale's
// untranslated English for English and for a language without one.
locale_t messages_locale(std::string_view language) {
    if (language != "ja") {
        static const locale_t english = ::newlocale(LC_ALL_MASK, "C", nullptr);
        return english;
    }
    static const locale_t japanese = [] {
        locale_t found = nullptr;
        for (const char* name : {"ja_JP.UTF-8", "ja_JP.utf8"}) {
            if ((found = ::newlocale(LC_ALL_MASK, name, nullptr)) != nullptr) break;
        }
        return found;
    }();
    return japanese != nullptr ? japanese : messages_locale("en");
}

}  // namespace

std::string system_reason(int error) { return system_reason(error, language::told_language()); }

std::string system_reason(int error, std::string_view language) {
    const locale_t locale = messages_locale(language);
    return locale == nullptr ? std::strerror(error) : ::strerror_l(error, locale);
}

}  // namespace forms
