// SPDX-License-Identifier: GPL-3.0-or-later
#include "cell_digits.h"

#include "decimal_text.h"

namespace explain {

namespace {

constexpr std::size_t kUngroupedCodeDigits = 8;
constexpr std::size_t kGroup = 4;

}  // namespace

std::string grouped_code(const std::string& code) {
    // Eight digits or fewer stay in one piece.
    if (code.size() <= kUngroupedCodeDigits) return code;
    std::string grouped;
    grouped.reserve(code.size() + code.size() / kGroup);
    for (std::size_t i = 0; i < code.size(); ++i) {
        // A space goes in wherever the digits still to come are a multiple of four, so a short
        // group can only be the first. With 12 digits, i = 0 also meets that test, and the i > 0
        // check prevents a leading space.
        if (i > 0 && (code.size() - i) % kGroup == 0) grouped += ' ';
        grouped += code[i];
    }
    return grouped;
}

std::string shown_digits(const Message& verbatim, bool every_digit) {
    switch (verbatim.digits) {
        case Message::Digits::code: return grouped_code(verbatim.text);
        case Message::Digits::exact: return every_digit ? verbatim.text : short_digits(verbatim.text);
        case Message::Digits::plain: break;
    }
    return verbatim.text;
}

}  // namespace explain
