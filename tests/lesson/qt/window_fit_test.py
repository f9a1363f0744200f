#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A window's controls, or 信号's summary sentence, lie wholly inside the window as
a screen reader finds them, at 100 % and again after Ctrl+plus four times (200 %).

Usage: window_fit_test.py WINDOW_ID, with WINDOW_FIT=explain or WINDOW_FIT=signal
"""
import os
import sys

import pyatspi

from lesson_atspi import descendants, find_window, focus_window, key, pump
from lesson_atspi import fail as fail_test

window, kind = sys.argv[1], os.environ["WINDOW_FIT"]
TEST = f"{kind} fit test"
CONTROLS = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_SPIN_BUTTON,
            pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TEXT}
SUMMARY = "1 次の ΔΣ 変調器"


def fail(message):
    fail_test(TEST, message)


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def outside(inner, outer, vertically):
    x, y, w, h = inner
    fx, fy, fw, fh = outer
    across = x < fx or x + w > fx + fw
    down = y < fy or y + h > fy + fh
    return across or (vertically and down)


def check(frame, zoom):
    window_box = extents(frame)
    nodes = [node for node in descendants(frame) if showing(node)]
    if kind == "explain":
        # Across: a control is never cut at the window's side; what lies below the
        # window's foot is reached by scrolling.
        controls = [node for node in nodes if node.getRole() in CONTROLS and extents(node)[2] > 0]
        if len(controls) < 10:
            fail(f"at {zoom} %: only {len(controls)} controls found")
        for node in controls:
            if outside(extents(node), window_box, vertically=False):
                fail(f"at {zoom} %: {node.getRoleName()} 「{node.name}」 at {extents(node)}"
                     f" is not inside the window at {window_box}")
    else:
        sentences = [node for node in nodes if node.name.startswith(SUMMARY)]
        if not sentences:
            fail(f"at {zoom} %: no sentence beginning 「{SUMMARY}」")
        for node in sentences:
            if outside(extents(node), window_box, vertically=True):
                fail(f"at {zoom} %: the summary at {extents(node)} is not inside the window at {window_box}")


frame = find_window(TEST, "解説" if kind == "explain" else "信号")
focus_window(window)
pump(2, lambda: False)
check(frame, 100)
for _ in range(4):
    key("ctrl+plus")
pump(3, lambda: False)
check(frame, 200)
print(f"{TEST}: passed")
