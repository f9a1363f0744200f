#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed program: kelvasto finds its desktop half in the installed library
# folder from its own place, and says so in one line when that library is missing.
set -euo pipefail

cmake=$1
build=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "installed layout test: $*" >&2; exit 1; }

"$cmake" --install "$build" --prefix "$prefix" >/dev/null
program=$prefix/bin/kelvasto
library=$(find "$prefix" -name libkelvasto-window.so)
[[ -n $library ]] || fail "no desktop library installed"
[[ -n $(find "$prefix" -name libkelvasto-explain.so) ]] || fail "no explanation library installed"
[[ $(dirname "$library") == */kelvasto ]] || fail "the desktop library is not in a kelvasto folder: $library"
[[ -s $prefix/share/kelvasto/translations/kelvasto_en.qm ]] || fail "no English catalogue in share/kelvasto/translations"

env -u DISPLAY "$program" --screenshot "$prefix/shot.png" 2>/dev/null || fail "installed --screenshot failed"
[[ -s $prefix/shot.png ]] || fail "installed --screenshot wrote no picture"

mv "$library" "$prefix/elsewhere.so"
status=0
"$program" --screenshot "$prefix/again.png" 2>"$prefix/err" || status=$?
((status == 1)) || fail "without the desktop library: status $status, not 1"
[[ $(wc -l <"$prefix/err") == 1 ]] || fail "without the desktop library: $(cat "$prefix/err")"
grep -q "^kelvasto: the desktop half could not be loaded: " "$prefix/err" || fail "said: $(cat "$prefix/err")"
[[ ! -e $prefix/again.png ]] || fail "a picture was written without the desktop library"
[[ $("$program" --report 0.3 | wc -l) == 7 ]] || fail "the text report needs the desktop library"
echo "installed layout: the desktop half is found in the installed library folder"
