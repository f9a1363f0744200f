#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes docs/performance.md from the last run of ./dev bench.

    bench/performance_page.py IN_PROCESS.json SIDE_BY_SIDE.json NOTES.md PAGE.md

IN_PROCESS.json is kelvasto-bench's --benchmark_out (Google Benchmark's JSON, run
with repetitions and aggregates), SIDE_BY_SIDE.json is bench/compare's --json, and
NOTES.md the hand-kept notes on why the figures are what they are, copied in after
the tables. Every benchmark of the run is on the page: those below with what they
measure, their floor and their goal, any other under its own name; one that
stopped on an error is shown with the error. A benchmark below that the run lacks
is an error of this script, so that the page never drops a figure.
"""
import json
import sys

# (benchmark, what it measures, its floor, what the floor does, goal as a ratio to the floor)
IN_PROCESS = [
    ("BM_Report", "one whole report onto a surface that keeps nothing",
     "BM_ReportFloor_FixedItems", "the same 117 items as fixed texts on that surface", None),
    ("BM_TextToSingle", 'text to number on "0.3"',
     "BM_TextToSingleFloor_FromChars", "`std::from_chars` on the bare digits", None),
    ("BM_PressToPaintedWindow", "one press on the offscreen window up to a painted picture",
     "BM_PaintFloor_FixedTexts", "painting the bare floor window", None),
    ("BM_SweepRowCsv", "one sweep row: its input text, conversion, CSV row through the checked writer",
     "BM_SweepRowFloor_FixedTexts", "the same bytes from fixed texts through the same writer", 2.0),
    ("BM_ExplanationUpdate_16Bits4096Cycles",
     "one update of 解説 at 16 bits and 4096 cycles, its three sections (tables and plots) repainted",
     "BM_ExplanationRepaintFloor_NoChange", "painting the same sections with nothing changed", None),
    ("BM_BlockDiagramStep_16Bits4096Cycles",
     "one step of the block diagrams' slider at 16 bits and 4096 cycles, the diagrams and every plot repainted",
     "BM_BlockDiagramRepaintFloor_16Bits4096Cycles", "painting the same diagrams and plots with nothing changed",
     None),
    ("BM_ExplanationOpen", "opening 解説: built, shown and painted once", None, None, None),
    ("BM_LessonStepRepainted/8/30/0", "one lesson step revealed and painted as on screen, 8 bits and 30 cycles",
     None, None, None),
    ("BM_LessonStepRepainted/16/4096/0", "the same in a 16-bit, 4096-cycle lesson, from its first cycle",
     None, None, None),
    ("BM_LessonStepRepainted/16/4096/4000", "the same deep in a 16-bit, 4096-cycle lesson, from cycle 3985 on",
     None, None, None),
    ("BM_LessonStepWholeWindowPainted/8/30", "one lesson step, then the whole window painted into a picture",
     None, None, None),
    ("BM_BitSpectrum_65536", "the spectrum of 65,536 bits: transform, mean, Hann window, power of every bin",
     "BM_BitSpectrumFloor_FftwR2c_65536",
     "FFTW's own r2c plan of the same length, same planner flag, on the bits in its buffer", 1.2),
    ("BM_BitSpectrum_65536", "the same", "BM_BitSpectrumFloor_FftwR2cInPlace_65536",
     "FFTW's in-place plan, the bits copied in", 1.2),
    ("BM_BitSpectrumWithLevels_65536", "the same with every bin's level in dBFS", None, None, None),
] + [
    (f"BM_SignalSettingChanged_65536/{setting}",
     f"信号 at 65,536 cycles at 1366×768, {what} changed, laid out and painted as the event loop would",
     "BM_SignalRepaintFloor_NoChange", "painting 信号 unchanged", None)
    for setting, what in [("shape", "the shape"), ("amplitude", "the amplitude"), ("offset", "the offset"),
                          ("periods", "the periods"), ("order", "the order"), ("osr", "the OSR"),
                          ("average_length", "the moving-average length"), ("sinc2_length", "the sinc² length"),
                          ("sar_bits", "the converter's bits")]
]

UNITS = {"ns": "ns", "us": "µs", "ms": "ms", "s": "s"}


def figure(value):
    """Three significant digits, as the run's noise allows no more."""
    return f"{value:.3g}" if value < 1000 else f"{value:.0f}"


def aggregates(in_process):
    """Each benchmark's median and coefficient of variation, or its error, by the name it was run under."""
    found = {}
    for entry in in_process["benchmarks"]:
        run = found.setdefault(entry["run_name"], {})
        if entry.get("error_occurred"):
            run["error"] = entry.get("error_message", "an error")
        elif entry.get("run_type") != "aggregate":
            continue
        elif entry["aggregate_name"] == "median":
            run["median"], run["unit"] = entry["real_time"], entry["time_unit"]
        elif entry["aggregate_name"] == "cv":
            run["cv"] = entry["real_time"]
    return found


def lookup(runs, name):
    """The run of a benchmark named as above; its run name may add options (/iterations:60)."""
    matches = [run for run in runs if run == name or run.startswith(name + "/")]
    if len(matches) != 1 or not ("median" in runs[matches[0]] or "error" in runs[matches[0]]):
        raise SystemExit(f"performance_page: {name} is not in the benchmarks' results once")
    return matches[0]


