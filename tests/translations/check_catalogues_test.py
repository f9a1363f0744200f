#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The catalogue check on a small tree of its own: a clean catalogue passes, and
each fault a translator or a programmer makes fails with a line naming the entry.

Usage: check_catalogues_test.py LUPDATE CHECK_SCRIPT LUPDATE_OPTION...
"""
import os
import subprocess
import sys
import tempfile

CODE = """#define KELVASTO_TRANSLATABLE(context, source) source
const char* a = KELVASTO_TRANSLATABLE("explanation::tables", "ビット");
const char* b = KELVASTO_TRANSLATABLE("explanation::tables", "ステップ %1/%2");
"""

ENTRY = """    <message>
        <source>{source}</source>
        <translation{kind}>{translation}</translation>
    </message>
"""


def catalogue(language, translations):
    body = "".join(ENTRY.format(source=s, translation=t, kind=k) for s, t, k in translations)
    return (f'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="{language}" '
            f'sourcelanguage="ja">\n<context>\n    <name>explanation::tables</name>\n{body}</context>\n</TS>\n')


GOOD = [("ビット", "Bit", ""), ("ステップ %1/%2", "Step %1/%2", "")]

# Each fault: what it is, the catalogue's language, its entries, extra code, and the
# text the failing line must hold besides the entry's source.
FAULTS = [
    ("unfinished", "en", [("ビット", "", ' type="unfinished"'), GOOD[1]], "", "'ビット': unfinished"),
    ("empty", "en", [("ビット", "", ""), GOOD[1]], "", "'ビット': unfinished"),
    ("place dropped", "en", [GOOD[0], ("ステップ %1/%2", "Step %2", "")], "", "'ステップ %1/%2': places"),
    ("place invented", "en", [GOOD[0], ("ステップ %1/%2", "Step %1/%2 of %3", "")], "", "'ステップ %1/%2': places"),
    ("Japanese left", "en", [("ビット", "Bit（1）", ""), GOOD[1]], "", "'ビット': Japanese character"),
    ("kana left", "en", [("ビット", "ビット", ""), GOOD[1]], "", "'ビット': Japanese character"),
    ("text missing", "en", GOOD,
     'const char* c = KELVASTO_TRANSLATABLE("explanation::tables", "帰還");\n', "'帰還': in the code but not"),
]


def run(lupdate, check, options, language, translations, extra_code):
    with tempfile.TemporaryDirectory() as root:
        os.makedirs(os.path.join(root, "translations"))
        os.makedirs(os.path.join(root, "explanation"))
        with open(os.path.join(root, "explanation", "texts.cpp"), "w", encoding="utf-8") as out:
            out.write(CODE + extra_code)
        with open(os.path.join(root, "translations", f"kelvasto_{language}.ts"), "w", encoding="utf-8") as out:
            out.write(catalogue(language, translations))
        return subprocess.run([sys.executable, check, lupdate, root, "explanation", "--", *options],
                              capture_output=True, text=True)


def main(argv):
    lupdate, check, options = argv[1], argv[2], argv[3:]
    failures = []
    clean = run(lupdate, check, options, "en", GOOD, "")
    if clean.returncode != 0:
        failures.append(f"clean catalogue: status {clean.returncode}: {clean.stdout}{clean.stderr}")
    # A Japanese catalogue may hold Japanese: only the other checks apply to it.
    japanese = run(lupdate, check, options, "ja", [("ビット", "ビット", ""), ("ステップ %1/%2", "ステップ %1/%2", "")], "")
    if japanese.returncode != 0:
        failures.append(f"Japanese catalogue: status {japanese.returncode}: {japanese.stdout}{japanese.stderr}")
    for name, language, translations, extra_code, expected in FAULTS:
        result = run(lupdate, check, options, language, translations, extra_code)
        named = [line for line in result.stdout.splitlines() if expected in line and "explanation::tables" in line]
        if result.returncode != 1 or not named:
            failures.append(f"{name}: status {result.returncode}, no line with {expected!r}: {result.stdout}")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
