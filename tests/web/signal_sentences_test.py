#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""信号's sentences in the browser edition are the desktop window's.

Usage: signal_sentences_test.py PAGE DESKTOP_SIGNAL_SENTENCES CATALOGUE_FOLDER

For settings that make each kind of sentence (an SQNR, a constant input and its
idle tone, an overload and a stuck stream at each order, an input that does not
move, a band that misses the input, settings the cycles bound), in Japanese and
English, the settings are typed into the page's 信号: its result, stream, clocks
and model sentences must equal, to the character, the ones the desktop's window
shows for the same settings (desktop_signal_sentences).
"""
import os
import subprocess
import sys
import tempfile

from selenium.webdriver.common.by import By

from browser import Page, Tally

# shape, amplitude, offset, periods, cycles, order, OSR, SAR bits, moving average, sinc².
CASES = [
    ("sine", 0.25, 0.45, 5, 2048, 2, 16, 8, 32, 50),
    ("triangle", 0.3, 0.5, 5, 4096, 2, 64, 12, 64, 64),
    ("constant", 0, 0.4, 5, 4096, 1, 64, 8, 64, 64),
    ("step", 1.0, -1.0, 5, 2048, 1, 16, 8, 32, 50),
    ("constant", 0, 1.2, 5, 2048, 2, 16, 8, 32, 50),
    ("sine", 0, 0.5, 5, 4096, 1, 64, 8, 64, 64),
    ("sine", 0.3, 0.5, 1500, 4096, 1, 64, 8, 64, 64),
    ("sine", 0.3, 0.5, 331, 128, 1, 64, 8, 5000, 40000),
]
KEYS = ("result", "stream", "clocks", "model")
FIELDS = ("sg-shape", "sg-amplitude", "sg-offset", "sg-periods", "sg-cycles", "sg-order", "sg-osr", "sg-bits",
          "sg-average", "sg-sinc2")


def desktop_sentences(program, folder, language):
    lines = "".join(" ".join(str(v) for v in case) + "\n" for case in CASES)
    with tempfile.TemporaryDirectory() as home:
        out = subprocess.run([program, language, folder], input=lines.encode(), capture_output=True, check=True,
                             env={"QT_QPA_PLATFORM": "offscreen", "LANG": "C.UTF-8", "HOME": home,
                                  "XDG_CONFIG_HOME": os.path.join(home, "config")}).stdout.decode()
    blocks = out.split("==\n")[1:]
    return [dict(zip(KEYS, block.split("\n")[:4])) for block in blocks]


def main(arguments):
    page_file, program, folder = arguments
    tally = Tally()
    page = Page(page_file)
    run = page.driver.execute_script
    try:
        page.driver.find_element(By.ID, "signal-switch").click()
        page.wait_for("return kelvastoPage.signalData() !== null", 60)
        for language in ("ja", "en"):
            run(f"const s = document.getElementById('language'); s.value = '{language}';"
                "s.dispatchEvent(new Event('change'));")
            desktop = desktop_sentences(program, folder, language)
            tally.check(len(desktop) == len(CASES), lambda: f"{language}: the desktop said {len(desktop)} cases")
            for case, expected in zip(CASES, desktop):
                run("""
                    const [ids, values] = arguments;
                    ids.forEach((id, i) => {
                      const box = document.getElementById(id);
                      box.value = String(values[i]);
                      box.dispatchEvent(new Event('input'));
                    });""", FIELDS, case)
                # The sentence of the largest amplitudes followed comes with the sweep.
                page.wait_for("return kelvastoPage.signalSettled();", 60)
                said = run("return kelvastoPage.signalData().sentences;")
                for key in KEYS:
                    tally.check(said[key] == expected[key],
                                lambda: f"{language} {case} {key}: page {said[key]!r}, desktop {expected[key]!r}")
    finally:
        page.close()
    return tally.result()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
