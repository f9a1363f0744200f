// SPDX-License-Identifier: GPL-3.0-or-later
#include "message.h"

#include <utility>

namespace explain {

// The null source is what marks a message as verbatim. The initialisers follow the order of
// Message's fields, so reordering those fields means changing this and translatable too.
Message verbatim(std::string text) {
    return {nullptr, nullptr, {}, std::move(text), Message::Digits::plain, {}};
}

Message whole(long long number) { return verbatim(std::to_string(number)); }

Message exact_number(std::string digits) {
    Message number = verbatim(std::move(digits));
    number.digits = Message::Digits::exact;
    return number;
}

Message read_as(Message number, std::string reading) {
    number.reading = std::move(reading);
    return number;
}

Message translatable(const char* context, const char* source, std::vector<Message> arguments) {
    return {context, source, std::move(arguments), {}, Message::Digits::plain, {}};
}

// Copies byte by byte, which keeps UTF-8 intact because '%' and the digits never occur inside a
// multi-byte character. With arguments "64" and "95", "%1〜%2" becomes "64〜95".
std::string substitute(std::string_view pattern, const std::vector<std::string>& arguments) {
    std::string text;
    text.reserve(pattern.size());
    std::size_t i = 0;
    while (i < pattern.size()) {
        const auto digit = [&pattern](std::size_t at) {
            return at < pattern.size() && pattern[at] >= '0' && pattern[at] <= '9';
        };
        if (pattern[i] != '%' || !digit(i + 1)) {
            text += pattern[i++];
            continue;
        }
        // Takes at most two digits, so "%123" is place 12 followed by a literal 3.
        std::size_t end = i + 1;
        std::size_t place = 0;
        while (end < i + 3 && digit(end)) place = place * 10 + static_cast<std::size_t>(pattern[end++] - '0');
        if (place >= 1 && place <= arguments.size()) {
            text += arguments[place - 1];
        } else {
            // "%0", or "%3" with two arguments, is put back as written.
            text.append(pattern.substr(i, end - i));
        }
        i = end;
    }
    return text;
}

// Works from the inside out: arguments are rendered by recursion before they enter the outer
// pattern. pattern_of is called only for messages with a source, so plain_text can build a string
// from it without a null test.
std::string rendered(const Message& message, std::string (*pattern_of)(const Message&),
                     std::string (*verbatim_of)(const Message&)) {
    if (message.verbatim()) return verbatim_of != nullptr ? verbatim_of(message) : message.text;
    std::vector<std::string> arguments;
    arguments.reserve(message.arguments.size());
    for (const Message& argument : message.arguments)
        arguments.push_back(rendered(argument, pattern_of, verbatim_of));
    return substitute(pattern_of(message), arguments);
}

std::string plain_text(const Message& message) {
    return rendered(message, [](const Message& marked) { return std::string(marked.source); });
}

}  // namespace explain
