#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The browser edition's printed handout holds what the desktop's PDF handout holds.

Usage: printed_handout_test.py PAGE KELVASTO

The handout for 0.3 at 8 bits and 30 cycles, the main window's own settings, is laid
out in the page and printed by Chromium to PDF (Page.printToPDF, as the print dialog
makes it), in Japanese and in English; the desktop writes its own
(`kelvasto --handout FILE 0.3`). Read with pdftotext, the page's PDF must hold the main
window's report lines as `kelvasto --report 0.3` prints them (the picture's report
stays text), the estimates as the desktop's, every plot's title and legend entry,
and each caption once. Rendered with pdftoppm, each plot's box must show a plot.
At 20 cycles, not the window's settings, there is no window picture. Laid out at 2 to
60 cycles, every sheet's content stays within its body, above the footer, each
caption with its diagram.
"""
import base64
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile

from browser import Page, Tally

# The plots' titles and legend entries, as 解説 names them.
PLOT_WORDS = {
    "ja": ["逐次比較：しきい値の階段", "しきい値", "入力", "最終コードの区間",
           "ΔΣ：積分器と出力ビット", "積分器", "出力ビット", "平均",
           "分解能と時間：ステップごと・サイクルごとの誤差", "逐次比較型の誤差", "ΔΣ型の誤差", "2−k", "1/m",
           "誤差 0 (2−24 に表示)"],
    "en": ["Successive approximation: the threshold staircase", "threshold", "input", "interval of the final code",
           "Delta-sigma: integrator and output bits", "integrator", "output bit", "average",
           "Resolution and time: the error after each step and cycle", "successive-approximation error",
           "delta-sigma error", "2−k", "1/m", "error 0 (drawn at 2−24)"],
}
# The captions the page must print once each, at the top of their diagrams' blocks.
DIAGRAM_CAPTIONS = {"ja": ["ブロック図：逐次比較型、最後のステップ", "ブロック図：ΔΣ型、最後のサイクル"],
                    "en": ["Block diagram: successive approximation, last step", "Block diagram: delta-sigma, last cycle"]}
CSS_PIXELS_PER_INCH = 96
# A plot's box shows a plot when this share of its pixels is not paper white.
LEAST_INKED_SHARE = 0.02

LAY_OUT = """
    const [language, kind, cycles, bits = 8] = arguments;
    const choice = document.getElementById('language');
    choice.value = language;
    choice.dispatchEvent(new Event('change'));
    kelvastoPage.showView('print');
    document.querySelector(`input[name=pr-kind][value=${kind}]`).checked = true;
    document.getElementById('pr-input').value = '0.3';
    document.getElementById('pr-bits').value = String(bits);
    document.getElementById('pr-cycles').value = String(cycles);
    kelvastoPage.layOutDocument();"""

# Each plot's box: its sheet, its place on the sheet in CSS pixels, its picture's size.
BOXES = """
    const sheets = [...document.querySelectorAll('.sheet')];
    return [...document.querySelectorAll('.sheet .picture')].map((box) => {
      const sheet = box.closest('.sheet'), from = sheet.getBoundingClientRect(), at = box.getBoundingClientRect();
      const picture = box.querySelector('img');
      return { sheet: sheets.indexOf(sheet), left: at.left - from.left, top: at.top - from.top, width: at.width,
               height: at.height, natural: picture ? [picture.naturalWidth, picture.naturalHeight] : null };
    });"""

# The texts of the sheets' table cells that take more than one line (an answer's box
# may), and how far each sheet's body is wider than its room.
BROKEN_CELLS = """
    const range = document.createRange();
    return [...document.querySelectorAll('.sheet table:not(.answers) td')].filter((cell) => {
      range.selectNodeContents(cell);
      return new Set([...range.getClientRects()].map((line) => Math.round(line.top))).size > 1;
    }).map((cell) => cell.textContent);"""
TOO_WIDE = """
    return [...document.querySelectorAll('.sheet .body')].map((body) => body.scrollWidth - body.clientWidth)
      .filter((over) => over > 0);"""

# Each control of the window's picture: its id, height and width as laid out, and the
# layout's (from twips).
CONTROL_SIZES = """
    return [...document.querySelectorAll('.sheet .window-picture .control')].map((c) =>
      [c.id || c.className, c.offsetHeight, c.offsetWidth, parseFloat(c.style.height), parseFloat(c.style.width)]);"""

OVERFLOWING = """
    return [...document.querySelectorAll('.sheet .body')].map((body, i) => [i + 1, body.scrollHeight - body.clientHeight])
      .filter(([, over]) => over > 0);"""


# The desktop's plot heights: the two side by side 70 mm, shrinking to 45 mm to stay
# on their page; the resolution plot 90 mm, 4 mm below what stands above it.
PLOTS_MM, LEAST_PLOTS_MM, RESOLUTION_MM = 70, 45, 90

# What a layout leaves on its sheets: how often each diagram's caption stands, the
# sheets that overflow their bodies, how many plots were drawn, each band of plots'
# height in millimetres and whether it started a page that had room for it before.
SWEEP = """
    const mm = 96 / 25.4;
    const texts = [...document.querySelectorAll('.sheet h3')].map((caption) => caption.textContent);
    const overflowing = [...document.querySelectorAll('.sheet .body')].map((body, i) => [i + 1,
      body.scrollHeight - body.clientHeight]).filter(([, over]) => over > 0);
    const bands = [...document.querySelectorAll('.sheet .plot-band')].map((band) => {
      const body = band.parentElement, previous = body.parentElement.previousElementSibling;
      let room = 0;
      if (band === body.firstElementChild && previous) {
        const before = previous.querySelector('.body');
        room = before.getBoundingClientRect().bottom - before.lastElementChild.getBoundingClientRect().bottom;
      }
      const apart = band.classList.contains('apart');
      return [Math.round(band.offsetHeight / mm * 10) / 10, room >= ((apart ? 4 : 2) + arguments[4][apart ? 1 : 0]) * mm + 1];
    });
    return { captions: arguments[3].map((caption) => texts.filter((text) => text === caption).length), overflowing,
             plots: document.querySelectorAll('.sheet .picture img').length, bands };"""


def squeezed(text):
    return re.sub(r"\s+", "", text)


def page_texts(pdf):
    count = int(re.search(r"Pages:\s+(\d+)", subprocess.run(["pdfinfo", pdf], capture_output=True, check=True)
                          .stdout.decode()).group(1))
    return [subprocess.run(["pdftotext", "-layout", "-f", str(n), "-l", str(n), pdf, "-"], capture_output=True,
                           check=True).stdout.decode() for n in range(1, count + 1)]


ESTIMATE = re.compile(r"(\d+/\d+)\s+(-?\d+\.\d{4})\s+(-?\d+\.\d{4})\s*$")


def estimates(text):
    """The rows that end in an estimate as a fraction, its value and the input."""
    return [match.groups() for match in map(ESTIMATE.search, text.splitlines()) if match]


def holds(texts, words):
    """Whether a line of the texts holds the words, spaces aside: a line of the
    picture may share its printed line with the estimates beside it."""
    want = squeezed(words)
    return any(want in squeezed(line) for text in texts for line in text.splitlines())


def inked_share(pdf, sheet, box, folder):
    """The share of the box's pixels, the sheet rendered at the CSS pixel's size, that
    are not paper white."""
    stem = os.path.join(folder, f"sheet{sheet}")
    subprocess.run(["pdftoppm", "-r", str(CSS_PIXELS_PER_INCH), "-f", str(sheet + 1), "-l", str(sheet + 1),
                    "-singlefile", pdf, stem], check=True)
    with open(stem + ".ppm", "rb") as file:
        data = file.read()
    magic, width, height, _, pixels = re.match(rb"(P6)\s+(\d+)\s+(\d+)\s+(\d+)\s(.*)", data, re.S).groups()
    width, height = int(width), int(height)
    left, top = math.ceil(box["left"]), math.ceil(box["top"])
    right, bottom = min(width, int(box["left"] + box["width"])), min(height, int(box["top"] + box["height"]))
    inked = total = 0
    for y in range(top, bottom):
        row = pixels[3 * (y * width + left):3 * (y * width + right)]
        for x in range(0, len(row), 3):
            total += 1
            inked += min(row[x], row[x + 1], row[x + 2]) < 200
    return inked / total if total else 0


def printed(page, language, kind, cycles, pdf):
    page.driver.execute_script(LAY_OUT, language, kind, cycles)
    page.wait_for("return [...document.querySelectorAll('.sheet img')].every((picture) => picture.complete)")
    data = page.driver.execute_cdp_cmd("Page.printToPDF", {"preferCSSPageSize": True, "printBackground": True})
    with open(pdf, "wb") as file:
        file.write(base64.b64decode(data["data"]))
    return page.driver.execute_script(BOXES), page.driver.execute_script(OVERFLOWING)


def check_handout(tally, language, program, page, folder):
    desktop_pdf, web_pdf = os.path.join(folder, f"desktop-{language}.pdf"), os.path.join(folder, f"web-{language}.pdf")
    subprocess.run([program, "--handout", desktop_pdf, "0.3", "--lang", language], check=True,
                   env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    boxes, overflowing = printed(page, language, "handout", 30, web_pdf)
    desktop, web = page_texts(desktop_pdf), page_texts(web_pdf)
    report = subprocess.run([program, "--report", "0.3"], capture_output=True, check=True).stdout.decode()
    lines = [line for line in report.splitlines() if line.strip()]
    tally.check(len(lines) >= 7, lambda: f"--report 0.3 gave {lines}")
    for line in lines:
        tally.check(holds(web[:1], line), lambda: f"{language}: the first page lacks the report line {line!r}")
    # The estimates, each row's estimate, value and input: the successive-approximation
    # code is floor(0.3 · 256); every row as the desktop prints it.
    code = math.floor(0.3 * 256)
    theirs, mine = estimates(desktop[0]), estimates(web[0])
    tally.check(len(theirs) == 2 and theirs[0] == (f"{code}/256", f"{code / 256:.4f}", "0.3000") and mine == theirs,
                lambda: f"{language}: estimates {mine} in the page, {theirs} in the desktop's")
    for words in PLOT_WORDS[language]:
        tally.check(holds(web, words), lambda: f"{language}: the page's handout lacks {words!r}")
        # The desktop's English legends are cut to their room; its Japanese ones are whole.
        if language == "ja":
            tally.check(holds(desktop, words), lambda: f"{language}: the desktop's handout lacks {words!r}")
    for caption in DIAGRAM_CAPTIONS[language]:
        count = sum(squeezed(text).count(squeezed(caption)) for text in web)
        tally.check(count == 1 and holds(desktop, caption), lambda: f"{language}: {caption!r} printed {count} times")
    # The two plots side by side on one sheet, the resolution plot across the page below them.
    tally.check(len(boxes) == 3, lambda: f"{language}: {len(boxes)} plots printed, not 3")
    if len(boxes) == 3:
        sar, delta_sigma, resolution = boxes
        tally.check(sar["sheet"] == delta_sigma["sheet"] and abs(sar["top"] - delta_sigma["top"]) < 1
                    and delta_sigma["left"] > sar["left"] + sar["width"],
                    lambda: f"{language}: the two plots are not side by side: {sar} {delta_sigma}")
        tally.check(resolution["width"] > 1.9 * sar["width"], lambda: f"{language}: resolution plot {resolution}")
    for i, box in enumerate(boxes):
        wanted = [round(3 * box["width"]), round(3 * box["height"])]
        tally.check(box["natural"] is not None and all(abs(a - b) <= 3 for a, b in zip(box["natural"], wanted)),
                    lambda: f"{language}: plot {i + 1}'s picture is {box['natural']}, not {wanted}")
        share = inked_share(web_pdf, box["sheet"], box, folder)
        tally.check(share > LEAST_INKED_SHARE, lambda: f"{language}: plot {i + 1}'s box is {share:.4f} inked")
    tally.check(not overflowing, lambda: f"{language}: sheets overflowing their bodies (sheet, px): {overflowing}")
    # Every table cell on one line, as on the desktop's pages (a heading may break).
    broken = page.driver.execute_script(BROKEN_CELLS)
    tally.check(not broken, lambda: f"{language}: cells on more than one line: {broken[:3]}")
    # The picture's controls stand at the sizes of the window's layout, not the page's own.
    sizes = page.driver.execute_script(CONTROL_SIZES)
    wrong = [size for size in sizes if abs(size[1] - size[3]) > 0.5 or abs(size[2] - size[4]) > 0.5]
    tally.check(len(sizes) >= 4 and not wrong, lambda: f"{language}: (control, height, width, layout's) {wrong}")


def main(arguments):
    page_file, program = arguments
    tally = Tally()
    folder = tempfile.mkdtemp(prefix="kelvasto-handout-")
    page = Page(page_file)
    try:
        for language in ("ja", "en"):
            check_handout(tally, language, program, page, folder)
        # The longest tables the documents hold, at 16 bits and 100 cycles: each cell still
        # on one line, and no sheet wider than its paper.
        for kind in ("handout", "worksheet"):
            for language in ("ja", "en"):
                page.driver.execute_script(LAY_OUT, language, kind, 100, 16)
                broken, wide = page.driver.execute_script(BROKEN_CELLS), page.driver.execute_script(TOO_WIDE)
                tally.check(not broken and not wide,
                            lambda: f"{kind} {language} at 16 bits: cells broken {broken[:3]}, sheets too wide {wide}")
        # Settings other than the window's own: the estimates alone, no window picture.
        pdf = os.path.join(folder, "web-20.pdf")
        boxes, overflowing = printed(page, "ja", "handout", 20, pdf)
        pictures = page.driver.execute_script("return document.querySelectorAll('.sheet .window-picture').length")
        tally.check(pictures == 0 and not holds(page_texts(pdf), "Step1 = 10000000"),
                    lambda: f"at 20 cycles: {pictures} window pictures")
        tally.check(len(boxes) == 3 and not overflowing, lambda: f"at 20 cycles: {len(boxes)} plots, {overflowing}")
        # Over many lengths of the tables, the page breaks fall everywhere: the plots shrink
        # to stay on their page, a caption goes over with its diagram, nothing runs under
        # the footer.
        for cycles in range(2, 61):
            laid_out = page.driver.execute_script(LAY_OUT + SWEEP, "ja", "handout", cycles, DIAGRAM_CAPTIONS["ja"],
                                                  [LEAST_PLOTS_MM, RESOLUTION_MM])
            bands = laid_out["bands"]
            tally.check(laid_out["captions"] == [1, 1] and not laid_out["overflowing"] and laid_out["plots"] == 3
                        and len(bands) == 2 and LEAST_PLOTS_MM - 0.3 <= bands[0][0] <= PLOTS_MM + 0.1
                        and abs(bands[1][0] - RESOLUTION_MM) < 0.1 and not bands[0][1] and not bands[1][1],
                        lambda: f"at {cycles} cycles: {laid_out}")
        _, overflowing = printed(page, "ja", "worksheet", 30, os.path.join(folder, "worksheet.pdf"))
        tally.check(not overflowing, lambda: f"worksheet: sheets overflowing their bodies (sheet, px): {overflowing}")
    finally:
        page.close()
        shutil.rmtree(folder, ignore_errors=True)
    return tally.result()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
