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
    local attempt
    for attempt in 1 2 3; do
        launch_xvfb "${1:-1024x768x24}" && return 0
        echo "Xvfb, attempt $attempt: $(xvfb_state)" >&2
        kill "$server_pid" 2>/dev/null || true
    done
    exit 1
}

# One server, ready when a client can open its display. It never resets: a server
# resets when its last client leaves, and a client that connects meanwhile is refused.
launch_xvfb() {
    # Xvfb writes the display number it took to the descriptor it is given.
    exec {display_fd}>"$work/display"
    Xvfb -displayfd "$display_fd" -screen 0 "$1" -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
    server_pid=$!
    exec {display_fd}>&-
    for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
    [[ -s $work/display ]] || return 1
    export DISPLAY=":$(head -n1 "$work/display")"
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
    command -v xdotool >/dev/null || return 0
    for _ in $(seq 20); do xdotool getdisplaygeometry >/dev/null 2>&1 && return 0; sleep 0.1; done
    return 1
}

xvfb_state() {  # one line for a failure message: is the server still there, and what it said
    local state=running
    kill -0 "$server_pid" 2>/dev/null || state="gone"
    echo "Xvfb on ${DISPLAY:-no display} $state; its log: $(tr '\n' ' ' <"$work/xvfb.log")"
}
