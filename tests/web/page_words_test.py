#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every text the browser edition's page asks the catalogues for is in them.

Usage: page_words_test.py PAGE_JS CATALOGUE.ts...

The page looks its words up by context and source (t(CONTEXT, "source") and the
data-w attributes, 解説's window's words); a source that a change of the code's
texts left behind would silently stay Japanese. Each must be a finished entry of
its context in every catalogue.
"""
import re
import sys
import xml.etree.ElementTree as ET


def asked(script):
    script = script.replace("\\n", "\n")  # a line break written in a script's string
    contexts = dict(re.findall(r'const ([A-Z]+) = "([^"]+)";', script))
    words = {(contexts[name], source) for name, source in re.findall(r'\bt\(([A-Z]+), "([^"]*)"\)', script)}
    words |= {(contexts["WINDOW"], source) for source in re.findall(r'data-w="([^"]*)"', script)}
    # A choice between two sources: t(NAME, cond ? "a" : "b").
    for name, first, second in re.findall(r'\bt\(([A-Z]+), [^?()]*\? "([^"]*)"\s*:\s*"([^"]*)"\)', script):
        words |= {(contexts[name], first), (contexts[name], second)}
    return words


def finished(catalogue):
    entries = set()
    for context in ET.parse(catalogue).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is not None and translation.get("type") is None and translation.text:
                entries.add((name, message.findtext("source")))
    return entries


def main(arguments):
    script = open(arguments[0], encoding="utf-8").read()
    words = asked(script)
    failures = 0
    for catalogue in arguments[1:]:
        missing = sorted(words - finished(catalogue))
        for context, source in missing:
            print(f"FAIL {catalogue}: the page asks for {source!r} in {context}, which it lacks")
        failures += len(missing)
    print(f"{len(words) * len(arguments[1:]) - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
