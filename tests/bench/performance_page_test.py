#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""bench/performance_page.py on a made run: every benchmark it names, one more it does
not, one that stopped on an error, and the comparison's results.

Usage: performance_page_test.py PERFORMANCE_PAGE_PY
"""
import importlib.util
import json
import os
import subprocess
import sys
import tempfile

script = sys.argv[1]
# The page's script is a program, not a package: loaded from its path.
found = importlib.util.spec_from_file_location("performance_page", script)
page_module = importlib.util.module_from_spec(found)
found.loader.exec_module(page_module)

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def aggregate(run_name, median, unit, cv):
    return [
        {"name": f"{run_name}_median", "run_name": run_name, "run_type": "aggregate", "repetitions": 10,
         "aggregate_name": "median", "real_time": median, "cpu_time": median, "time_unit": unit},
        {"name": f"{run_name}_cv", "run_name": run_name, "run_type": "aggregate", "repetitions": 10,
         "aggregate_name": "cv", "real_time": cv, "cpu_time": cv, "time_unit": unit},
    ]


# Every benchmark the page names, its median 100 µs, but for the few set below.
names = {name for row in page_module.IN_PROCESS for name in (row[0], row[2]) if name}
medians = {name: (100.0, "us") for name in names}
medians["BM_SweepRowCsv"] = (1040.0, "ns")           # 10.7 x its floor of 97 ns: goal 2 missed
medians["BM_SweepRowFloor_FixedTexts"] = (97.0, "ns")
medians["BM_BitSpectrum_65536"] = (234.0, "us")      # 0.80 x one floor (met), 1.95 x the other (missed)
medians["BM_BitSpectrumFloor_FftwR2c_65536"] = (292.0, "us")
medians["BM_BitSpectrumFloor_FftwR2cInPlace_65536"] = (0.12, "ms")
benchmarks = []
for name, (median, unit) in sorted(medians.items()):
    run_name = name + "/iterations:60" if name == "BM_LessonStepRepainted/16/4096/4000" else name
    if name == "BM_LessonStepRepainted/8/30/0":
        benchmarks.append({"name": run_name, "run_name": run_name, "run_type": "iteration", "repetitions": 10,
                           "error_occurred": True, "error_message": "a step was not painted"})
        continue
    benchmarks += aggregate(run_name, median, unit, 0.025)
benchmarks += aggregate("BM_SomethingNew", 5.0, "ms", 0.01)
in_process = {"context": {"num_cpus": 15, "mhz_per_cpu": 2596}, "benchmarks": benchmarks}


def summary(ratio, low, high, a, b):
    return {"ratio": ratio, "quartiles": [low, high], "medians": [a, b]}


compared = {
    "date": "2027-01-03T12:00:00+00:00", "cores": 15, "load_average": [1.25, 2.0, 3.5], "pairs": 21,
    "warm_up": 3,
    "floors": [
        {"title": "1. kelvasto --report 0.7  vs  text floor",
         "time": summary(1.038, 0.908, 1.197, 3.1, 3.0), "memory": summary(1.139, 1.107, 1.143, 3.6, 3.2)},
        {"title": "2. kelvasto --screenshot F --input 0.7  vs  window floor offscreen",
         "time": summary(1.101, 1.051, 1.140, 24.7, 22.8), "memory": summary(1.056, 1.053, 1.058, 29.3, 27.7)},
    ],
    "handout": {"title": "4. kelvasto --handout 0.3  vs  kelvasto --screenshot 0.3",
                "time": summary(2.013, 1.849, 2.056, 53.4, 26.8), "memory": summary(1.315, 1.312, 1.318, 38.4, 29.3)},
    "handout_median_ms": 53.4,
}

with tempfile.TemporaryDirectory() as scratch:
    files = {}
    for name, content in [("in_process.json", json.dumps(in_process)), ("side_by_side.json", json.dumps(compared)),
                          ("notes.md", "## Notes\n\nHand-kept.\n")]:
        files[name] = os.path.join(scratch, name)
        with open(files[name], "w") as f:
            f.write(content)
    page_file = os.path.join(scratch, "performance.md")
    command = [sys.executable, script, files["in_process.json"], files["side_by_side.json"], files["notes.md"],
               page_file]
    run = subprocess.run(command, capture_output=True, text=True)
    check(run.returncode == 0, f"the page was not written: {run.stderr}")
    page = open(page_file).read() if run.returncode == 0 else ""
    lines = page.splitlines()

    def row_of(benchmark, floor=""):
        found = [line for line in lines if f"(`{benchmark}`)" in line and floor in line]
        check(len(found) == 1, f"{len(found)} rows for {benchmark} {floor}")
        return found[0] if found else ""

    check("Run of 2027-01-03 on a machine of 15 cores (2596 MHz), load average 1.2, 2.0, 3.5" in page,
          "the date, the cores or the load average")
    check("21 pairs after 3 warm-up pairs" in page, "the pairs")
    check("| kelvasto --report 0.7  vs  text floor | 1.038 (0.908–1.197) | 1.139 (1.107–1.143) "
          "| 3.1 vs 3.0 ms; 3.6 vs 3.2 MiB |" in page, "the text floor's row")
    # The worst ratio of the floors (the handout has its own goal): 1.139, the text path's memory.
    check("The worst ratio against a floor is 1.139 (goal: at most 1.10, missed)" in page, "the worst ratio")
    check("took 53.4 ms as a whole process (goal: at most 300 ms, met)" in page, "the handout's goal")
    check("the median of 10 repetitions" in page, "the repetitions")
    # 1040 ns / 97 ns = 10.72; 234 / 292 = 0.801; 234 µs / 0.12 ms = 1.95.
    check("| 10.72 (at most 2.0: missed) |" in row_of("BM_SweepRowCsv"), "the sweep row's ratio")
    check("| 1040 ns ± 2.5 % |" in row_of("BM_SweepRowCsv"), "the sweep row's median")
    check("| 0.80 (at most 1.2: met) |" in row_of("BM_BitSpectrum_65536", "FftwR2c_65536"),
          "the spectrum against the out-of-place plan")
    check("| 1.95 (at most 1.2: missed) |" in row_of("BM_BitSpectrum_65536", "InPlace"),
          "the spectrum against the in-place plan")
    check("| 1.00 |" in row_of("BM_SignalSettingChanged_65536/osr"), "a ratio without a goal")
    check("(`BM_LessonStepRepainted/16/4096/4000/iterations:60`) | 100 µs ± 2.5 % |" in page,
          "a run named with its options")
    check("| not measured: a step was not painted |" in row_of("BM_LessonStepRepainted/8/30/0"),
          "a benchmark that stopped on an error")
    check("| `BM_SomethingNew` | 5 ms ± 1.0 % | | | |" in page, "a benchmark the page does not name")
    check(page.endswith("## Notes\n\nHand-kept.\n"), "the notes after the tables")

    # A benchmark the page names but the run lacks stops the script, naming it.
    with open(files["in_process.json"], "w") as f:
        json.dump({**in_process, "benchmarks": [entry for entry in benchmarks
                                                if entry["run_name"] != "BM_TextToSingle"]}, f)
    run = subprocess.run(command, capture_output=True, text=True)
    check(run.returncode != 0 and "BM_TextToSingle is not in" in run.stderr,
          f"a missing benchmark: status {run.returncode}, {run.stderr!r}")

for failure in failures:
    print(f"performance page: {failure}")
if failures:
    print(page)
    sys.exit(1)
print("performance page: every figure as the run gave it")
