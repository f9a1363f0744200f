#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Texts typed into the browser edition's Form1 give the native report line for line.

Usage: typed_reports_test.py PAGE KELVASTO [--plant-wrong-line]

Over 2,000 texts, typed with real keys, committed or composed as an input method
does (Enter pressed during a composition must not convert): random decimals, exponents, full-width forms, refused texts and the edges
0, 1, -0, 1e-45, 0.99999994 and a text of 98,301 bytes. Each report the page
draws, line by line, and its copy must equal `kelvasto --report`'s; each refused
text must get the desktop's message for the refusal the command line gives.
--plant-wrong-line changes one expected line of the first few texts: the run passes
only if the comparison finds that line and nothing else.
"""
import random
import subprocess
import sys

from browser import Page

FULL_WIDTH = {**{str(d): chr(0xFF10 + d) for d in range(10)}, ".": "．", "+": "＋", "-": "−", "e": "ｅ", "E": "Ｅ"}
# The terminal's reasons and the windows' sentences for the same refusals.
DESKTOP_REASONS = {
    "入力電圧が入力されていません": "入力電圧が入力されていません。",
    "数値ではありません": "数値ではありません。",
    "数値が大きすぎます (単精度の範囲を超えています)": "数値が大きすぎます（単精度の範囲を超えています）。",
    "文字数が多すぎます (入力欄に入るのは 32767 文字までです)": "文字数が多すぎます（入力欄に入るのは 32767 文字までです）。",
}


def inputs():
    """(how, text) pairs: how is typed, committed or composed."""
    r = random.Random(43)
    cases = [("typed", t) for t in ("0", "1", "-0", "1e-45", "0.99999994", "0.3", "", " ", "1e39", "-3.5e40")]
    cases.append(("committed", "０" * 32767))  # 98,301 bytes, the longest text the box holds
    cases.append(("committed", "０" * 32768))  # one character too many: refused whole

    def decimal():
        value = r.uniform(-0.25, 1.25)
        text = f"{value:.{r.randint(0, 9)}f}"
        if r.random() < 0.1:
            text = text.lstrip("0") or "0"
        if r.random() < 0.05 and not text.startswith("-"):
            text = "+" + text
        return text

    def exponent():
        mantissa = f"{r.uniform(0, 10):.{r.randint(0, 6)}f}"
        return f"{mantissa}{r.choice('eE')}{r.choice(['', '+', '-'])}{r.randint(0, 50)}"

    def full_width(text):
        wide = "".join(FULL_WIDTH.get(c, c) for c in text)
        return r.choice(["", "　"]) + wide + r.choice(["", "　"])

    refused = ["abc", "1..2", "1e", "e5", "0x1", "1,5", "--1", "1 2", "０ｘ", "３ア", ".", "-", "+e1", "1e+", "∞", "NaN",
               "inf", "0.3.", "1e5e5", "١", "0.3V"]
    cases += [("typed", decimal()) for _ in range(1200)]
    cases += [("typed", exponent()) for _ in range(300)]
    cases += [("typed", full_width(r.choice([decimal, exponent])())) for _ in range(300)]
    cases += [("composed", full_width(decimal())) for _ in range(100)]
    cases += [("typed", r.choice(refused)) for _ in range(100)]
    return cases


def native(kelvasto, text):
    """The command line's report lines, or the refused text's excerpt and reason."""
    run = subprocess.run([kelvasto, "--lang", "ja", "--report", "-"], input=(text + "\n").encode(),
                         capture_output=True, check=False)
    if run.returncode == 0:
        return "report", run.stdout.decode().splitlines(), run.stdout.decode()
    line = run.stderr.decode().rstrip("\n")
    quoted, reason = line.removeprefix('kelvasto: "').rsplit('": ', 1)
    return "refused", f"「{quoted}」は使えません。\n{DESKTOP_REASONS[reason]}", None


def compare(expected, shown):
    """The first difference between what the command line and the page give, or None."""
    if expected[0] != shown[0]:
        return f"the command line gives a {expected[0]}, the page a {shown[0]}: {shown[1]!r}"
    if expected[0] == "refused":
        return None if expected[1] == shown[1] else f"message {shown[1]!r}, not {expected[1]!r}"
    for number, (want, got) in enumerate(zip(expected[1], shown[1]), 1):
        if want != got:
            return f"line {number}: {got!r}, not {want!r}"
    if len(expected[1]) != len(shown[1]):
        return f"{len(shown[1])} lines, not {len(expected[1])}"
    if expected[2] != shown[2]:
        return f"the copy {shown[2]!r}, not {expected[2]!r}"
    return None


def main(arguments):
    page_file, kelvasto = arguments[:2]
    plant = "--plant-wrong-line" in arguments
    page = Page(page_file)
    failures = 0
    found = []
    # A planted line needs only the first few texts to show the comparison fails.
    cases = inputs()[:20] if plant else inputs()
    try:
        for number, (how, text) in enumerate(cases):
            expected = native(kelvasto, text)
            if plant and number == 5:
                expected = (expected[0], expected[1][:2] + ["a planted wrong line"] + expected[1][3:], expected[2])
            shown = {"typed": page.type_and_press, "committed": page.insert_and_press,
                     "composed": page.compose_and_press}[how](text)
            difference = compare(expected, shown)
            if difference:
                failures += 1
                found.append(difference)
                if failures <= 10:
                    print(f"{'found' if plant else 'FAIL'} {how} {text[:60]!r}: {difference}")
    finally:
        page.close()
    if plant:
        caught = len(found) == 1 and found[0].startswith("line 3: ") and found[0].endswith(
            ", not 'a planted wrong line'")
        print(f"{1 if caught else 0} passed, {0 if caught else 1} failed (the planted line {'was' if caught else 'was not'} found alone)")
        return 0 if caught else 1
    kinds = {how: sum(1 for h, _ in cases if h == how) for how, _ in cases}
    print(f"{len(cases) - failures} passed, {failures} failed ({kinds})")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
