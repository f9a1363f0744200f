// SPDX-License-Identifier: GPL-3.0-or-later
#include "cell_text.h"

#include "explain/decimal_text.h"
#include "message_text.h"

namespace explain::qt {

namespace {

using Digits = explain::Message::Digits;

constexpr std::size_t kUngroupedCodeDigits = 8;
constexpr std::size_t kGroup = 4;

std::string every_digit(const explain::Message& verbatim) {
    return verbatim.digits == Digits::code ? grouped_code(verbatim.text) : verbatim.text;
}

std::string short_form(const explain::Message& verbatim) {
    return verbatim.digits == Digits::exact ? explain::short_digits(verbatim.text) : every_digit(verbatim);
}

std::string reading_form(const explain::Message& verbatim) {
    return verbatim.reading.empty() ? short_form(verbatim) : verbatim.reading;
}

}  // namespace

std::string grouped_code(const std::string& code) {
    if (code.size() <= kUngroupedCodeDigits) return code;
    std::string grouped;
    grouped.reserve(code.size() + code.size() / kGroup);
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (i > 0 && (code.size() - i) % kGroup == 0) grouped += ' ';
        grouped += code[i];
    }
    return grouped;
}

QString cell_text(const explain::Message& cell, CellDigits digits) {
    switch (digits) {
        case CellDigits::shortened: return message_text(cell, short_form);
        case CellDigits::all: return message_text(cell, every_digit);
        case CellDigits::reading: return message_text(cell, reading_form);
    }
    return message_text(cell);
}

}  // namespace explain::qt
