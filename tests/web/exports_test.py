#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The browser edition's downloads carry the desktop's names and numbers.

Usage: exports_test.py PAGE KELVASTO

Each of 信号's plots and each of 解説's sections is saved through its buttons into a
download folder: every plot as PNG (an image of the plot's size) and its numbers as
CSV, each table as CSV, under the names the desktop's Save offers. 信号's time table
must be the byte-for-byte CSV of `kelvasto --figure signal-time` for the same settings,
the other tables must have the desktop's columns and rows, and 解説's table CSV must
be its copy as the desktop saves CSV (a byte-order mark, commas, CR LF).
"""
import csv
import io
import os
import struct
import subprocess
import sys
import tempfile
import time

from selenium.webdriver.common.by import By

from browser import Page, Tally

SIGNAL_FILES = ["signal_signals", "signal_modulator", "signal_spectrum", "signal_sqnr", "signal_amplitude"]
FIGURES = {"signal_signals": "signal-time", "signal_modulator": "signal-modulator",
           "signal_spectrum": "signal-spectrum", "signal_sqnr": "signal-sqnr", "signal_amplitude": "signal-amplitude"}
CYCLES, PERIODS = 4096, 5


def waited_file(path, seconds=20):
    deadline = time.monotonic() + seconds
    while not os.path.exists(path) or os.path.getsize(path) == 0:
        if time.monotonic() > deadline:
            return None
        time.sleep(0.05)
    time.sleep(0.1)
    with open(path, "rb") as file:
        return file.read()


def png_size(data):
    if not data or data[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", data[16:24])


def desktop_figure(program, figure, folder):
    path = os.path.join(folder, f"desktop-{figure}.csv")
    subprocess.run([program, "--figure", figure, path, "sine", "--cycles", str(CYCLES), "--frequency",
                    f"{PERIODS}/{CYCLES}"], check=True, env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    with open(path, "rb") as file:
        return file.read()


def main(arguments):
    page_file, program = arguments
    tally = Tally()
    folder = tempfile.mkdtemp(prefix="kelvasto-downloads-")
    page = Page(page_file)
    try:
        page.driver.execute_cdp_cmd("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": folder})
        page.driver.find_element(By.ID, "signal-switch").click()
        page.wait_for("return kelvastoPage.signalData() !== null", 60)
        page.driver.execute_script("""
            const set = (id, value) => { const box = document.getElementById(id); box.value = String(value);
              box.dispatchEvent(new Event('input')); };
            set('sg-cycles', arguments[0]); set('sg-periods', arguments[1]);""", CYCLES, PERIODS)
        page.wait_for("return kelvastoPage.signalSettled();", 60)
        for key, name in zip(["waveform", "modulator", "spectrum", "sqnr", "amplitude"], SIGNAL_FILES):
            canvas = page.driver.find_element(By.ID, f"sg-{key}-plot")
            size = page.driver.execute_script("return [arguments[0].width, arguments[0].height];", canvas)
            page.driver.find_element(By.ID, f"sg-{key}-png").click()
            picture = waited_file(os.path.join(folder, f"{name}.png"))
            tally.check(png_size(picture) == tuple(size), lambda: f"{name}.png: {png_size(picture)}, plot {size}")
            page.driver.find_element(By.ID, f"sg-{key}-csv").click()
            table = waited_file(os.path.join(folder, f"{name}.csv"))
            theirs = desktop_figure(program, FIGURES[name], folder)
            if name in ("signal_signals", "signal_modulator"):
                tally.check(table == theirs, lambda: f"{name}.csv differs from --figure {FIGURES[name]}'s")
            else:
                mine_rows = list(csv.reader(io.StringIO((table or b"").decode())))
                their_rows = list(csv.reader(io.StringIO(theirs.decode())))
                tally.check(mine_rows[:1] == their_rows[:1] and len(mine_rows) == len(their_rows),
                            lambda: f"{name}.csv: {len(mine_rows)} rows under {mine_rows[:1]}, the desktop's "
                                    f"{len(their_rows)} under {their_rows[:1]}")
        page.driver.execute_script("kelvastoPage.showView('explain');")
        for key in ("sar", "delta_sigma", "comparison"):
            page.driver.find_element(By.ID, f"ex-{key}-csv").click()
            table = waited_file(os.path.join(folder, f"{key}.csv"))
            copy = page.driver.execute_script("return kelvastoPage.tableText(arguments[0]);", key)
            expected = ("\ufeff" + "".join(line.replace("\t", ",") + "\r\n" for line in copy.splitlines())).encode()
            tally.check(table == expected, lambda: f"{key}.csv: {table[:80]!r}, expected {expected[:80]!r}")
            page.driver.find_element(By.ID, f"ex-{key}-png").click()
            tally.check(png_size(waited_file(os.path.join(folder, f"{key}.png"))) is not None,
                        lambda: f"{key}.png is no PNG")
    finally:
        page.close()
    return tally.result()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
