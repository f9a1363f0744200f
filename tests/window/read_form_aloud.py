#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the Kelvasto window through AT-SPI as a screen reader would: presses the
conversion button through its action, then prints the surface's text and the
input box's name as JSON."""
import json
import sys
import time

import pyatspi


def find(accessible, test):
    if test(accessible):
        return accessible
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        found = child is not None and find(child, test)
        if found:
            return found
    return None


def the_window():
    desktop = pyatspi.Registry.getDesktop(0)
    for _ in range(100):
        for application in desktop:
            if application is None:
                continue
            frame = find(application, lambda a: a.name == "Kelvasto" and a.getRole() == pyatspi.ROLE_FRAME)
            if frame:
                return frame
        time.sleep(0.1)
    sys.exit("no Kelvasto window on the accessibility bus")


def surface_text(frame):
    text = frame.queryText()
    return text.getText(0, text.characterCount)


frame = the_window()
button = find(frame, lambda a: a.getRole() == pyatspi.ROLE_PUSH_BUTTON)
entry = find(frame, lambda a: a.getRole() in (pyatspi.ROLE_ENTRY, pyatspi.ROLE_TEXT))
if button is None or entry is None:
    sys.exit("the window has no button or no input box")
before = surface_text(frame)
button.queryAction().doAction(0)
after = ""
for _ in range(50):
    after = surface_text(frame)
    if after:
        break
    time.sleep(0.1)
json.dump({"before": before, "after": after, "button": button.name, "entry": entry.name},
          sys.stdout, ensure_ascii=False)
