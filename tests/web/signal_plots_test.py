#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""信号 in the browser edition plots what the command line computes.

Usage: signal_plots_test.py PAGE KELVASTO [--plant-wrong-level]

For a sine, a triangle and a constant 0.4, at 4,096 and 65,536 cycles, first- and
second-order, the settings are typed into the page's 信号. What the page plots must be
what `kelvasto --signal-table` and `--spectrum` (FFTW) write for the same settings:
the time plots' input, filters and integrators and bits at every shown cycle exactly,
the page's spectrum within 1e-6 dB of FFTW's at every bin above the transforms' own
rounding, each plotted column of the spectrum the mean power of the bins it stands
for, and the in-band SQNR within 0.01 dB. --plant-wrong-level moves one of the
command line's levels by 2e-6 dB, which the comparison must find.
"""
import csv
import io
import math
import struct
import subprocess
import sys

from selenium.webdriver.common.by import By

from browser import Page, Tally

CASES = [(shape, cycles, order) for shape in ("sine", "triangle", "constant") for cycles in (4096, 65536)
         for order in (1, 2)]
AMPLITUDE, OFFSET, PERIODS, OSR, LENGTH = 0.3, 0.5, 5, 32, 64
CONSTANT = 0.4
# Two double-precision transforms of the same record differ by their rounding, some
# 330 dB below the strongest bin; 1e-6 dB is a power 2.3e-7 apart, an amplitude 139 dB
# below the bin's own. Bins within 180 dB of the strongest must so agree; those below
# hold the transforms' rounding as much as the bits' spectrum.
ROUNDING_DB = 180.0
# Where the spectrum plot stops (oversampling's kLowestDrawnDbfs).
LOWEST_DRAWN_DBFS = -200.0


def rows_of(program, mode, shape, cycles, order):
    arguments = [program, mode, shape, "--cycles", str(cycles), "--order", str(order), "--format", "csv",
                 "--filter-length", str(LENGTH), "--sinc2-length", str(LENGTH)]
    if shape == "constant":
        arguments += ["--offset", str(CONSTANT)]
    else:
        arguments += ["--amplitude", str(AMPLITUDE), "--offset", str(OFFSET), "--frequency", f"{PERIODS}/{cycles}"]
    if mode == "--spectrum" and shape != "constant":
        arguments += ["--osr", str(OSR)]
    out = subprocess.run(arguments, capture_output=True, check=True).stdout.decode()
    return list(csv.DictReader(io.StringIO(out)))


def set_signal(page, shape, cycles, order):
    page.driver.execute_script("""
        const [shape, cycles, order, amplitude, offset, periods, osr, length] = arguments;
        const set = (id, value) => {
          const box = document.getElementById(id);
          box.value = String(value);
          box.dispatchEvent(new Event('input'));
        };
        set('sg-shape', shape); set('sg-cycles', cycles); set('sg-order', order); set('sg-osr', osr);
        set('sg-amplitude', shape === 'constant' ? 0 : amplitude); set('sg-offset', offset);
        set('sg-periods', periods); set('sg-average', length); set('sg-sinc2', length);
        set('sg-shown', 1024);
    """, shape, cycles, order, AMPLITUDE, CONSTANT if shape == "constant" else OFFSET, PERIODS, OSR, LENGTH)
    # The sweep of the amplitudes follows the first drawing.
    page.wait_for("return kelvastoPage.signalSettled();", 60)
    return page.driver.execute_script("return kelvastoPage.signalData();")


def single(value):
    """The single-precision value the command line's shortest digits stand for."""
    return struct.unpack("f", struct.pack("f", float(value)))[0]


def pairs(flat):
    return [(flat[i], flat[i + 1]) for i in range(0, len(flat), 2)]


def check_time(tally, name, data, table):
    """Each plotted point at cycle n is the command line's row n."""
    columns = [("waveform", "input", "input"), ("waveform", "average", "moving_average"),
               ("waveform", "sinc2", "sinc2"), ("modulator", "integrator_1", "integrator_1")]
    if "integrator_2" in table[0]:
        columns.append(("modulator", "integrator_2", "integrator_2"))
    for plot, series, column in columns:
        points = pairs(data[plot][series])
        tally.check(len(points) == data["window"]["count"],
                    lambda: f"{name} {series}: {len(points)} points for {data['window']['count']} cycles")
        wrong = [(x, y, table[int(x) - 1][column]) for x, y in points if y != single(table[int(x) - 1][column])]
        tally.check(not wrong, lambda: f"{name} {series}: (cycle, page, command line) {wrong[:3]}")
    # The bits as steps: a run of cycles n0 + 1 to n1 of bit b is the level (n0, b) to (n1, b).
    bits = pairs(data["modulator"]["bits"])
    window = data["window"]
    covered = [n for (n0, _), (n1, _) in zip(bits[::2], bits[1::2]) for n in range(int(n0) + 1, int(n1) + 1)]
    wrong = [(n0, n1, b) for (n0, b), (n1, _) in zip(bits[::2], bits[1::2])
             if any(int(table[n - 1]["bit"]) != b for n in range(int(n0) + 1, int(n1) + 1))]
    tally.check(covered == list(range(window["first"] + 1, window["first"] + window["count"] + 1)) and not wrong,
                lambda: f"{name} bits: runs (from, to, bit) {wrong[:3]}")


