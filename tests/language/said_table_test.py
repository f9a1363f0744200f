#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The generator of the terminal's lines against small catalogues.

Usage: said_table_test.py SAID_TABLE.py

Each case writes a catalogue kelvasto_en.ts, runs the generator on it and checks
its exit status and what it says; prints one line per failed case and exits 1 if
there is any.
"""
import os
import subprocess
import sys
import tempfile

CATALOGUE = """<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
{}
</TS>
"""


def context(name, *messages):
    return f"<context><name>{name}</name>{''.join(messages)}</context>"


def message(source, translation, kind=None):
    attribute = f' type="{kind}"' if kind else ""
    return f"<message><source>{source}</source><translation{attribute}>{translation}</translation></message>"


# (what the case shows, the catalogue's contexts, exit status, words its output or error must hold)
CASES = [
    ("a finished entry is in the table, its newline and quote escaped",
     context("cli::usage", message("値 %1\n&quot;x&quot;", "Value %1\n&quot;x&quot;")), 0,
     ['{"値 %1\\n\\"x\\"", "Value %1\\n\\"x\\""}']),
    ("a backslash and a control character are escaped, so the literal holds the text as it is",
     context("cli::usage", message("経路 a\\b\t%1", "path a\\b\t%1")), 0,
     ['{"経路 a\\\\b\\011%1", "path a\\\\b\\011%1"}']),
    ("an unfinished entry of the command line fails, named",
     context("cli::usage", message("値 %1", "", "unfinished")), 1,
     ["kelvasto_en.ts: cli::usage: '値 %1' is unfinished"]),
    ("a finished-looking entry with no text fails",
     context("cli::help", message("モード", "")), 1, ["cli::help: 'モード' is unfinished"]),
    ("one unfinished entry among finished ones fails",
     context("cli::help", message("モード", "Modes"), message("オプション", "Options", "unfinished")), 1,
     ["cli::help: 'オプション' is unfinished"]),
    ("a source with two translations fails, as the look-up is by source",
     context("cli::help", message("モード", "Modes")) + context("cli::usage", message("モード", "Mode")), 1,
     ["has two translations"]),
    ("the windows' unfinished entries are not the command line's",
     context("explanation::tables", message("表", "", "unfinished")) + context("cli::help", message("モード", "Modes")),
     0, ['{"モード", "Modes"}']),
    ("the lines both halves write on the terminal are in the table, and must be finished",
     context("terminal::toolkit", message("ディスプレイ %1", "display %1")), 0, ['{"ディスプレイ %1", "display %1"}']),
    ("an unfinished line of the terminal fails, named",
     context("terminal::saving", message("%1 を書き込めません", "", "unfinished")), 1,
     ["terminal::saving: '%1 を書き込めません' is unfinished"]),
    ("an entry that vanished from the code is left out",
     context("cli::help", message("古い", "", "vanished"), message("モード", "Modes")), 0, ['{"モード", "Modes"}']),
]


def run_case(generator, folder, contexts):
    catalogue = os.path.join(folder, "kelvasto_en.ts")
    with open(catalogue, "w", encoding="utf-8") as file:
        file.write(CATALOGUE.format(contexts))
    output = os.path.join(folder, "said_table.cpp")
    if os.path.exists(output):
        os.remove(output)
    done = subprocess.run([sys.executable, generator, output, catalogue], capture_output=True, text=True)
    written = open(output, encoding="utf-8").read() if os.path.exists(output) else ""
    return done.returncode, written + done.stderr, os.path.exists(output)


def main(arguments):
    generator = arguments[0]
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        for shows, contexts, status, words in CASES:
            got, said, written = run_case(generator, folder, contexts)
            if got != status:
                failures.append(f"{shows}: exit status {got}, not {status}:\n{said}")
            if written != (status == 0):
                failures.append(f"{shows}: the table was {'written' if written else 'not written'}")
            failures += [f"{shows}: no {word!r} in\n{said}" for word in words if word not in said]
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
