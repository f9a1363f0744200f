# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that need a real X display. Starts Xvfb on a free display,
# exports DISPLAY, and stops the server and removes $work when the script exits.
# The sourcing script sets $work (a fresh folder) and may add to cleanup_extra.
server_pid=""
cleanup_extra=()
stop_xvfb() {
    local pid
    for pid in "${cleanup_extra[@]}"; do kill "$pid" 2>/dev/null || true; done
    [[ -n $server_pid ]] && kill "$server_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap stop_xvfb EXIT

start_xvfb() {  # [WIDTHxHEIGHTxDEPTH], 1024x768x24 unless given
    # Xvfb writes the display number it took to the descriptor it is given.
    exec {display_fd}>"$work/display"
    Xvfb -displayfd "$display_fd" -screen 0 "${1:-1024x768x24}" -nolisten tcp >"$work/xvfb.log" 2>&1 &
    server_pid=$!
    for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
    [[ -s $work/display ]] || { echo "Xvfb did not start: $(cat "$work/xvfb.log")" >&2; exit 1; }
    export DISPLAY=":$(head -n1 "$work/display")"
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
}