def check_spectrum(tally, name, page_rows, cli_rows, data):
    tally.check(len(page_rows) == len(cli_rows), lambda: f"{name}: {len(page_rows)} bins, FFTW {len(cli_rows)}")
    worst, at = 0.0, None
    rounding = max(float(row["level_dbfs"]) for row in cli_rows) - ROUNDING_DB
    for mine, theirs in zip(page_rows, cli_rows):
        a, b = float(mine["level_dbfs"]), float(theirs["level_dbfs"])
        if max(a, b) > rounding and abs(a - b) > worst:
            worst, at = abs(a - b), mine["bin"]
    tally.check(worst <= 1e-6, lambda: f"{name}: level {worst:.3g} dB from FFTW's at bin {at}")
    # Each plotted column: the bins from where the last ended, as many as its mean
    # frequency says, at their mean power.
    length = 2 * (len(cli_rows) - 1)
    power = [10 ** (float(row["level_dbfs"]) / 10) for row in cli_rows]
    first, wrong = 1, []
    for frequency, level in pairs(data["spectrum"]["levels"]):
        end = round(2 * frequency * length - first + 1)
        mean = sum(power[first:end]) / (end - first)
        expected = max(10 * math.log10(max(mean, 1e-40)), LOWEST_DRAWN_DBFS)
        if expected > rounding and abs(expected - level) > 1e-6:
            wrong.append((first, end, level, expected))
        first = end
    tally.check(first == len(cli_rows) and not wrong,
                lambda: f"{name}: columns end at bin {first} of {len(cli_rows)}; (from, to, page, FFTW) {wrong[:3]}")
    sqnr = cli_rows[0].get("sqnr_db", "")
    page_sqnr = data["sqnr_db"]
    if sqnr == "":
        tally.check(page_sqnr is None, lambda: f"{name}: SQNR {page_sqnr}, the command line none")
    else:
        tally.check(page_sqnr is not None and abs(page_sqnr - float(sqnr)) <= 0.01,
                    lambda: f"{name}: SQNR {page_sqnr} dB, the command line {sqnr}")


def main(arguments):
    page_file, program = arguments[:2]
    plant = "--plant-wrong-level" in arguments
    tally = Tally()
    page = Page(page_file)
    try:
        page.driver.find_element(By.ID, "signal-switch").click()
        page.wait_for("return kelvastoPage.signalData() !== null", 60)
        for shape, cycles, order in CASES:
            name = f"{shape} {cycles} cycles order {order}"
            data = set_signal(page, shape, cycles, order)
            table = rows_of(program, "--signal-table", shape, cycles, order)
            check_time(tally, name, data, table)
            page_rows = list(csv.DictReader(io.StringIO(page.driver.execute_script(
                "return kelvastoPage.signalTable('spectrum');"))))
            cli_rows = rows_of(program, "--spectrum", shape, cycles, order)
            if plant:
                row = cli_rows[len(cli_rows) // 3]
                row["level_dbfs"] = str(float(row["level_dbfs"]) + 2e-6)
            check_spectrum(tally, name, page_rows, cli_rows, data)
            tally.check(data["sentences"]["result"] != "", lambda: f"{name}: no result sentence")
            # Every plot drawn to its end: each names itself and its result for a screen reader.
            labels = page.driver.execute_script("""
                return ['waveform', 'modulator', 'spectrum', 'sqnr', 'amplitude'].map(
                  (key) => document.getElementById(`sg-${key}-plot`).getAttribute('aria-label') || '');""")
            tally.check(all(data["sentences"]["result"].split("。")[0] in label for label in labels),
                        lambda: f"{name}: plots' names {labels}")
    finally:
        page.close()
    code = tally.result()
    if plant:
        return 0 if code else 1
    return code


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
