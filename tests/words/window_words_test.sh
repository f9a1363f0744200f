#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every window outside the main one, in both languages, read through AT-SPI under
# Xvfb at 1366×768 as a screen reader reads it, 解説 at 100, 200 and 300 %: its texts
# and the lines its texts are laid out in, against textbook_words.py.
# Usage: window_words_test.sh KELVASTO CATALOGUE.ts
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
if [[ -z ${WORDS_TEST_SESSION:-} ]]; then
    # A private session bus, so the accessibility bus is ours alone.
    WORDS_TEST_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi
program=$1 catalogue=$2
work=$(mktemp -d)
source "$here/../support/xvfb_display.sh"
fail() { echo "window words test: $*" >&2; exit 1; }
start_xvfb 1366x768x24
export HOME=$work XDG_CONFIG_HOME=$work/config
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
cleanup_extra+=($!)
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0

read_window() {  # NAME TITLE_START ZOOMS ARGUMENTS...: the window's texts at each zoom
    local name=$1 title=$2 zooms=$3
    shift 3
    "$program" "$@" >"$work/$name.log" 2>&1 &
    local pid=$!
    timeout 20 xdotool search --sync --onlyvisible --name "^$title" >/dev/null ||
        fail "no window $title: $(cat "$work/$name.log")"
    for zoom in $zooms; do
        timeout 60 /usr/bin/python3 "$here/window_words.py" "$title" "$work/$name-$zoom.json" "$zoom" ||
            fail "could not read $title at $zoom %"
    done
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

read_window ja-explain 解説 "100 200 300" --lang ja --explain 0.3
read_window ja-lesson 解説 100 --lang ja --lesson 0.3 --predict
read_window ja-signal 信号 100 --lang ja --signal sine
read_window en-explain Explanation "100 200 300" --lang en --explain 0.3
read_window en-lesson Explanation 100 --lang en --lesson 0.3 --predict
read_window en-signal Signals 100 --lang en --signal sine

/usr/bin/python3 - "$here" "$catalogue" "$work"/*.json <<'CHECK' || fail "texts a teacher would correct"
import json, os, sys
sys.path.insert(0, sys.argv[1])
import textbook_words
words = textbook_words.catalogue_words(sys.argv[2])
problems = []
for path in sys.argv[3:]:
    read = json.load(open(path, encoding="utf-8"))
    name = os.path.basename(path)
    for text in read["texts"]:
        problems += [f"{name}: {p}: {text[:60]}" for p in textbook_words.text_problems(text)]
    for lines in read["laid_out"]:
        problems += [f"{name}: {p}" for p in textbook_words.line_problems(lines, words)]
    if not read["laid_out"] and "explain-200" in name:
        problems.append(f"{name}: no text laid out in lines was read")
for problem in sorted(set(problems)):
    print("window words test:", problem, file=sys.stderr)
sys.exit(1 if problems else 0)
CHECK
echo "window words test: every window reads as a textbook writes"
