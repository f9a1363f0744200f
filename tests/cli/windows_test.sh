#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The portable cores cross-built for Windows, under Wine: the converters', the forms',
# the language's, the threads', the explanation's, the lesson's, the documents' and
# the command line's tests, and kelvasto.exe's report as a pipe and as a console
# receive it. Run by ./dev windows.
# Usage: windows_test.sh BUILD_FOLDER
set -euo pipefail

build=$1
wine=/usr/lib/wine/wine64
work=$(mktemp -d)
WINEPREFIX=$work/prefix
export WINEPREFIX WINEDEBUG=-all
trap '/usr/lib/wine/wineserver64 -k 2>/dev/null; rm -rf "$work"' EXIT
stage() { printf '\n==== %s ====\n' "$*"; }
fail() { echo "windows test: $*" >&2; exit 1; }

for tests in engine/kelvasto_engine_tests forms/kelvasto_forms_tests language/kelvasto_language_tests \
    parallel/kelvasto_parallel_tests explain/kelvasto_explanation_tests lesson/kelvasto_lesson_tests \
    handout/kelvasto_handout_tests cli/kelvasto_cli_tests; do
    stage "${tests#*/} under Wine"
    "$wine" "$build/tests/$tests.exe" --gtest_brief=1
done

stage "kelvasto.exe under Wine"
expected=$'\x20A-D変換値(ﾋﾞｯﾄｽﾄﾘｰﾑ) = \n100100100100010010010001001001........\n'
expected+=$'\x20Step1 = 10000000   Step2 = 01000000\n Step3 = 01100000   Step4 = 01010000\n'
expected+=$'\x20Step5 = 01001000   Step6 = 01001100\n Step7 = 01001110   Step8 = 01001101\n'
expected+=$'\x20A-D変換値 = 01001100\n'
for input in 0.3 ０．３; do
    "$wine" "$build/cli/kelvasto.exe" --report "$input" >"$work/report.txt"
    if [[ "$(cat "$work/report.txt"; echo x)" != "${expected}x" ]]; then
        cat "$work/report.txt"
        fail "kelvasto.exe --report $input printed the above"
    fi
    echo "kelvasto.exe --report $input: the exact report, UTF-8"
done

# On a console (a terminal under Wine) the text goes out as UTF-16 and comes back whole.
script -qec "NO_COLOR=1 $wine '$build/cli/kelvasto.exe' --report 0.7" /dev/null >"$work/console.txt"
if ! grep -q ' A-D変換値(ﾋﾞｯﾄｽﾄﾘｰﾑ) =' "$work/console.txt" ||
    ! grep -q ' Step7 = 10110010   Step8 = 10110011' "$work/console.txt"; then
    cat -v "$work/console.txt"
    fail "kelvasto.exe --report 0.7 on a console printed the above"
fi
echo "kelvasto.exe --report 0.7 on a console: the report, through the console"

status=0
"$wine" "$build/cli/kelvasto.exe" 2>"$work/window.txt" || status=$?
if ((status != 2)) || [[ $(wc -l <"$work/window.txt") != 1 ]]; then
    fail "kelvasto.exe with no option: status $status, said: $(cat "$work/window.txt")"
fi
echo "kelvasto.exe with no option: status 2, $(cat "$work/window.txt")"
