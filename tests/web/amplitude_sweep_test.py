#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""信号's SQNR against the amplitude in the page: swept in the page's worker while the
page goes on answering, and, where the page may make no worker, swept by the page
itself; either way the desktop's numbers (its SQNR through FFTW within 0.01 dB).

Usage: amplitude_sweep_test.py PAGE PROGRAM
"""
import csv
import io
import os
import subprocess
import sys
import tempfile

from browser import Page, Tally

CYCLES, PERIODS, OSR = 65536, 37, 64
# Where no worker may be made: the page is opened without the constructor.
NO_WORKER = "Object.defineProperty(window, 'Worker', { value: undefined });"
# A setting changed, then timers every 5 ms until the sweep is drawn: the longest wait
# from the change or between two timers. A new amplitude owes no sweep; a new number of periods owes one,
# which leaves the page free where workers sweep it and stops it where the page sweeps
# itself (about 400 ms here).
CHANGE = """
    const done = arguments[arguments.length - 1];
    const box = document.getElementById(arguments[0]);
    let last = performance.now(), longest = 0;
    box.value = String(arguments[1]);
    box.dispatchEvent(new Event('input'));
    const tick = () => {
      const now = performance.now();
      longest = Math.max(longest, now - last);
      last = now;
      if (kelvastoPage.signalSettled()) done(longest);
      else setTimeout(tick, 5);
    };
    setTimeout(tick, 5);"""
# How much longer than after a change that owes no sweep the page may stand still.
STILL = 4


def desktop_rows(program):
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "amplitude.csv")
        subprocess.run([program, "--figure", "signal-amplitude", path, "sine", "--cycles", str(CYCLES),
                        "--frequency", f"{PERIODS}/{CYCLES}", "--osr", str(OSR)], check=True,
                       env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
        with open(path, encoding="utf-8") as file:
            return list(csv.DictReader(file))


def check_rows(tally, name, mine, theirs):
    tally.check(len(mine) == len(theirs) == 61, lambda: f"{name}: {len(mine)} levels, the desktop {len(theirs)}")
    exact = ["amplitude_dbfs", "overload_order_1", "overload_order_2"]
    # An amplitude is 0.5 · 10^(dBFS/20): the browser's pow and the C library's may part in
    # the last bit.
    amplitudes = ["amplitude", "largest_followed_order_1", "largest_followed_order_2"]
    for a, b in zip(mine, theirs):
        wrong = [column for column in exact if a[column] != b[column]]
        wrong += [column for column in amplitudes if (a[column] == "") != (b[column] == "") or
                  (a[column] and abs(float(a[column]) - float(b[column])) > 4e-16 * float(b[column]))]
        for column in ("sqnr_order_1", "sqnr_order_2"):
            if (a[column] == "") != (b[column] == "") or (a[column] and abs(float(a[column]) - float(b[column])) > 0.01):
                wrong.append(column)
        tally.check(not wrong, lambda: f"{name} at {a['amplitude_dbfs']} dBFS: {[(c, a[c], b[c]) for c in wrong]}")


def main(arguments):
    page_file, program = arguments
    theirs = desktop_rows(program)
    tally = Tally()
    for name, before, worker in (("worker", None, True), ("no worker", NO_WORKER, False)):
        page = Page(page_file, open_now=False)
        try:
            if before:
                page.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": before})
            page.open()
            page.driver.find_element("id", "signal-switch").click()
            page.wait_for("return kelvastoPage.signalSettled();", 60)
            page.driver.set_script_timeout(60)
            plain = page.driver.execute_async_script(CHANGE, "sg-amplitude", 0.35)
            longest = page.driver.execute_async_script(CHANGE, "sg-periods", PERIODS)
            print(f"{name}: still at most {longest:.0f} ms while sweeping, {plain:.0f} ms after a new amplitude")
            tally.check(longest < STILL * plain if worker else longest > STILL * plain,
                        lambda: f"{name}: the page stood still {longest:.0f} ms at most while it swept, "
                                f"{plain:.0f} ms after a new amplitude")
            mine = list(csv.DictReader(io.StringIO(page.driver.execute_script(
                "return kelvastoPage.signalTable('amplitude');"))))
            check_rows(tally, name, mine, theirs)
        finally:
            page.close()
    return tally.result()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
