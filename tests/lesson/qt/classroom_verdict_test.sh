#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A lesson opened with --classroom under Xvfb, answered wrong by keys: the verdict,
# drawn in red, is as tall as 20-pixel text, as the rest of the window is.
# Usage: classroom_verdict_test.sh PROGRAM
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
program=$1
work=$(mktemp -d)
source "$here/../../support/xvfb_display.sh"
fail() { echo "classroom verdict test: $*" >&2; exit 1; }
start_xvfb 1920x1080x24

XDG_CONFIG_HOME=$work/config "$program" --lesson 0.3 --predict --classroom >"$work/program.log" 2>&1 &
cleanup_extra+=($!)
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^解説' | head -n1) ||
    fail "no window appeared: $(cat "$work/program.log")"
sleep 1
xdotool windowfocus --sync "$window"
# Three answers, each wrong (the bits are 0, 1 and 0): the verdict coloured afresh each time.
xdotool key --clearmodifiers --delay 300 1 0 1
sleep 1
import -window "$window" "$work/shot.png"
# The red ink alone, then the height of its first line: the top rows down to the
# first row without red.
convert "$work/shot.png" -fuzz 20% -fill white +opaque '#c00000' -fill black -opaque '#c00000' "$work/red.png"
rows=$(convert "$work/red.png" -scale '1x!' -threshold 99% txt:- | awk -F'[,:]' 'NR > 1 { print $2, ($0 ~ /black|#000000/) }')
tall=$(awk '$2 == 1 { if (first < 0) first = $1; last = $1; next } first >= 0 { exit } BEGIN { first = -1 }
            END { print (first < 0 ? 0 : last - first + 1) }' <<<"$rows")
((tall >= 15)) || fail "the verdict's first line is $tall pixels tall: $(cat "$work/program.log")"
