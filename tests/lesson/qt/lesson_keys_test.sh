#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A lesson under Xvfb, driven by keys and heard through AT-SPI as a screen reader
# hears it. Usage: lesson_keys_test.sh SCRIPT PROGRAM [ARGUMENTS...]: the program
# opens the lesson SCRIPT (a Python file beside this one) expects.
# WINDOW_TEST_SCREEN (1280x1024) and WINDOW_TEST_TITLE (解説) choose the screen and the window;
# LESSON_ZOOM, if given, is the zoom 解説 opens at.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
if [[ -z ${LESSON_TEST_SESSION:-} ]]; then
    # A private session bus, so the accessibility bus is ours alone.
    LESSON_TEST_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi

script=$here/$1
shift
work=$(mktemp -d)
source "$here/../../support/xvfb_display.sh"
fail() { echo "lesson keys test: $*" >&2; exit 1; }
start_xvfb "${WINDOW_TEST_SCREEN:-1280x1024}x24"

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
cleanup_extra+=($!)
# Settings of its own: a zoom the test makes is never the user's.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0 XDG_CONFIG_HOME=$work/config
if [[ -n ${LESSON_ZOOM:-} ]]; then
    mkdir -p "$XDG_CONFIG_HOME/Kelvasto"
    printf '[explanation]\nzoom=%s\n' "$LESSON_ZOOM" >"$XDG_CONFIG_HOME/Kelvasto/kelvasto.conf"
fi

"$@" >"$work/program.log" 2>&1 &
cleanup_extra+=($!)
window=$(timeout 20 xdotool search --sync --onlyvisible --name "^${WINDOW_TEST_TITLE:-解説}" | head -n1) ||
    fail "no window appeared: $(cat "$work/program.log"); $(xvfb_state)"

timeout 120 /usr/bin/python3 "$script" "$window" ||
    fail "program log: $(cat "$work/program.log")"
