#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""解説's tables in the browser edition copy as the desktop's copy them.

Usage: explanation_tables_test.py PAGE DESKTOP_TABLE_COPY CATALOGUE_FOLDER

For a sample of inputs, word lengths and cycle counts, in Japanese and English,
the input and settings are typed into the page's 解説 and each table's copy button
is pressed; the text the page puts on the clipboard must equal the desktop
window's copy (desktop_table_copy). The page's table must show as many rows as the
copy has, and the block diagrams, plots and sentences must be there with text a
screen reader reads, no word of a diagram drawn over another.
"""
import subprocess
import sys

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from browser import Page, Tally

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


def differs(copied, expected):
    """Where the page's copy first differs from the desktop's."""
    got, want = copied.splitlines(), expected.splitlines()
    first = next((i for i, (a, b) in enumerate(zip(got, want)) if a != b), min(len(got), len(want)))
    return f"line {first + 1}: {got[first:first + 1]!r}, not {want[first:first + 1]!r}"


def cut_form(whole):
    """A cell's digits as the table shows them without 正確な値: ten significant ones, then …."""
    significant = whole.lstrip("-").replace(".", "").lstrip("0")
    if len(significant) <= 10:
        return whole
    kept, seen = "", 0
    for c in whole:
        kept += c
        seen += c.isdigit() and (seen > 0 or c != "0")
        if seen == 10:
            return kept + "…"
    return whole


def main(arguments):
    page_file, program, folder = arguments
    tally = Tally()
    page = Page(page_file)
    run = page.driver.execute_script
    next_frame = "return new Promise((done) => requestAnimationFrame(() => done(true)))"
    try:
        # The clipboard as the page writes it, kept where the test can read it.
        run("navigator.clipboard.writeText = (text) => { window.copiedText = text; return Promise.resolve(); };")
        page.driver.find_element(By.ID, "view-switch").click()
        for language in ("ja", "en"):
            run(f"const s = document.getElementById('language'); s.value = '{language}';"
                "s.dispatchEvent(new Event('change'));")
            for (text, bits, cycles), copies in zip(SAMPLE, desktop_copies(program, folder, language)):
                where = f"{language} {text} {bits} bits {cycles} cycles"
                set_field(page, "ex-input", text)
                set_field(page, "ex-bits", bits)
                set_field(page, "ex-cycles", cycles)
                for name, expected in copies:
                    run("window.copiedText = null;")
                    page.driver.find_element(By.ID, f"ex-{name}-copy").click()
                    page.wait_for("return window.copiedText !== null")
                    copied = run("return window.copiedText;")
                    rows = run(f"return Number(document.querySelector('#ex-{name}-table table')"
                               ".getAttribute('aria-rowcount'));")
                    tally.check(copied == expected, lambda: f"{where}, {name}: {differs(copied, expected)}")
                    tally.check(rows == expected.count("\n"),
                                lambda: f"{where}, {name}: the page's table has {rows} rows, the copy more or fewer")
                # The delta-sigma table scrolled to its end shows its last cycles, in order.
                run("const box = document.getElementById('ex-delta_sigma-table');"
                    "box.scrollTop = box.scrollHeight; box.dispatchEvent(new Event('scroll'));")
                page.wait_for(next_frame)
                last = run("""
                    const box = document.getElementById('ex-delta_sigma-table');
                    const shown = [...box.querySelectorAll('tr.cells')].filter((row) => {
                      const r = row.getBoundingClientRect(), b = box.getBoundingClientRect();
                      return r.bottom > b.top && r.top < b.bottom; });
                    return shown.map((row) => row.firstChild.textContent);""")
                tally.check(bool(last) and last == [str(n) for n in range(int(last[0]), cycles + 1)],
                            lambda: f"{where}: the scrolled table ends with cycles {last}")
                # 正確な値: cycle 1's integrator after the update with every digit the copy
                # holds, else cut.
                run("const box = document.getElementById('ex-delta_sigma-table');"
                    "box.scrollTop = 0; box.dispatchEvent(new Event('scroll'));")
                page.wait_for(next_frame)
                whole = copies[1][1].splitlines()[1].split("\t")[3]
                for every_digit in (True, False):
                    run(f"const c = document.getElementById('ex-all'); c.checked = {str(every_digit).lower()};"
                        "c.dispatchEvent(new Event('change'));")
                    shown = run("return document.querySelector('#ex-delta_sigma-table tr.cells td:nth-child(4)')"
                                ".textContent;")
                    want = whole if every_digit else cut_form(whole)
                    tally.check(shown == want, lambda: f"{where}: 正確な値 {every_digit}: {shown!r}, not {want!r}")
                # What a screen reader reads beside the tables.
                alternatives = run("""
                    return [...document.querySelectorAll('#explain-view canvas')]
                      .map((c) => c.getAttribute('aria-label') || '')
                      .concat([document.querySelector('#ex-sar-sentences').textContent,
                               document.querySelector('#ex-ds-sentences').textContent]);""")
                tally.check(all(len(a) >= 10 for a in alternatives),
                            lambda: f"{where}: a plot or diagram has no text alternative: {alternatives}")
                # No word of a block diagram drawn over another.
                overlaps = run("""
                    const found = [];
                    for (const svg of document.querySelectorAll('#explain-view .diagram svg')) {
                      const boxes = [...svg.querySelectorAll('text')].filter((t) => t.textContent)
                        .map((t) => [t.textContent, t.getBBox()]);
                      boxes.forEach(([a, p], i) => boxes.slice(i + 1).forEach(([b, q]) => {
                        if (p.x + 1 < q.x + q.width && q.x + 1 < p.x + p.width &&
                            p.y + 1 < q.y + q.height && q.y + 1 < p.y + p.height) found.push([a, b]);
                      }));
                    }
                    return found;""")
                tally.check(not overlaps, lambda: f"{where}: diagram words drawn over each other: {overlaps}")
    finally:
        page.close()
    return tally.result()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