def as_seconds(run):
    return run["median"] * {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[run["unit"]]


def median_text(run):
    if "error" in run:
        return f"not measured: {run['error']}"
    spread = f" ± {run['cv'] * 100:.1f} %" if "cv" in run else ""
    return f"{figure(run['median'])} {UNITS[run['unit']]}{spread}"


def side_by_side_lines(compared):
    lines = [
        "| measurement | time ratio (quartiles) | memory ratio (quartiles) | medians, kelvasto vs floor |",
        "|---|---|---|---|",
    ]
    for result in compared["floors"] + [compared["handout"]]:
        time, memory = result["time"], result["memory"]
        lines.append(
            f"| {result['title'].split('. ', 1)[-1]} "
            f"| {time['ratio']:.3f} ({time['quartiles'][0]:.3f}–{time['quartiles'][1]:.3f}) "
            f"| {memory['ratio']:.3f} ({memory['quartiles'][0]:.3f}–{memory['quartiles'][1]:.3f}) "
            f"| {time['medians'][0]:.1f} vs {time['medians'][1]:.1f} ms; "
            f"{memory['medians'][0]:.1f} vs {memory['medians'][1]:.1f} MiB |")
    worst = max(max(result["time"]["ratio"], result["memory"]["ratio"]) for result in compared["floors"])
    handout = compared["handout_median_ms"]
    lines += [
        "",
        f"The worst ratio against a floor is {worst:.3f} (goal: at most 1.10, "
        f"{'met' if worst <= 1.10 else 'missed'}). A handout for one input took {handout:.1f} ms as a whole "
        f"process (goal: at most 300 ms, {'met' if handout <= 300 else 'missed'}).",
    ]
    return lines


def in_process_lines(runs):
    lines = [
        "| benchmark | median ± cv | floor | median ± cv | ratio (goal) |",
        "|---|---|---|---|---|",
    ]
    shown = set()
    for name, what, floor, floor_what, goal in IN_PROCESS:
        run = lookup(runs, name)
        shown.add(run)
        row = f"| {what} (`{run}`) | {median_text(runs[run])} "
        if floor is None:
            lines.append(row + "| | | |")
            continue
        floor_run = lookup(runs, floor)
        shown.add(floor_run)
        if "error" in runs[run] or "error" in runs[floor_run]:
            ratio_text = "none"
        else:
            ratio = as_seconds(runs[run]) / as_seconds(runs[floor_run])
            verdict = "" if goal is None else f" (at most {goal}: {'met' if ratio <= goal else 'missed'})"
            ratio_text = f"{ratio:.2f}{verdict}"
        lines.append(row + f"| {floor_what} (`{floor_run}`) | {median_text(runs[floor_run])} | {ratio_text} |")
    for run in sorted(set(runs) - shown):
        lines.append(f"| `{run}` | {median_text(runs[run])} | | | |")
    return lines


def page(in_process, compared, notes):
    context = in_process["context"]
    load = ", ".join(f"{value:.1f}" for value in compared["load_average"])
    repetitions = max(entry.get("repetitions", 1) for entry in in_process["benchmarks"])
    lines = [
        "# Performance",
        "",
        "Written by `./dev bench` from its last run (`bench/performance_page.py`); run it again rather than "
        "edit the figures.",
        "",
        f"Run of {compared['date'][:10]} on a machine of {compared['cores']} cores "
        f"({context['mhz_per_cpu']} MHz), load average {load} as the comparison began. "
        "A shared machine is noisy: a median moves by a tenth between runs.",
        "",
        "## Whole processes against floors of our own",
        "",
        "`bench/compare` sets kelvasto beside floors that do the least the toolkit allows: a plain C++ "
        "program with no toolkit that prints the seven lines of the 0.7 report as fixed texts through "
        "`std::cout` (`bench/text_floor`), and a bare Qt window with the same five controls and fonts that "
        "paints those lines as fixed texts (`bench/window_floor`); the handout is set beside the screenshot. "
        f"Whole processes alternate A B A B, {compared['pairs']} pairs after {compared['warm_up']} warm-up "
        "pairs. The ratios are the medians of the per-pair ratios (kelvasto / floor), with their quartiles. "
        "Memory is peak resident size, each process's own as `/usr/bin/time` reports it; for the shown "
        "window it is read half a second after the window maps, once both programs have painted.",
        "",
        *side_by_side_lines(compared),
        "",
        "## In-process figures",
        "",
        f"From `kelvasto-bench` (Google Benchmark): the median of {repetitions} repetitions of each, with "
        "its coefficient of variation, pinned to one core as the window's own thread runs, each beside a "
        "floor in the same run where it has one. The ratio is the benchmark's median over its floor's.",
        "",
        *in_process_lines(aggregates(in_process)),
        "",
    ]
    return "\n".join(lines) + "\n" + notes


def main():
    if len(sys.argv) != 5:
        raise SystemExit(__doc__)
    in_process_file, compared_file, notes_file, page_file = sys.argv[1:]
    with open(in_process_file) as f:
        in_process = json.load(f)
    with open(compared_file) as f:
        compared = json.load(f)
    with open(notes_file) as f:
        notes = f.read()
    with open(page_file, "w") as f:
        f.write(page(in_process, compared, notes))


if __name__ == "__main__":
    main()
