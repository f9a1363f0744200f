# SPDX-License-Identifier: GPL-3.0-or-later
"""A window's texts as a screen reader finds them through AT-SPI: every name,
description and text, and each multi-line text's lines as laid out on the screen.
Usage: window_words.py TITLE_START OUT.json [ZOOM]: with ZOOM, the window's 拡大
(Zoom) box is set to it first. Writes {"texts": [...], "laid_out": [[line...]...]}."""
import json
import os
import sys
import time

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lesson", "qt"))
from lesson_atspi import descendants  # noqa: E402


def find_frame(title_start):
    for _ in range(200):
        for application in pyatspi.Registry.getDesktop(0):
            if application is None:
                continue
            for frame in application:
                if frame is not None and frame.name.startswith(title_start):
                    return frame
        time.sleep(0.1)
    print(f"no window {title_start} on the accessibility bus", file=sys.stderr)
    sys.exit(1)


def lines_of(text):
    """The text's lines as the screen shows them, from AT-SPI's line boundaries."""
    lines, offset, count = [], 0, text.characterCount
    while offset < count:
        line, start, end = text.getTextAtOffset(offset, pyatspi.TEXT_BOUNDARY_LINE_START)
        if end <= offset:
            break
        lines.append(line.rstrip("\n"))
        offset = end
    return lines


def set_zoom(frame, percent):
    for node in descendants(frame):
        if node.getRole() == pyatspi.ROLE_SPIN_BUTTON and node.name in ("拡大", "Zoom"):
            node.queryValue().currentValue = percent
            time.sleep(2)  # the window lays itself out again
            return
    print("no zoom box", file=sys.stderr)
    sys.exit(1)


def main():
    frame = find_frame(sys.argv[1])
    if len(sys.argv) > 3:
        set_zoom(frame, float(sys.argv[3]))
    texts, laid_out = [], []
    for node in descendants(frame):
        texts += [t for t in (node.name, node.description) if t]
        try:
            text = node.queryText()
        except NotImplementedError:
            continue
        whole = text.getText(0, -1)
        if whole:
            texts.append(whole)
        if node.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_PARAGRAPH, pyatspi.ROLE_LABEL) and whole:
            lines = lines_of(text)
            if len(lines) > 1:
                laid_out.append(lines)
    with open(sys.argv[2], "w", encoding="utf-8") as out:
        json.dump({"texts": texts, "laid_out": laid_out}, out, ensure_ascii=False)


if __name__ == "__main__":
    main()
