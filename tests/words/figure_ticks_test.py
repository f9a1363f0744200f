#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every figure's axis labels, read from its SVG as a reader sees them: each axis's
labels step evenly by 1, 2 or 5 × 10^k, or are successive powers of ten (10 with
its exponent raised by baseline-shift) or of two on a logarithmic axis; every
horizontal axis (steps, cycles, codes, ratios) is labelled in whole numbers; no
label is in e-notation.
Usage: figure_ticks_test.py KELVASTO"""
import math
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

SVG = "{http://www.w3.org/2000/svg}"
NUMBER = re.compile(r"^[−-]?\d+(\.\d+)?([eE][+-]?\d+)?$")
MATRIX = re.compile(r"matrix\(([^)]*)\)")


def number(text):
    return float(text.replace("−", "-"))


def labels(svg_path):
    """Each drawn text item's words and place: (text, x, y), a raised exponent
    written after ^ when it is a tspan with its baseline shifted, after ~ when it is
    a smaller text of its own set higher in the same item."""
    found = []
    for group in ET.parse(svg_path).getroot().iter(SVG + "g"):
        texts = group.findall(SVG + "text")
        if not texts:
            continue
        m = MATRIX.search(group.get("transform", ""))
        if not m:
            continue
        a, b, c, d, tx, ty = (float(v) for v in m.group(1).split(","))
        if (a, b, c, d) != (1, 0, 0, 1):
            continue  # a turned axis title
        first = texts[0]
        words = (first.text or "").strip()
        for raised in first.findall(SVG + "tspan"):
            if raised.get("baseline-shift"):
                words += "^" + (raised.text or "").strip()
        size = float(first.get("font-size"))
        for later in texts[1:]:
            raised = float(later.get("font-size")) < size and float(later.get("y")) < float(first.get("y"))
            words += ("~" if raised else "") + (later.text or "").strip()
        found.append((words, tx + float(first.get("x")), ty + float(first.get("y"))))
    return found


def value_of(label):
    """The label's value and whether it is a power of ten; None for words."""
    power = re.fullmatch(r"10[~^]([−-]?\d+)", label)
    if power:
        return number(power.group(1)), True
    if NUMBER.match(label):
        return number(label), False
    return None


def round_step(step):
    power = 10 ** math.floor(math.log10(step))
    return any(math.isclose(step, f * power, rel_tol=1e-6) for f in (1, 2, 5, 10))


def axes(found):
    """Rows of labels at one height (horizontal axes) and columns of the rest
    (vertical axes), each split where its values stop running one way or its
    labels stand twice as far apart as before (a plot under a plot)."""
    numeric = [(t, x, y) for (t, x, y) in found if value_of(t) is not None]
    rows = {}
    for t, x, y in numeric:
        rows.setdefault(round(y), []).append((t, x, y))
    horizontal = [sorted(r, key=lambda l: l[1]) for r in rows.values() if len(r) >= 3]
    in_rows = {id(l) for r in horizontal for l in r}
    rest = sorted((l for l in numeric if id(l) not in in_rows), key=lambda l: (round(l[1] / 40), l[2]))
    vertical, run = [], []
    for label in rest:
        if run and (round(label[1] / 40) != round(run[-1][1] / 40) or
                    (len(run) >= 2 and (value_of(label[0])[0] - value_of(run[-1][0])[0]) *
                     (value_of(run[-1][0])[0] - value_of(run[-2][0])[0]) <= 0) or
                    (len(run) >= 2 and label[2] - run[-1][2] > 1.8 * (run[-1][2] - run[-2][2]))):
            vertical.append(run)
            run = []
        run.append(label)
    if run:
        vertical.append(run)
    return horizontal, [v for v in vertical if len(v) >= 3]


def axis_problems(labels_of_axis, horizontal):
    problems = []
    texts = [l[0] for l in labels_of_axis]
    values = [value_of(t) for t in texts]
    if any(re.search(r"\d[eE][+-]?\d", t) for t in texts):
        problems.append("e-notation")
    if any("~" in t for t in texts):
        problems.append("an exponent drawn as a text of its own, not a tspan with baseline-shift")
    numbers = [v for v, _ in values]
    steps = [b - a for a, b in zip(numbers, numbers[1:])]
    powers = all(p for _, p in values)
    if powers:
        if any(not math.isclose(abs(s), 1) for s in steps):
            problems.append("powers of ten that skip")
    elif all(n > 0 for n in numbers) and len(set(round(b / a, 9) for a, b in zip(numbers, numbers[1:]))) == 1 \
            and round(numbers[1] / numbers[0], 9) in (2.0, 10.0):
        pass  # a logarithmic axis of whole ratios: 1, 2, 4, 8
    else:
        if any(not math.isclose(s, steps[0], rel_tol=1e-6, abs_tol=1e-9) for s in steps):
            problems.append("uneven steps")
        elif not round_step(abs(steps[0])):
            problems.append(f"a step of {abs(steps[0]):g}")
    if horizontal and not powers and any("." in t for t in texts):
        problems.append("not whole")
    return problems


def main():
    program = sys.argv[1]
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    names = [line.split()[0] for line in
             subprocess.run([program, "--figure", "list"], env=env, capture_output=True, text=True,
                            check=True).stdout.splitlines()]
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        for lang in ("ja", "en"):
            for name in names:
                if name.endswith("-diagram"):
                    continue  # no axes
                if name.startswith("signal-"):
                    runs = [["sine"], ["step"], ["sine", "--order", "2", "--cycles", "4096"],
                            ["triangle", "--osr", "32", "--bits", "4"]]
                else:
                    runs = [["0.3"], ["0.7"], ["-0.25"], ["0.3", "--bits", "12", "--cycles", "300"],
                            ["0.7", "--bits", "4", "--cycles", "4096"]]
                for extra in runs:
                    svg = os.path.join(folder, "figure.svg")
                    subprocess.run([program, "--lang", lang, "--figure", name, svg, *extra], env=env,
                                   check=True, capture_output=True)
                    horizontal, vertical = axes(labels(svg))
                    what = f"{lang} {name} {' '.join(extra)}"
                    if not horizontal or not vertical:
                        failures.append(f"{what}: axes not found")
                    for axis, across in [(a, True) for a in horizontal] + [(a, False) for a in vertical]:
                        for problem in axis_problems(axis, across):
                            failures.append(f"{what}: {problem}: {' '.join(l[0] for l in axis)}")
    for failure in failures:
        print("figure ticks:", failure, file=sys.stderr)
    print(f"figure ticks: {len(failures)} problems")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
