// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace forms {

// How many characters of a refused text or an option's value a message quotes
// before it cuts, and of a file's name, which is read whole more often.
inline constexpr int kQuotedCharacters = 40;
inline constexpr int kQuotedNameCharacters = 200;

// A text as a message quotes it, so that what is quoted looks like what was typed
// and nothing in it acts on a terminal: at most the given characters, then
// "…", never cutting inside a character. Escaped, each counting as one character:
//   \a \b \t \n \v \f \r, \" for a double quote, so that the quotes around an
//   excerpt are the only bare ones, and \\ for the backslash itself;
//   <U+XXXX> for any other control, and for characters that show nothing or look
//   like a plain space: no-break and other spaces, zero-width and direction marks,
//   the byte order mark, variation selectors, private use and noncharacters;
//   \xHH for each byte that is not part of well-formed UTF-8.
std::string printable_excerpt(std::string_view text, int characters = kQuotedCharacters);

// A file's name as a message shows it: escaped as above, cut past kQuotedNameCharacters.
inline std::string printable_name(std::string_view name) {
    return printable_excerpt(name, kQuotedNameCharacters);
}

}  // namespace forms
