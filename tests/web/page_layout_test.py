#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The browser edition offline, on a laptop's, a tablet's and a phone's screen.

Usage: page_layout_test.py PAGE [--screenshots FOLDER]

The page is opened from file:// with the network off, A-D変換 focused first
as on the desktop (offline emulation and a
proxy that answers nothing): it must ask for nothing beyond the file and still give
the report. At 1366×768, 1180×820 and 360×740, in the main view and in 解説, in Japanese
and in English, the page
itself must not scroll sideways, each of its own controls must be at least 44 px
high, Form1 must fit the width and its box must be labelled as on the desktop.
Without WebAssembly the page must say so. With --screenshots each view is saved as FOLDER/web-NAME-WIDTHxHEIGHT.png.
"""
import os
import sys

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from browser import Page, Tally

SCREENS = [(1366, 768), (1180, 820), (360, 740)]
# In every view the page lays out itself: 解説, the lesson, 信号 and the printing's settings.
OWN_CONTROLS = ("header button:not([hidden]), header select, .explain button, .explain select, "
                ".explain input[type=number], .explain input[type=text], .explain input[type=range], .explain .check")


def problems_in_view(page, view):
    return page.driver.execute_script("""
        const problems = [];
        const root = document.scrollingElement;
        if (root.scrollWidth > window.innerWidth)
          problems.push(`the page scrolls sideways: ${root.scrollWidth} px in ${window.innerWidth}`);
        for (const c of document.querySelectorAll(arguments[0])) {
          const box = c.getBoundingClientRect();
          if (c.offsetParent !== null && box.height < 44)
            problems.push(`${c.id || c.className || c.tagName} is ${box.height.toFixed(1)} px high`);
        }
        if (arguments[1] === 'main') {
          const frame = document.getElementById('form1-frame').getBoundingClientRect();
          if (frame.right > window.innerWidth) problems.push(`Form1 ends at ${frame.right} of ${window.innerWidth}`);
          const box = document.getElementById('Text1');
          const label = document.getElementById(box.getAttribute('aria-labelledby'));
          if (!label || label.textContent !== '入力電圧') problems.push('the box is not labelled 入力電圧');
        }
        return problems;""", OWN_CONTROLS, view)


def choose_language(page, language):
    page.driver.execute_script(f"const s = document.getElementById('language'); s.value = '{language}';"
                               "s.dispatchEvent(new Event('change'));")


def main(arguments):
    page_file = arguments[0]
    shots = arguments[arguments.index("--screenshots") + 1] if "--screenshots" in arguments else None
    tally = Tally()

    page = Page(page_file, offline=True, extra_flags=["--proxy-server=http://127.0.0.1:9",
                                                      "--proxy-bypass-list=<-loopback>"])
    run = page.driver.execute_script
    try:
        # As on the desktop, A-D変換 has the focus first, and Enter presses it.
        focused = run("return document.activeElement.id;")
        page.driver.switch_to.active_element.send_keys(Keys.ENTER)
        first = page.shown()
        tally.check(focused == "Command1-0" and first[0] == "report" and len(first[1]) == 7,
                    lambda: f"the first focus {focused!r}, Enter on it gave {first[:2]}")
        shown = page.type_and_press("0.3")
        asked = run("return performance.getEntriesByType('resource').map((e) => e.name)"
                    ".filter((name) => !name.startsWith('data:') && !name.startsWith('blob:'));")
        tally.check(shown[0] == "report" and len(shown[1]) == 7 and not asked,
                    lambda: f"offline: {shown[0]} of {len(shown[1])} lines, asked for {asked}")
        # The copy is the report as the command line writes it: the shown lines, each ended.
        run("navigator.clipboard.writeText = (text) => { window.copiedText = text; return Promise.resolve(); };")
        page.driver.find_element(By.ID, "copy-report").click()
        page.wait_for("return typeof window.copiedText === 'string'")
        copied = run("return window.copiedText;")
        tally.check(copied == "".join(line + "\n" for line in shown[1]), lambda: f"the report's copy: {copied!r}")
        # The language chosen is kept in the browser's storage for the next visit.
        choose_language(page, "en")
        page.open()
        kept = run("return [document.getElementById('language').value,"
                   "document.getElementById('view-switch').textContent];")
        tally.check(kept == ["en", "Open the explanation"], lambda: f"the language after a reload: {kept}")
    finally:
        page.close()

    # A browser without WebAssembly says so in both languages, rather than showing nothing.
    page = Page(page_file, open_now=False)
    try:
        page.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": "delete window.WebAssembly;"})
        page.driver.get(page.url)
        said = page.driver.execute_script("const p = document.getElementById('no-wasm');"
                                          "return p.hidden ? '' : p.textContent;")
        tally.check("WebAssembly" in said and "ブラウザー" in said, lambda: f"without WebAssembly: {said!r}")
    finally:
        page.close()

    for width, height in SCREENS:
        for language in ("ja", "en"):
            page = Page(page_file, width, height)
            try:
                choose_language(page, language)
                page.type_and_press("0.3")
                for view in ("main", "explain", "lesson", "signal", "print"):
                    if view == "explain":
                        page.driver.find_element(By.ID, "view-switch").click()
                        page.wait_for("return document.getElementById('ex-sar-table').textContent.length > 0")
                    elif view != "main":
                        page.driver.execute_script("kelvastoPage.showView(arguments[0]);", view)
                    if view == "signal":
                        # Its sweep of the amplitudes, drawn after the rest, with its sentences.
                        page.wait_for("return kelvastoPage.signalSettled();", 60)
                    found = problems_in_view(page, view)
                    tally.check(not found, lambda: f"{view} in {language} at {width}x{height}: " + "; ".join(found))
                    # Japanese, the program's own language, in the pictures.
                    if shots and language == "ja":
                        page.driver.execute_script("window.scrollTo(0, 0);")
                        page.driver.save_screenshot(os.path.join(shots, f"web-{view}-{width}x{height}.png"))
            finally:
                page.close()
    return tally.result()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
