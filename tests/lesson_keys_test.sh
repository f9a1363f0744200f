#!/bin/bash
# A lesson under Xvfb, driven by keys only and heard through AT-SPI as a screen
# reader hears it. Usage: lesson_keys_test.sh PROGRAM [ARGUMENTS...]; the program
# must open the lesson for 0.3 in predict mode.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
if [[ -z ${LESSON_TEST_SESSION:-} ]]; then
    # A private session bus, so the accessibility bus is ours alone.
    LESSON_TEST_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi

work=$(mktemp -d)
server_pid=""
program_pid=""
bus_pid=""
cleanup() {
    [[ -n $program_pid ]] && kill "$program_pid" 2>/dev/null || true
    [[ -n $bus_pid ]] && kill "$bus_pid" 2>/dev/null || true
    [[ -n $server_pid ]] && kill "$server_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "lesson keys test: $*" >&2; exit 1; }

exec {display_fd}>"$work/display"
Xvfb -displayfd "$display_fd" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
server_pid=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n1 "$work/display")"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
bus_pid=$!
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0

"$@" >"$work/program.log" 2>&1 &
program_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^解説' | head -n1) ||
    fail "no window appeared: $(cat "$work/program.log")"

timeout 120 /usr/bin/python3 "$here/lesson_keys_test.py" "$window" ||
    fail "program log: $(cat "$work/program.log")"
