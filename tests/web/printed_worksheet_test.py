#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The browser edition's printed worksheet holds the desktop's key.

Usage: printed_worksheet_test.py PAGE KELVASTO

The worksheet for 0.3 is laid out in the page and printed by Chromium to PDF
(Page.printToPDF, A4 portrait, as the print dialog makes it); the desktop writes its
PDF (`kelvasto --worksheet FILE 0.3`). Read with pdftotext, the key's pages (those
whose footer names 解答) must hold the same numbers as the desktop's key, and the
students' pages must hold none of the key's answers but the step and cycle numbers.
Every page must be A4 portrait under the header fields 学年 組 番号 氏名 日付 and numbered
「k / N」 among its input's pages.
"""
import base64
import os
import re
import subprocess
import sys
import tempfile

from browser import Page, Tally

NUMBER = re.compile(r"-?\d+(?:[./]\d+)*")
FOOTER = re.compile(r"(\S.*?) — (\d+) / (\d+)")
FIELDS = ("学年", "組", "番号", "氏名", "日付")
A4 = (595, 842)  # points, within a point


def pages_of(pdf):
    count = int(re.search(r"Pages:\s+(\d+)", subprocess.run(["pdfinfo", pdf], capture_output=True, check=True)
                          .stdout.decode()).group(1))
    sizes = re.findall(r"Page\s+\d+ size:\s+([\d.]+) x ([\d.]+)", subprocess.run(
        ["pdfinfo", "-f", "1", "-l", str(count), pdf], capture_output=True, check=True).stdout.decode())
    texts = [subprocess.run(["pdftotext", "-layout", "-f", str(n), "-l", str(n), pdf, "-"], capture_output=True,
                            check=True).stdout.decode() for n in range(1, count + 1)]
    return texts, [(float(w), float(h)) for w, h in sizes]


# A column's name that holds a number: the header row stands again on each page a
# table runs on to, where the page breaks, which the two layouts place apart.
COLUMN_NAMES = ("1 の数",)


def numbers(texts):
    """Every number of the pages but their footers and the columns' names, in order."""
    found = []
    for text in texts:
        for line in text.splitlines():
            if not FOOTER.search(line):
                for name in COLUMN_NAMES:
                    line = line.replace(name, "")
                found += NUMBER.findall(line)
    return found


def key_pages(texts):
    return [text for text in texts if FOOTER.search(text) and "解答" in FOOTER.search(text).group(1)]


def check_pages(tally, name, texts, sizes):
    units = {}
    for i, (text, size) in enumerate(zip(texts, sizes)):
        tally.check(abs(size[0] - A4[0]) < 2 and abs(size[1] - A4[1]) < 2, lambda: f"{name} page {i + 1}: {size}")
        head = text.strip().splitlines()[0] if text.strip() else ""
        tally.check(all(field in head for field in FIELDS), lambda: f"{name} page {i + 1} header: {head!r}")
        footer = FOOTER.search(text)
        tally.check(footer is not None, lambda: f"{name} page {i + 1}: no 「k / N」")
        if footer:
            units.setdefault(footer.group(1), []).append((int(footer.group(2)), int(footer.group(3))))
    for unit, numbered in units.items():
        tally.check(numbered == [(k, len(numbered)) for k in range(1, len(numbered) + 1)],
                    lambda: f"{name} {unit}: numbered {numbered}")
    return units


def main(arguments):
    page_file, program = arguments
    tally = Tally()
    folder = tempfile.mkdtemp(prefix="kelvasto-print-")
    desktop_pdf, web_pdf = os.path.join(folder, "desktop.pdf"), os.path.join(folder, "web.pdf")
    subprocess.run([program, "--worksheet", desktop_pdf, "0.3", "--lang", "ja"], check=True,
                   env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    page = Page(page_file)
    try:
        page.driver.execute_script("""
            const choice = document.getElementById('language');
            choice.value = 'ja';
            choice.dispatchEvent(new Event('change'));
            kelvastoPage.showView('print');""")
        pdf = page.driver.execute_cdp_cmd("Page.printToPDF", {"preferCSSPageSize": True, "printBackground": True})
        with open(web_pdf, "wb") as file:
            file.write(base64.b64decode(pdf["data"]))
    finally:
        page.close()
    desktop_texts, desktop_sizes = pages_of(desktop_pdf)
    web_texts, web_sizes = pages_of(web_pdf)
    check_pages(tally, "desktop", desktop_texts, desktop_sizes)
    units = check_pages(tally, "page", web_texts, web_sizes)
    tally.check(any("解答" in unit for unit in units) and len(units) == 2, lambda: f"page's units {list(units)}")
    theirs, mine = numbers(key_pages(desktop_texts)), numbers(key_pages(web_texts))
    tally.check(len(theirs) > 100 and mine == theirs,
                lambda: f"key's numbers: {len(mine)} in the page, {len(theirs)} in the desktop's; first apart "
                        f"{next(((i, a, b) for i, (a, b) in enumerate(zip(mine, theirs)) if a != b), None)}")
    # The students' pages give away none of the key's values: only the step and cycle numbers, the
    # rules' and settings' numbers and the input.
    students = numbers([text for text in web_texts if text not in key_pages(web_texts)])
    given = {"-0.4000", "0.2813", "01001100", "76/256", "0.2969"}
    tally.check(not given & set(students), lambda: f"students' pages show {given & set(students)}")
    return tally.result()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
