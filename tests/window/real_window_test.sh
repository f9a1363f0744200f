#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A real window under Xvfb: start the program, press the button, see light-red
# ink on the window, close it through its close command, expect status 0.
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
source "$here/../support/xvfb_display.sh"
program_pid=""
fail() { echo "real window test: $*" >&2; exit 1; }
start_xvfb

env -u XDG_RUNTIME_DIR "$program" >"$work/program.log" 2>&1 &
program_pid=$!
cleanup_extra+=("$program_pid")
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Kelvasto$' | head -n1) ||
    fail "no window appeared: $(cat "$work/program.log")"

red_share() {
    import -window "$window" "$work/shot.png"
    convert "$work/shot.png" -fuzz 25% -fill black +opaque '#FF0000' -fill white -opaque '#FF0000' \
        -format '%[fx:mean]' info:
}
before=$(red_share)
[[ $before == 0 ]] || fail "the window shows red before any press ($before)"

# The button sits at 1710..2775 x 60..375 twips, 15 twips to a pixel.
xdotool mousemove --window "$window" 149 14 click 1
red=0
for _ in $(seq 50); do
    red=$(red_share)
    [[ $red != 0 ]] && break
    sleep 0.1
done
[[ $red != 0 ]] || fail "no red ink after pressing the button"

# Ctrl+plus twice, as a user types it: the whole window half as large again, its
# report drawn in it as before (the same share of red ink).
size() { xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p'; }
before_size=$(size)
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers ctrl+plus ctrl+plus
for _ in $(seq 50); do [[ $(size) != "$before_size" ]] && break; sleep 0.1; done
read -r width height < <(size | tr x ' ')
read -r old_width old_height < <(echo "$before_size" | tr x ' ')
((height == old_height * 3 / 2 && width >= old_width * 3 / 2 && width <= old_width * 3 / 2 + 12)) ||
    fail "Ctrl+plus twice made ${before_size} into ${width}x${height}"
zoomed_red=$(red_share)
awk -v a="$red" -v b="$zoomed_red" 'BEGIN { exit !(b > a * 0.8 && b < a * 1.25) }' ||
    fail "the report's red ink went from $red to $zoomed_red of the window"

/usr/bin/python3 "$here/close_window.py" "$window"
status=0
for _ in $(seq 100); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$program_pid" 2>/dev/null && fail "the program did not end after its window was closed"
wait "$program_pid" || status=$?
program_pid=""
[[ $status == 0 ]] || fail "exit status $status: $(cat "$work/program.log")"
[[ ! -s $work/program.log ]] || fail "the window printed: $(cat "$work/program.log")"
echo "real window test: window shown, red ink after the press (share $red), closed with status 0"
