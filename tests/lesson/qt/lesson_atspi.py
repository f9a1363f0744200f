# SPDX-License-Identifier: GPL-3.0-or-later
"""What the lesson's AT-SPI tests share: the window as a screen reader finds it,
the names it hears change, and keys sent as a user types them."""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

heard = []


def _on_name_changed(event):
    name = event.source.name if event.source is not None else ""
    if name:
        heard.append(name)


def listen():
    """From now on every accessible name that changes is appended to heard."""
    pyatspi.Registry.registerEventListener(_on_name_changed, "object:property-change:accessible-name")


def pump(seconds, until):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        if until():
            return True
        time.sleep(0.01)
    return until()


def fail(test, message):
    print(f"{test}: {message}", file=sys.stderr)
    sys.exit(1)


def find_window(test, title="解説"):
    for _ in range(200):
        desktop = pyatspi.Registry.getDesktop(0)
        for application in desktop:
            if application is None:
                continue
            for frame in application:
                if frame is not None and frame.name.startswith(title):
                    return frame
        time.sleep(0.1)
    fail(test, f"no window named {title} on the accessibility bus")


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def key(*names):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *names], check=True)


def focus_window(window):
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
