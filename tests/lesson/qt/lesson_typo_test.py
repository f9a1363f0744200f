#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A lesson opened on a typo starts as soon as the text reads as a number, as a
screen reader finds it.

Usage: lesson_typo_test.py WINDOW_ID

The program must show the lesson in predict mode, opened on the text 0.3x. The
test types 0.3 into the input box as a user does; then the lesson must stand at
its start (the first question asked, no row of either table, neither the code nor
the stream anywhere), and answering step 1 shows that row alone.
"""
import sys

import pyatspi

from lesson_atspi import descendants, find_window, focus_window, heard, key, listen, pump
from lesson_atspi import fail as fail_test

# 0.3 at 8 bits and 30 cycles, as the report prints them.
CODE = "01001100"
STREAM = "100100100100010010010001001001"
WAITING = "入力電圧を数として読める形 (例：0.3) で入れると、レッスンがステップ 1 から始まります。"
GUIDANCE = "最初のビットを予想して"
FIRST_VERDICT = "○ 正解 (あなたの答え 0、正解 0)："

window = sys.argv[1]


def fail(message):
    fail_test("lesson typo test", message)


def everything_said(frame):
    """Every name, description and text the accessibility tree holds."""
    said = []
    for node in descendants(frame):
        said += [node.name or "", node.description or ""]
        try:
            said.append(node.queryText().getText(0, -1))
        except NotImplementedError:
            pass
    return said


SAR_TABLE, CYCLE_TABLE, COMPARISON_TABLE = "逐次比較型の表", "ΔΣ型の表", "比較の表"
NO_ROWS = {SAR_TABLE: 0, CYCLE_TABLE: 0, COMPARISON_TABLE: 0}


def table_rows(frame):
    """The rows of each table, by its accessible name."""
    return {node.name: node.queryTable().nRows for node in descendants(frame) if node.getRole() == pyatspi.ROLE_TABLE}


def named(frame, role, name):
    for node in descendants(frame):
        if node.getRole() == role and node.name == name:
            return node
    fail(f"nothing of role {role} named {name!r}")


frame = find_window("lesson typo test")
said = everything_said(frame)
if WAITING not in said:
    fail(f"the waiting lesson does not say what to type: {[s for s in said if 'レッスン' in s]}")
if table_rows(frame) != NO_ROWS:
    fail(f"rows shown before any number: {table_rows(frame)}")

listen()
focus_window(window)
input_box = named(frame, pyatspi.ROLE_TEXT, "入力電圧")
if not input_box.queryComponent().grabFocus():
    fail("the input box took no focus")
key("ctrl+a")
key("0", "period", "3")
if not pump(5, lambda: any(text.startswith(GUIDANCE) for text in heard)):
    fail(f"typing 0.3 started no lesson; heard {heard}")
if input_box.queryText().getText(0, -1) != "0.3":
    fail(f"the input box holds {input_box.queryText().getText(0, -1)!r}")

said = everything_said(frame)
for hidden, what in ((CODE, "the final code"), (STREAM, "the stream")):
    if any(hidden in text for text in said):
        fail(f"{what} shows before its turn")
if table_rows(frame) != NO_ROWS:
    fail(f"rows shown at the start of the lesson: {table_rows(frame)}")

# Step 1 of 0.3 decides 0: answered by the button, as a screen reader presses it.
heard.clear()
named(frame, pyatspi.ROLE_PUSH_BUTTON, "答え 0").queryAction().doAction(0)
if not pump(5, lambda: any(text.startswith(FIRST_VERDICT) for text in heard)):
    fail(f"no verdict for step 1; heard {heard}")
if table_rows(frame) != {**NO_ROWS, SAR_TABLE: 1}:
    fail(f"after step 1 the tables hold {table_rows(frame)} rows, step 1's alone expected")
print("lesson typo test: 0.3 typed, the lesson started at step 1, its later steps hidden")
