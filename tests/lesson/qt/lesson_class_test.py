#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A lesson as a class runs it, as a screen reader finds it, on the screen, scale
and zoom the caller chose.

Usage: lesson_class_test.py WINDOW_ID

The program must show the lesson in predict mode, opened on the text 0.3x. The
test types 0.3 as a student does, and then at every turn the lesson's question,
verdict and whatever else it says lie wholly inside the visible part of their
pane. On the way: the harder level marks a wrong threshold ×, and 96/256, 3/8 and
0.375 each ○ for 0.3's step 3; after a click into a section's text the key 1
answers; each row just decided is in sight, and once the comparisons are done the
delta-sigma table, before its first row and after, the offer's coming included; 0.7 typed over 0.3 mid-lesson stays in the box and a new
lesson is offered with no dialog; taken, 0.7's lesson asks cycle 1 from reset.
"""
import os
import subprocess
import sys

import pyatspi

from lesson_atspi import descendants, find_window, focus_window, heard, key, listen, pump
from lesson_atspi import fail as fail_test

CODE_03 = "01001100"
CODE_07 = "10110011"
THRESHOLDS_03 = ["1/2", "1/4", None]  # steps 1 and 2, then step 3's answer under test
OFFER = "入力や設定が変わりました。"
RESET_CYCLE_07 = ("○ 正解 (あなたの答え 1、正解 1)：サイクル 1/30 (リセットから始めるので、帰還はまだ"
                  "ありません)：積分器 0 + 入力 0.6999999880… を単精度に丸めて 0.6999999880…、"
                  "0.6999999880… ≥ 0？ はい → 出力 1")

window = sys.argv[1] if len(sys.argv) > 1 else ""
# AT-SPI gives places in the window's own pixels; the mouse moves in the screen's.
SCALE = float(os.environ.get("QT_SCALE_FACTOR", "1"))


def fail(message):
    fail_test("lesson class test", message)


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def named(root, role, name):
    for node in descendants(root):
        if node.getRole() == role and node.name == name:
            return node
    fail(f"nothing of role {role} named {name!r}")


def starting(root, role, start):
    for node in descendants(root):
        if node.getRole() == role and node.name.startswith(start):
            return node
    fail(f"nothing of role {role} starting {start!r}")


def inside(inner, outer):
    x, y, w, h = inner
    ox, oy, ow, oh = outer
    return ox <= x and oy <= y and x + w <= ox + ow and y + h <= oy + oh


def viewports(frame):
    """The visible part of each pane of the window's splitter: a scroll area's viewport."""
    split = next(node for node in descendants(frame) if node.getRole() == pyatspi.ROLE_SPLIT_PANE)
    return [area[0] for area in split if area is not None and area.childCount > 0]


def pane_of(frame, node):
    panes = viewports(frame)
    ancestor = node.parent
    while ancestor is not None:
        for pane in panes:
            if ancestor == pane:
                return pane
        ancestor = ancestor.parent
    fail(f"{node.name!r} is in no pane of the window")


def shown(node):
    return extents(node)[2] > 0 and extents(node)[3] > 0


# The panel's rows of controls: in sight whenever the whole panel fits its pane; the
# rest (the verdict, the question, the offer, the threshold's box) always.
CONTROLS = {"戻る", "次へ", "答え 1", "答え 0", "質問するサイクル数："}


def is_control(node):
    return node.name in CONTROLS or "問中" in node.name


def check_in_view(frame, turn):
    """What the lesson shows lies wholly in its visible pane: all of it where the
    panel fits, and its question and verdict always."""
    panel = named(frame, pyatspi.ROLE_FRAME, "レッスン")
    pane = pane_of(frame, panel)
    seen = extents(pane)
    fits = extents(panel)[3] <= seen[3]
    roles = (pyatspi.ROLE_LABEL, pyatspi.ROLE_TEXT, pyatspi.ROLE_PUSH_BUTTON)
    for node in descendants(panel):
        if node.getRole() not in roles or not shown(node):
            continue
        if node.getRole() == pyatspi.ROLE_LABEL and not node.name:
            continue
        if not fits and is_control(node):
            continue
        if not inside(extents(node), seen):
            fail(f"{turn}: {node.name[:60]!r} at {extents(node)} is cut by its pane at {seen}")


def wait_heard(turn, start):
    if not pump(8, lambda: any(text.startswith(start) for text in heard)):
        fail(f"{turn}: nothing heard starting {start!r}; heard {heard}")


def answer_bit(frame, turn, bit, right):
    heard.clear()
    key(bit)
    verdict = ("○ 正解" if bit == right else "× 不正解") + f" (あなたの答え {bit}、正解 {right})："
    wait_heard(turn, verdict)
    check_in_view(frame, turn)


def answer_threshold(frame, turn, typed, right):
    box = named(frame, pyatspi.ROLE_TEXT, "しきい値の答え")
    if not shown(box):
        fail(f"{turn}: no threshold box shown")
    box.queryComponent().grabFocus()
    heard.clear()
    subprocess.run(["xdotool", "type", "--delay", "20", typed], check=True)
    key("Return")
    wait_heard(turn, ("○ 正解" if right else "× 不正解") + f" (あなたの答え {typed}、しきい値 ")
    check_in_view(frame, turn)


def press(frame, role, name):
    node = named(frame, role, name)
    node.queryComponent().grabFocus()
    node.queryAction().doAction(0)


def cell_in_view(frame, table_name, turn, header):
    table = named(frame, pyatspi.ROLE_TABLE, table_name)
    pane = extents(pane_of(frame, table))
    grid = table.queryTable()
    column = next(c for c in range(grid.nColumns) if grid.getColumnDescription(c) == header)
    if grid.nRows == 0:
        cell = named(table, pyatspi.ROLE_TABLE_COLUMN_HEADER, header)
    else:
        cell = grid.getAccessibleAt(grid.nRows - 1, column)
    if not inside(extents(cell), pane) or not inside(extents(cell), extents(table)):
        fail(f"{turn}: {table_name}'s {header} of row {grid.nRows} at {extents(cell)} is out of sight: "
             f"pane {pane}, table {extents(table)}")


def no_dialog(turn):
    for application in pyatspi.Registry.getDesktop(0):
        if application is None:
            continue
        for child in application:
            if child is not None and child.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT):
                fail(f"{turn}: a dialog {child.name!r} opened")


def type_over_a_typo(frame, input_box):
    """The lesson opened on a typo starts once 0.3 is typed."""
    input_box.queryComponent().grabFocus()
    key("ctrl+a")
    key("0", "period", "3")
    wait_heard("0.3 typed", "最初のビットを予想して")
    check_in_view(frame, "0.3 typed over a typo")


def click_into_a_section(frame):
    """A click into a section's text in sight, which takes the focus."""
    for start in ("逐次比較型は", "ΔΣ型は"):
        text = starting(frame, pyatspi.ROLE_TEXT, start)
        pane = extents(pane_of(frame, text))
        x, y, w, h = extents(text)
        top, bottom = max(y, pane[1]), min(y + h, pane[1] + pane[3])
        if bottom > top:
            break
    else:
        fail("no section's text in sight")
    place = [str(round(SCALE * value)) for value in (x + w // 2, (top + bottom) // 2)]
    subprocess.run(["xdotool", "mousemove", "--sync", *place, "click", "1"], check=True)
    if not pump(5, lambda: text.getState().contains(pyatspi.STATE_FOCUSED)):
        fail("the click gave the section's text no focus")


def harder_level(frame):
    """Each threshold typed first; step 3's wrong once, then right in three forms,
    each in a lesson of its own. Step 2's bit is answered after a click into a
    section's text."""
    press(frame, pyatspi.ROLE_CHECK_BOX, "しきい値も自分で求める")
    wait_heard("the harder level", "ステップ 1/8：試行コード 10000000 のしきい値")
    check_in_view(frame, "the harder level's first question")
    for third, right in (("0.37", False), ("96/256", True), ("3/8", True), ("0.375", True)):
        if third != "0.37":
            # A new lesson for each form: off and on again.
            press(frame, pyatspi.ROLE_CHECK_BOX, "1 ステップずつ表示")
            press(frame, pyatspi.ROLE_CHECK_BOX, "1 ステップずつ表示")
            wait_heard(f"a new lesson for {third}", "ステップ 1/8：試行コード 10000000 のしきい値")
        answer_threshold(frame, "step 1's threshold", "1/2", True)
        answer_bit(frame, "step 1", "0", "0")
        answer_threshold(frame, "step 2's threshold", "1/4", True)
        if third == "0.37":
            click_into_a_section(frame)
        answer_bit(frame, "step 2", "1", "1")
        answer_threshold(frame, f"step 3's threshold {third}", third, right)
        if not any(text.endswith("しきい値 96/256 = 0.375)") for text in heard):
            fail(f"step 3's verdict does not give the threshold: {heard}")
    press(frame, pyatspi.ROLE_CHECK_BOX, "しきい値も自分で求める")


def bits_and_the_cycle_table(frame, first_step):
    """0.3's bits from the step given, then the table of cycles in sight."""
    focus_window(window)
    for step in range(first_step, 8):
        answer_bit(frame, f"step {step + 1}", CODE_03[step], CODE_03[step])
        if step < 7:  # after the last comparison the cycle asked next is brought into view
            cell_in_view(frame, "逐次比較型の表", f"step {step + 1} answered", "ビット")
    cell_in_view(frame, "ΔΣ型の表", "cycle 1 asked", "出力ビット")
    answer_bit(frame, "cycle 1", "1", "1")
    cell_in_view(frame, "ΔΣ型の表", "cycle 1 answered", "出力ビット")


def text_typed_mid_lesson(frame, input_box):
    """0.7 typed over 0.3 mid-lesson: kept in the box, a new lesson offered in the window."""
    input_box.queryComponent().grabFocus()
    heard.clear()
    key("ctrl+a")
    key("0", "period", "7", "Tab")
    if not pump(5, lambda: any(text.startswith(OFFER) for text in heard)):
        no_dialog("0.7 typed mid-lesson")
        fail(f"0.7 typed mid-lesson: no new lesson offered; heard {heard}")
    typed = input_box.queryText().getText(0, -1)
    if typed != "0.7":
        fail(f"typing 0.7 mid-lesson left {typed!r} in the box")
    no_dialog("0.7 typed mid-lesson")
    check_in_view(frame, "the new lesson offered")
    # The lesson's part grew for the offer: the row just decided is still in sight.
    pump(1, lambda: False)
    cell_in_view(frame, "ΔΣ型の表", "the new lesson offered", "出力ビット")
    press(frame, pyatspi.ROLE_PUSH_BUTTON, "新しいレッスンを始める")
    wait_heard("0.7's lesson", "最初のビットを予想して")


def cycle_one_from_reset(frame):
    """0.7's bits, then its cycle 1 asked and answered from reset."""
    for step, bit in enumerate(CODE_07):
        answer_bit(frame, f"0.7's step {step + 1}", bit, bit)
    question = [node.name for node in descendants(frame)
                if node.getRole() == pyatspi.ROLE_LABEL and node.name.startswith("サイクル 1/30")]
    if not question or "リセット" not in question[0]:
        fail(f"0.7's cycle 1 is not asked from reset: {question}")
    heard.clear()
    key("1")
    wait_heard("0.7's cycle 1", RESET_CYCLE_07)
    check_in_view(frame, "0.7's cycle 1")


def main():
    frame = find_window("lesson class test")
    listen()
    focus_window(window)
    input_box = named(frame, pyatspi.ROLE_TEXT, "入力電圧")
    type_over_a_typo(frame, input_box)
    harder_level(frame)
    bits_and_the_cycle_table(frame, 2)
    text_typed_mid_lesson(frame, input_box)
    cycle_one_from_reset(frame)
    print("lesson class test: the question and verdict in sight at every turn; thresholds marked; "
          "keys from a section's text; 0.7 offered in the window and asked from reset")


if __name__ == "__main__":
    main()
