#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""解説's tables in the browser edition copy as the desktop's copy them.

Usage: explanation_tables_test.py PAGE DESKTOP_TABLE_COPY CATALOGUE_FOLDER

For a sample of inputs, word lengths and cycle counts, in Japanese and English,
the input and settings are typed into the page's 解説 and each table's copy button
is pressed; the text the page puts on the clipboard must equal the desktop
window's copy (desktop_table_copy). The page's table must show as many rows as the
copy has, and the block diagrams, plots and sentences must be there with text a
screen reader reads.
"""
import subprocess
import sys

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from browser import Page

SAMPLE = [("0.3", 8, 30), ("0.7", 1, 1), ("０．２５", 16, 4096), ("1e-3", 12, 100), ("-0.25", 4, 7), ("1", 16, 33),
          ("0.99999994", 10, 257)]
TABLES = ("sar", "delta_sigma", "comparison")


def desktop_copies(program, folder, language):
    lines = "".join(f"{text}\t{bits}\t{cycles}\n" for text, bits, cycles in SAMPLE)
    out = subprocess.run([program, language, folder], input=lines.encode(), capture_output=True, check=True,
                         env={"QT_QPA_PLATFORM": "offscreen", "LANG": "C.UTF-8"}).stdout.decode()
    copies, current = [], None
    for line in out.splitlines(keepends=True):
        if line.startswith("== "):
            current = [line[3:].strip(), ""]
            copies.append(current)
        else:
            current[1] += line
    return [copies[i:i + 3] for i in range(0, len(copies), 3)]


def set_field(page, element_id, value):
    field = page.driver.find_element(By.ID, element_id)
    field.send_keys(Keys.CONTROL, "a")
    field.send_keys(str(value))


def main(arguments):
    page_file, program, folder = arguments
    failures = checks = 0
    page = Page(page_file)
    try:
        # The clipboard as the page writes it, kept where the test can read it.
        page.driver.execute_script(
            "navigator.clipboard.writeText = (text) => { window.copiedText = text; return Promise.resolve(); };")
        page.driver.find_element(By.ID, "view-switch").click()
        for language in ("ja", "en"):
            page.driver.execute_script(f"localStorage.setItem('kelvasto.language', '{language}');"
                                       "const s = document.getElementById('language');"
                                       f"s.value = '{language}'; s.dispatchEvent(new Event('change'));")
            for (text, bits, cycles), copies in zip(SAMPLE, desktop_copies(program, folder, language)):
                set_field(page, "ex-input", text)
                set_field(page, "ex-bits", bits)
                set_field(page, "ex-cycles", cycles)
                for name, expected in copies:
                    page.driver.execute_script("window.copiedText = null;")
                    page.driver.find_element(By.ID, f"ex-{name}-copy").click()
                    page.wait_for("return window.copiedText !== null")
                    copied = page.driver.execute_script("return window.copiedText;")
                    rows = page.driver.execute_script(
                        f"return Number(document.querySelector('#ex-{name}-table table').getAttribute('aria-rowcount'));")
                    checks += 1
                    where = f"{language} {text} {bits} bits {cycles} cycles, {name}"
                    if copied != expected:
                        failures += 1
                        got, want = copied.splitlines(), expected.splitlines()
                        first = next((i for i, (a, b) in enumerate(zip(got, want)) if a != b), min(len(got), len(want)))
                        print(f"FAIL {where}: line {first + 1}: {got[first:first + 1]!r}, not {want[first:first + 1]!r}")
                    elif rows != expected.count("\n"):
                        failures += 1
                        print(f"FAIL {where}: the page's table has {rows} rows, the copy {expected.count(chr(10))}")
                # The delta-sigma table scrolled to its end shows its last cycles, in order.
                page.driver.execute_script("const box = document.getElementById('ex-delta_sigma-table');"
                                           "box.scrollTop = box.scrollHeight; box.dispatchEvent(new Event('scroll'));")
                page.wait_for("return new Promise((done) => requestAnimationFrame(() => done(true)))")
                last = page.driver.execute_script("""
                    const box = document.getElementById('ex-delta_sigma-table');
                    const shown = [...box.querySelectorAll('tr.cells')].filter((row) => {
                      const r = row.getBoundingClientRect(), b = box.getBoundingClientRect();
                      return r.bottom > b.top && r.top < b.bottom; });
                    return shown.map((row) => row.firstChild.textContent);""")
                checks += 1
                if not last or last[-1] != str(cycles) or last != [str(n) for n in range(int(last[0]), cycles + 1)]:
                    failures += 1
                    print(f"FAIL {language} {text} {cycles} cycles: the scrolled table ends with cycles {last}")
                # 正確な値: the cells show every digit the copy holds, else a cut form.
                page.driver.execute_script("const box = document.getElementById('ex-delta_sigma-table');"
                                           "box.scrollTop = 0; box.dispatchEvent(new Event('scroll'));")
                page.wait_for("return new Promise((done) => requestAnimationFrame(() => done(true)))")
                for every_digit in (True, False):
                    page.driver.execute_script(f"const c = document.getElementById('ex-all'); c.checked = {str(every_digit).lower()};"
                                               "c.dispatchEvent(new Event('change'));")
                    shown = page.driver.execute_script(
                        "return document.querySelector('#ex-delta_sigma-table tr.cells td:nth-child(4)').textContent;")
                    whole = copies[1][1].splitlines()[1].split("\t")[3]
                    checks += 1
                    if (shown == whole) != (every_digit or "…" not in shown and len(whole) <= 12):
                        failures += 1
                        print(f"FAIL {language} {text}: with every digit {every_digit} cycle 1 shows {shown!r} for {whole!r}")
                # What a screen reader reads beside the tables.
                alternatives = page.driver.execute_script("""
                    return [...document.querySelectorAll('#explain-view canvas')].map((c) => c.getAttribute('aria-label') || '')
                      .concat([document.querySelector('#ex-sar-sentences').textContent,
                               document.querySelector('#ex-ds-sentences').textContent]);""")
                checks += 1
                if any(len(a) < 10 for a in alternatives):
                    failures += 1
                    print(f"FAIL {language} {text}: a plot or diagram has no text alternative: {alternatives}")
    finally:
        page.close()
    print(f"{checks - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
