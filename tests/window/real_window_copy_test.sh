#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# On a real window under Xvfb: press the button, right-click the surface, choose
# コピー from the menu, and read the X clipboard: it holds the terminal report.
# Then the same through the Menu key, with the button focused.
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
source "$here/../support/xvfb_display.sh"
fail() { echo "real window copy test: $*" >&2; exit 1; }
start_xvfb

# The program's visible windows: its form, and its menu while one is open.
wait_for_windows() {
    for _ in $(seq 50); do
        (($(xdotool search --onlyvisible --class kelvasto 2>/dev/null | wc -l) == $1)) && return 0
        sleep 0.1
    done
    fail "$2"
}

expect_report_on_clipboard() {
    for _ in $(seq 50); do
        xclip -o -selection clipboard >"$work/clipboard.txt" 2>/dev/null || true
        cmp -s "$work/expected.txt" "$work/clipboard.txt" && return 0
        sleep 0.1
    done
    fail "$1 the clipboard holds: $(cat "$work/clipboard.txt")"
}

"$program" --report 0.3 >"$work/expected.txt"
"$program" >"$work/program.log" 2>&1 &
cleanup_extra+=($!)
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Kelvasto$' | head -n1) ||
    fail "no window appeared: $(cat "$work/program.log")"

# At 15 twips to a pixel the button's middle is at (149, 14); the surface at
# (200, 146) is clear of every control, below the last report line.
xdotool mousemove --window "$window" 149 14 click 1
xdotool mousemove --window "$window" 200 146 click 3
wait_for_windows 2 "no menu opened on a right-click on the surface"
# The menu has the keyboard: the first entry is コピー.
xdotool key Down Return
expect_report_on_clipboard "after choosing コピー from the right-click menu"

# xclip takes the clipboard from a child of its own, a moment after it returns.
printf 'other text' | xclip -selection clipboard
for _ in $(seq 50); do
    [[ $(xclip -o -selection clipboard 2>/dev/null) == "other text" ]] && break
    sleep 0.1
done
[[ $(xclip -o -selection clipboard) == "other text" ]] || fail "could not put other text on the clipboard"
wait_for_windows 1 "the menu stayed open"
xdotool key Menu
wait_for_windows 2 "no menu opened on the Menu key"
xdotool key Down Return
expect_report_on_clipboard "after choosing コピー from the Menu key's menu"
echo "real window copy test: both menus put the $(wc -l <"$work/clipboard.txt") report lines on the clipboard"
