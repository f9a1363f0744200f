#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# ./dev with no command names every command its case statement serves, prints no
# licence line, and exits 2.
# Usage: dev_usage_test.sh PATH_OF_DEV
set -euo pipefail

dev=$1
fail() { echo "dev usage: $*" >&2; exit 1; }

status=0
usage=$("$dev" 2>&1) || status=$?
((status == 2)) || fail "./dev with no command exited $status, not 2"
commands=$(sed -n '/^case \${1:-} in$/,/^esac$/p' "$dev" | sed -n 's/^\([a-z][a-z-]*\))$/\1/p')
[[ -n $commands ]] || fail "no command found in the case statement of $dev"
for command in $commands; do
    grep -qE "^ *\./dev $command( |$)" <<<"$usage" || fail "./dev does not list '$command' in:"$'\n'"$usage"
done
! grep -q 'SPDX' <<<"$usage" || fail "./dev lists its licence line:"$'\n'"$usage"
echo "./dev lists every command:" $commands
