// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string_view>

namespace language {

// One of the terminal's lines: its Japanese source and what a catalogue says for it.
struct SaidEntry {
    std::string_view source;
    std::string_view text;
};

// A catalogue's lines for the terminal, sorted by the bytes of their sources.
struct SaidCatalogue {
    std::string_view language;
    std::span<const SaidEntry> entries;
};

// Every catalogue's texts, made by the build from translations/ (language/said_table.py).
std::span<const SaidCatalogue> said_catalogues();

// One text of any context, for the browser edition, which translates its windows'
// texts without a toolkit.
struct ContextEntry {
    std::string_view context;
    std::string_view source;
    std::string_view text;
};

// A catalogue's texts of every context, sorted by the bytes of context, then source.
struct ContextCatalogue {
    std::string_view language;
    std::span<const ContextEntry> entries;
};

// Made by the browser edition's build (language/said_table.py --every-context).
std::span<const ContextCatalogue> context_catalogues();

}  // namespace language
