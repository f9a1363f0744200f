#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the terminal's lines in every language Kelvasto speaks.

Usage: said_table.py [--every-context] OUTPUT.cpp CATALOGUE.ts...

The command line links no toolkit, so it cannot read the compiled catalogues the
windows use, and the desktop half writes its lines before its toolkit starts: this
turns the entries of the contexts "cli::..." (the command line's words) and
"terminal::..." (the lines both halves write) of each catalogue
translations/kelvasto_LANG.ts into a table compiled into the language library. Every such
entry must be finished: an unfinished one fails the build with a line naming it.
A line is looked up by its Japanese source alone, so one source must have one
translation in each catalogue, whatever its context.

With --every-context it writes every context's entries instead, looked up by context
and source: the browser edition's table, which has no toolkit to translate its
windows' texts either.
"""
import os
import sys
import xml.etree.ElementTree as ET

PREFIXES = ("cli::", "terminal::")


class Unfinished(Exception):
    pass


def language_of(catalogue):
    name = os.path.splitext(os.path.basename(catalogue))[0]
    return name.removeprefix("kelvasto_")


def entries_of(catalogue, prefixes=PREFIXES, by_context=False):
    """The catalogue's entries of the contexts with the prefixes as {source: translation},
    or as {(context, source): translation} by_context."""
    entries = {}
    problems = []
    for context in ET.parse(catalogue).getroot().iter("context"):
        name = context.findtext("name") or ""
        if not name.startswith(prefixes):
            continue
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "unfinished"
            if kind in ("vanished", "obsolete"):
                continue
            text = (translation.text or "") if translation is not None else ""
            where = f"{catalogue}: {name}: {source!r}"
            key = (name, source) if by_context else source
            if kind == "unfinished" or not text:
                problems.append(f"{where} is unfinished")
            elif key in entries and entries[key] != text:
                problems.append(f"{where} has two translations: {entries[key]!r} and {text!r}")
            else:
                entries[key] = text
    if problems:
        raise Unfinished("\n".join(problems))
    return entries


def literal(text):
    """The text as a C++ string literal, its UTF-8 bytes unchanged."""
    out = []
    for c in text:
        if c == "\\" or c == '"':
            out.append("\\" + c)
        elif c == "\n":
            out.append("\\n")
        elif ord(c) < 0x20 or ord(c) == 0x7F:
            out.append(f"\\{ord(c):03o}")
        else:
            out.append(c)
    return '"' + "".join(out) + '"'


class Kind:
    """One kind of table: its C++ names, which entries it takes and how it keys them."""

    def __init__(self, made_by, entry, catalogue, function, by_context):
        self.made_by, self.entry, self.catalogue, self.function = made_by, entry, catalogue, function
        self.by_context = by_context

    def entries(self, catalogue):
        if self.by_context:
            return entries_of(catalogue, prefixes="", by_context=True)
        return entries_of(catalogue)

    def fields(self, key):
        return key if self.by_context else (key,)


TERMINAL = Kind("language/said_table.py", "SaidEntry", "SaidCatalogue", "said_catalogues", False)
EVERY_CONTEXT = Kind("language/said_table.py --every-context", "ContextEntry", "ContextCatalogue",
                     "context_catalogues", True)


def table(catalogues, kind=TERMINAL):
    lines = [
        "// SPDX-License-Identifier: GPL-3.0-or-later",
        f"// Made by the build from translations/kelvasto_*.ts by {kind.made_by}.",
        '#include "language/said_table.h"',
        "",
        "namespace language {",
        "",
        "namespace {",
    ]
    languages = []
    for catalogue in sorted(catalogues):
        language = language_of(catalogue)
        # Sorted by the bytes of their keys (context, then source), as the look-up searches them.
        ordered = sorted(kind.entries(catalogue).items(),
                         key=lambda entry: tuple(part.encode("utf-8") for part in kind.fields(entry[0])))
        if ordered:
            lines.append(f"constexpr {kind.entry} k_{language}[] = {{")
            lines += [f"    {{{', '.join(literal(part) for part in kind.fields(key))}, {literal(text)}}},"
                      for key, text in ordered]
            lines.append("};")
        languages.append((language, f"k_{language}" if ordered else "{}"))
    lines.append(f"constexpr {kind.catalogue} kCatalogues[] = {{")
    lines += [f'    {{"{language}", {entries}}},' for language, entries in languages]
    if not languages:
        lines.append("    {},")
    lines += [
        "};",
        "",
        "}  // namespace",
        "",
        f"std::span<const {kind.catalogue}> {kind.function}() {{",
        f"    return std::span(kCatalogues).first({len(languages)});",
        "}",
        "",
        "}  // namespace language",
        "",
    ]
    return "\n".join(lines)


def main(arguments):
    every_context = arguments[:1] == ["--every-context"]
    if every_context:
        arguments = arguments[1:]
    if len(arguments) < 2:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    output, catalogues = arguments[0], arguments[1:]
    try:
        text = table(catalogues, EVERY_CONTEXT if every_context else TERMINAL)
    except Unfinished as problems:
        print(f"said_table.py: the terminal's lines are not all translated:\n{problems}", file=sys.stderr)
        return 1
    except ET.ParseError as error:
        print(f"said_table.py: {error}", file=sys.stderr)
        return 1
    with open(output, "w", encoding="utf-8") as file:
        file.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
