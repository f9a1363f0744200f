#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Under Xvfb and a session bus of its own, the window as assistive technology
# sees it through AT-SPI: after the button is pressed the surface's text is the
# terminal report, and the input box is named by its caption.
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
if [[ -z ${DBUS_SESSION_BUS_ADDRESS:-} || -z ${KELVASTO_OWN_BUS:-} ]]; then
    KELVASTO_OWN_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
work=$(mktemp -d)
source "$here/../support/xvfb_display.sh"
fail() { echo "accessibility test: $*" >&2; exit 1; }
start_xvfb

"$program" --report 0.3 >"$work/expected.txt"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$work/program.log" 2>&1 &
cleanup_extra+=($!)
timeout 20 xdotool search --sync --onlyvisible --name '^Kelvasto$' >/dev/null ||
    fail "no window appeared: $(cat "$work/program.log")"

timeout 60 /usr/bin/python3 "$here/read_form_aloud.py" >"$work/read.json" 2>"$work/read.log" ||
    fail "could not read the window: $(tail -n3 "$work/read.log") $(cat "$work/program.log")"
/usr/bin/python3 - "$work/read.json" "$work/expected.txt" <<'CHECK' || fail "the screen reader's view is wrong"
import json, sys
read = json.load(open(sys.argv[1], encoding="utf-8"))
expected = open(sys.argv[2], encoding="utf-8").read()
problems = []
if read["before"] != "":
    problems.append("text before the press: %r" % read["before"])
if read["after"] != expected:
    problems.append("surface text %r, expected %r" % (read["after"], expected))
if read["entry"] != "入力電圧":
    problems.append("input box named %r" % read["entry"])
if read["button"] != "A-D変換":
    problems.append("button named %r" % read["button"])
for problem in problems:
    print("accessibility test:", problem, file=sys.stderr)
sys.exit(1 if problems else 0)
CHECK
echo "accessibility test: the surface reads the $(wc -l <"$work/expected.txt") report lines; the input box is 入力電圧"
