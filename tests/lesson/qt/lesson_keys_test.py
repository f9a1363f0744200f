#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives a lesson in predict mode by keys only, as a screen reader hears it.

Usage: lesson_keys_test.py WINDOW_ID

The program must already show the lesson for 0.3 at 8 bits and 30 cycles with the
focus on the lesson. Every answer is one key sent to the window; after each one a
verdict must be announced through AT-SPI (the name of a label changes to it).
"""
import sys

import pyatspi

from lesson_atspi import descendants, find_window, focus_window, heard, key, listen, pump
from lesson_atspi import fail as fail_test

# 0.3 at 8 bits: the final code, then the 30-bit stream, as the report prints them.
CODE = "01001100"
STREAM = "100100100100010010010001001001"
WRONG = {2, 12}  # step 3 and cycle 5 are answered wrong on purpose
SUMMARY = "終了：38問中36問正解。間違えた問題：ステップ 3、サイクル 5"

window = sys.argv[1]


def fail(message):
    fail_test("lesson keys test", message)


frame = find_window("lesson keys test")
nodes = list(descendants(frame))
button_names = {node.name for node in nodes if node.getRole() == pyatspi.ROLE_PUSH_BUTTON}
for name in ("戻る", "次へ", "答え 1", "答え 0"):
    if name not in button_names:
        fail(f"no button named {name}: {sorted(button_names)}")
texts = [node for node in nodes if node.getRole() == pyatspi.ROLE_TEXT and node.name == "入力電圧"]
if not texts:
    fail("no input box named 入力電圧")
input_box = texts[0].queryText()
typed_before = input_box.getText(0, -1)

listen()
focus_window(window)

answers = CODE + STREAM
for index, right in enumerate(answers):
    given = right if index not in WRONG else ("1" if right == "0" else "0")
    verdict = ("○ 正解" if given == right else "× 不正解") + f" (あなたの答え {given}、正解 {right})："
    heard.clear()
    key(given)
    if not pump(5, lambda: any(text.startswith(verdict) for text in heard)):
        fail(f"answer {index + 1}: no verdict {verdict!r} announced; heard {heard}")
if not pump(5, lambda: SUMMARY in heard):
    fail(f"no summary announced; heard {heard}")

# Back and forth again: the last verdict is read once more, unchanged.
last_before = [text for text in heard if text.startswith("○ 正解") or text.startswith("× 不正解")][-1]
heard.clear()
key("Left")
key("Right")
if not pump(5, lambda: last_before in heard):
    fail(f"going back and forth lost the last verdict; heard {heard}")

typed_after = input_box.getText(0, -1)
if typed_after != typed_before:
    fail(f"the keys typed into the input box: {typed_before!r} became {typed_after!r}")
print(f"lesson keys test: 38 answers by key, 38 verdicts announced, summary read: {SUMMARY}")
