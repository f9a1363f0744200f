#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The browser edition's speed in Debian's Chromium, with medians.

Usage: web_page_bench.py PAGE [RUNS]

- load to first report: from the start of the navigation to the page ready
  (module compiled, Form1 laid out) plus one press of A-D変換 drawn, at full speed
  and with the CPU throttled 4× (Emulation.setCPUThrottlingRate), as on a school
  Chromebook;
- one press: A-D変換 on 0.3, the report drawn into the page;
- 解説 at 16 bits and 4,096 cycles: a new input, every section, table, plot and
  diagram filled again, until the next frame is painted; and the same for a new
  number of cycles (4,095 and 4,096 in turn), which also takes the worst case over
  the inputs k/1024 again;
- a lesson step with the CPU throttled 4×: an answer in 予想モード on 0.3 at 16 bits,
  the verdict, the question and the score written and laid out (the frame that shows
  it comes at the display's next refresh, so the work must fit in one, 16 ms);
- 信号 at 65,536 cycles: one setting changed back and forth (as the desktop's
  BM_SignalSettingChanged_65536 changes it): analysed again and drawn onto the plots'
  canvases and laid out (the work the desktop's benchmark times when it paints the
  plots into an image); until the next frame is painted; and until the SQNR against
  the amplitude, swept after the rest is drawn, is painted too.
"""
import os
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from browser import Page  # noqa: E402

LOAD_TO_REPORT = """
    const ready = performance.getEntriesByName('kelvasto-ready')[0].startTime;
    const start = performance.now();
    kelvastoPage.press();
    document.body.offsetHeight;
    return ready + performance.now() - start;"""
PRESSES = """
    const times = [];
    for (let i = 0; i < arguments[0]; ++i) {
      const start = performance.now();
      kelvastoPage.press();
      document.body.offsetHeight;
      times.push(performance.now() - start);
    }
    return times;"""
EXPLANATION = """
    const done = arguments[arguments.length - 1];
    const frame = () => new Promise((resolve) => requestAnimationFrame(() => resolve()));
    (async () => {
      const times = [];
      for (let i = 0; i < arguments[0]; ++i) {
        await frame();
        const start = performance.now();
        document.getElementById(arguments[1]).value = arguments[2][i % 2];
        kelvastoPage.updateExplanation();
        await frame();
        times.push(performance.now() - start);
      }
      done(times);
    })();"""

SIGNAL = """
    const done = arguments[arguments.length - 1];
    const frame = () => new Promise((resolve) => requestAnimationFrame(() => resolve()));
    (async () => {
      const work = [], times = [], settled = [];
      const box = document.getElementById(arguments[1]);
      for (let i = 0; i < arguments[0]; ++i) {
        await frame();
        const start = performance.now();
        box.value = String(arguments[2][i % 2]);
        box.dispatchEvent(new Event('input'));
        document.body.offsetHeight;
        work.push(performance.now() - start);
        await frame();
        times.push(performance.now() - start);
        // The sweep of the amplitudes, drawn after the rest: until its plot is on the screen.
        while (!kelvastoPage.signalSettled()) await frame();
        await frame();
        settled.push(performance.now() - start);
      }
      done([work, times, settled]);
    })();"""
LESSON = """
    const done = arguments[arguments.length - 1];
    const frame = () => new Promise((resolve) => requestAnimationFrame(() => resolve()));
    (async () => {
      const times = [];
      kelvastoPage.showView('lesson');
      for (let i = 0; i < arguments[0]; ++i) {
        if (i % 16 === 0) {
          document.getElementById('ls-bits').value = '16';
          document.getElementById('ls-input').dispatchEvent(new Event('change'));
        }
        await frame();
        const start = performance.now();
        document.getElementById(i % 3 ? 'ls-one' : 'ls-zero').click();
        document.body.offsetHeight;
        times.push(performance.now() - start);
      }
      done(times);
    })();"""
# Each setting as the desktop's benchmark moves it: from the default and back.
SIGNAL_CHANGES = [("shape", "sg-shape", ["triangle", "sine"]), ("amplitude", "sg-amplitude", [0.35, 0.3]),
                  ("periods", "sg-periods", [37, 31]), ("order", "sg-order", [2, 1]), ("osr", "sg-osr", [128, 64]),
                  ("sar_bits", "sg-bits", [10, 8])]


def load_times(page_file, runs, throttle):
    times = []
    for _ in range(runs):
        page = Page(page_file, open_now=False)
        try:
            if throttle != 1:
                page.driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": throttle})
            page.open()
            times.append(page.driver.execute_script(LOAD_TO_REPORT))
        finally:
            page.close()
    return times


def main(arguments):
    page_file = arguments[0]
    runs = int(arguments[1]) if len(arguments) > 1 else 15
    results = {
        "load to first report (ms)": load_times(page_file, runs, 1),
        "load to first report, CPU throttled 4x (ms)": load_times(page_file, runs, 4),
    }
    page = Page(page_file)
    try:
        results["one press (ms)"] = page.driver.execute_script(PRESSES, 200)
        page.driver.find_element("id", "view-switch").click()
        page.driver.execute_script("document.getElementById('ex-bits').value = 16;"
                                   "document.getElementById('ex-cycles').value = 4096;")
        page.driver.set_script_timeout(300)
        results["解説 update at 16 bits x 4096 cycles, a new input (ms)"] = page.driver.execute_async_script(
            EXPLANATION, 20, "ex-input", ["0.4", "0.3"])
        results["解説 update at 16 bits, 4095 and 4096 cycles in turn (ms)"] = page.driver.execute_async_script(
            EXPLANATION, 20, "ex-cycles", ["4095", "4096"])
        page.driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": 4})
        results["lesson step, CPU throttled 4x (ms)"] = page.driver.execute_async_script(LESSON, 64)
        page.driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": 1})
        page.driver.find_element("id", "signal-switch").click()
        page.wait_for("return kelvastoPage.signalData() !== null", 60)
        for name, box, values in SIGNAL_CHANGES:
            work, drawn, settled = page.driver.execute_async_script(SIGNAL, 20, box, values)
            results[f"信号 at 65536 cycles, {name} changed, analysed and drawn (ms)"] = work
            results[f"信号 at 65536 cycles, {name} changed, on the screen (ms)"] = drawn
            results[f"信号 at 65536 cycles, {name} changed, the amplitudes' plot too (ms)"] = settled
    finally:
        page.close()
    for name, times in results.items():
        print(f"{name}: median {statistics.median(times):.2f}, min {min(times):.2f}, max {max(times):.2f}, "
              f"{len(times)} runs")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
