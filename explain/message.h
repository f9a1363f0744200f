// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "language/translatable.h"

namespace explain {

// One text of the explanation as a translator sees it: a whole sentence or cell
// with numbered places %1, %2, … and what goes into them. An argument is a
// message itself, so that a sentence may hold a translated word; a number, a
// code or an exact decimal is verbatim and never translated.
struct Message {
    // What a verbatim text holds, so that a view may write it in a shorter or
    // grouped form while every copy keeps the text as it stands.
    enum class Digits {
        plain,  // words, small numbers, ratios
        exact,  // every digit of an exact decimal, however many
        code,   // a binary code, most significant digit first
    };

    const char* context = nullptr;  // the translation context; null for a verbatim text
    const char* source = nullptr;   // the marked source text; null for a verbatim text
    std::vector<Message> arguments;
    std::string text;  // a verbatim text as it stands
    Digits digits = Digits::plain;
    // A verbatim number as a student reads it in 授業用表示 (forms/reading_number.h):
    // "0.3000" for 0.300000011920928955078125. Empty where the text is read as it stands.
    std::string reading;

    bool verbatim() const { return source == nullptr; }
};

// A text shown as it stands, in every language.
Message verbatim(std::string text);
Message whole(long long number);
// An exact decimal's every digit ("0.300000011920928955078125").
Message exact_number(std::string digits);
// The number with its reading (Message::reading) beside it.
Message read_as(Message number, std::string reading);
// A marked source text and its arguments.
Message translatable(const char* context, const char* source, std::vector<Message> arguments = {});

// The pattern with %1 to %99 replaced by the arguments, in one pass: a place
// with no argument stays, and a '%' inside an argument is never read as a place.
std::string substitute(std::string_view pattern, const std::vector<std::string>& arguments);

// The message with its arguments in their places, each rendered so too; the
// pattern of a marked text is what pattern_of gives for it (its translation), and a
// verbatim text is what verbatim_of gives for it, if given, else its text.
std::string rendered(const Message& message, std::string (*pattern_of)(const Message&),
                     std::string (*verbatim_of)(const Message&) = nullptr);

// The message as its source reads, untranslated: the window's text with no
// translator installed.
std::string plain_text(const Message& message);

}  // namespace explain
