#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The zoom of 解説 is kept in the user's settings, and the main window reads and
# writes none: under Xvfb, with the settings folder pointed at a fresh one.
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
source "$here/../../support/xvfb_display.sh"
fail() { echo "zoom memory test: $*" >&2; exit 1; }
start_xvfb 1366x768x24
export XDG_CONFIG_HOME=$work/config
settings=$XDG_CONFIG_HOME/Kelvasto/kelvasto.conf

# Opens a window of the program, runs the keys given on it, and closes it.
run_window() {  # NAME KEYS... -- ARGUMENTS...
    local name=$1
    shift
    local keys=()
    while [[ $1 != -- ]]; do keys+=("$1"); shift; done
    shift
    env -u XDG_RUNTIME_DIR "$program" "$@" >"$work/program.log" 2>&1 &
    local pid=$!
    cleanup_extra+=("$pid")
    local window
    window=$(timeout 20 xdotool search --sync --onlyvisible --name "$name" | head -n1) ||
        fail "no window $name: $(cat "$work/program.log")"
    xdotool windowfocus --sync "$window"
    for key in "${keys[@]}"; do xdotool key --clearmodifiers "$key"; sleep 0.2; done
    /usr/bin/python3 "$here/../../window/close_window.py" "$window"
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$pid" 2>/dev/null && fail "$name did not end within 10 s of its window being closed"
    wait "$pid" || fail "$name ended with status $?: $(cat "$work/program.log")"
}

zoom_saved() { sed -n 's/^zoom=//p' "$settings" 2>/dev/null; }

run_window '^Kelvasto$' -- 
[[ -z $(find "$work/config" -type f 2>/dev/null) ]] || fail "the main window wrote $(find "$work/config" -type f)"

run_window '解説' ctrl+plus ctrl+plus -- --explain 0.3
[[ $(zoom_saved) == 150 ]] || fail "two zoom-ins kept '$(zoom_saved)', not 150: $(cat "$settings" 2>&1)"
run_window '解説' ctrl+minus -- --lesson 0.3
[[ $(zoom_saved) == 125 ]] || fail "the lesson opened at the kept zoom and one zoom-out kept '$(zoom_saved)', not 125"
run_window '解説' ctrl+0 -- --explain 0.3
[[ $(zoom_saved) == 100 ]] || fail "Ctrl+0 kept '$(zoom_saved)', not 100"
# The main window again, with settings there to read: it leaves them as they are.
before=$(cat "$settings")
run_window '^Kelvasto$' -- 
[[ $(cat "$settings") == "$before" && $(find "$work/config" -type f | wc -l) == 1 ]] ||
    fail "the main window changed the settings"
echo "zoom memory test: 150, 125 and 100 kept in turn; the main window wrote nothing"
