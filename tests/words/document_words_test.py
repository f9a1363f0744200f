#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every document's text as pdftotext reads it, in both languages, against
textbook_words: no caret, no e-notation but the input as typed, no tone called
音, no line of Japanese that starts with 。、」） or ends with 「（, no English word
split across lines. Usage: document_words_test.py KELVASTO CATALOGUE.ts"""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import textbook_words  # noqa: E402

RUNS = [
    ("handout", ["0.3", "1e-3"]),
    ("handout", ["0.4", "--bits", "12", "--cycles", "300"]),
    ("worksheet", ["0.3", "1e-3"]),
    ("worksheet", ["0.6", "--bits", "4", "--cycles", "64"]),
]


def main():
    program, catalogue = sys.argv[1], sys.argv[2]
    words = textbook_words.catalogue_words(catalogue)
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        for lang in ("ja", "en"):
            for kind, arguments in RUNS:
                pdf = os.path.join(folder, "document.pdf")
                subprocess.run([program, "--lang", lang, f"--{kind}", pdf, *arguments], env=env, check=True,
                               capture_output=True)
                text = subprocess.run(["pdftotext", pdf, "-"], capture_output=True, text=True,
                                      check=True).stdout
                typed = [a for a in arguments if not a.startswith("--")]
                what = f"{lang} {kind} {' '.join(arguments)}"
                for problem in textbook_words.text_problems(text, typed):
                    failures.append(f"{what}: {problem}")
                for page in text.split("\f"):
                    for problem in textbook_words.line_problems(page.splitlines(), words):
                        failures.append(f"{what}: {problem}")
    for failure in failures:
        print("document words:", failure, file=sys.stderr)
    print(f"document words: {len(failures)} problems")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
