# SPDX-License-Identifier: GPL-3.0-or-later
"""Debian's Chromium, driven through WebDriver, with the browser edition open.

Shared by the browser edition's tests: opens the page from file://, waits for it to
be ready, types into Form1's box with real keys and reads back what the page shows.
"""
import os
import shutil
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys


def chromium_flags(width, height):
    """Headless, with the background traffic this closed network refuses turned off."""
    flags = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
             "--disable-component-update", "--disable-sync", f"--window-size={width},{height}",
             "--hide-scrollbars"]
    # Chromium will not start as root without it; users run it as themselves.
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        flags.append("--no-sandbox")
    return flags


class Page:
    def __init__(self, page, width=1366, height=768, extra_flags=(), offline=False, open_now=True):
        self.profile = tempfile.mkdtemp(prefix="kelvasto-chromium-")
        options = webdriver.ChromeOptions()
        for flag in chromium_flags(width, height) + list(extra_flags) + [f"--user-data-dir={self.profile}"]:
            options.add_argument(flag)
        options.binary_location = shutil.which("chromium") or "/usr/bin/chromium"
        driver_path = shutil.which("chromedriver") or "/usr/bin/chromedriver"
        self.driver = webdriver.Chrome(service=Service(driver_path), options=options)
        self.driver.set_window_size(width, height)
        # The viewport itself at the screen's size, as a phone or tablet has it.
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                    {"width": width, "height": height, "deviceScaleFactor": 1,
                                     "mobile": width < 800})
        if offline:
            self.driver.execute_cdp_cmd("Network.enable", {})
            self.driver.execute_cdp_cmd("Network.emulateNetworkConditions",
                                        {"offline": True, "latency": 0, "downloadThroughput": 0,
                                         "uploadThroughput": 0})
        self.url = "file://" + os.path.abspath(page)
        if open_now:
            self.open()

    def open(self):
        self.driver.get(self.url)
        self.wait_for("return document.body.dataset.ready === 'true'")
        self.box = self.driver.find_element(By.ID, "Text1")

    def wait_for(self, script, seconds=20):
        deadline = time.monotonic() + seconds
        while not self.driver.execute_script(script):
            if time.monotonic() > deadline:
                raise TimeoutError(f"the page never gave: {script}\n{self.driver.get_log('browser')}")
            time.sleep(0.02)

    def close(self):
        self.driver.quit()
        shutil.rmtree(self.profile, ignore_errors=True)

    def type_and_press(self, text):
        """Clears the box, types the text with real keys and presses Enter."""
        self.ready_box()
        if text:
            self.box.send_keys(text)
        self.box.send_keys(Keys.ENTER)
        return self.shown()

    def insert_and_press(self, text):
        """Commits the text as an input method commits it, then presses Enter."""
        self.ready_box()
        self.driver.execute_cdp_cmd("Input.insertText", {"text": text})
        self.box.send_keys(Keys.ENTER)
        return self.shown()

    def compose_and_press(self, text):
        """Composes the text as an input method does, one character more at a time,
        with Enter pressed while the composition is open as an input method passes
        it on (key code 229), which must not convert; then commits it and presses
        Enter. A conversion during the composition is given as ("pressed while
        composing", ...)."""
        self.ready_box()
        self.driver.execute_script(
            "if (window.presses === undefined)"
            "  document.addEventListener('kelvasto-report', () => ++window.presses);"
            "window.presses = 0;")
        for end in range(1, len(text) + 1):
            self.driver.execute_cdp_cmd("Input.imeSetComposition",
                                        {"text": text[:end], "selectionStart": end, "selectionEnd": end})
        for kind in ("rawKeyDown", "keyUp"):
            self.driver.execute_cdp_cmd("Input.dispatchKeyEvent",
                                        {"type": kind, "key": "Enter", "code": "Enter", "windowsVirtualKeyCode": 229})
        if self.driver.execute_script("return window.presses;"):
            return ["pressed while composing", text, None]
        self.driver.execute_cdp_cmd("Input.insertText", {"text": text})
        self.box.send_keys(Keys.ENTER)
        return self.shown()

    def ready_box(self):
        self.driver.execute_script(
            "document.getElementById('refusal').hidden = true;"
            "const box = document.getElementById('Text1'); box.value = ''; box.focus();")

    def shown(self):
        """What the page shows after a press: ("report", lines) from the printed
        items, grouped by their y and ordered by x, with the copy's text beside them;
        or ("refused", message)."""
        return self.driver.execute_script("""
            const refusal = document.getElementById('refusal');
            if (!refusal.hidden) return ['refused', document.getElementById('refusal-text').textContent, null];
            const rows = new Map();
            for (const run of document.querySelectorAll('#report .run')) {
              const y = parseFloat(run.style.top);
              if (!rows.has(y)) rows.set(y, []);
              rows.get(y).push([parseFloat(run.style.left), run.textContent]);
            }
            const lines = [...rows.keys()].sort((a, b) => a - b).map(
              (y) => rows.get(y).sort((a, b) => a[0] - b[0]).map((r) => r[1]).join(''));
            return ['report', lines, kelvastoPage.report()];
        """)


class Tally:
    """The checks of one test script: each failure printed, and the closing line."""

    def __init__(self):
        self.passed = self.failed = 0

    def check(self, ok, problem):
        """Counts one check; problem() says what went wrong, only asked when it did."""
        if ok:
            self.passed += 1
        else:
            self.failed += 1
            print(f"FAIL {problem()}")

    def result(self):
        print(f"{self.passed} passed, {self.failed} failed")
        return 1 if self.failed else 0
