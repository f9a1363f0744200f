#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The built package as Debian's tools read it: its desktop entry, its AppStream
# metadata and its manual pages as installed, and lintian on the whole. Lintian
# fails on an error; the warnings that stay are those the README explains, and any
# other fails too.
# Usage: check_package.sh KELVASTO.deb
set -euo pipefail

deb=$1
here=$(dirname "$0")
fail() { echo "package check: $*" >&2; exit 1; }

contents=$(mktemp -d)
trap 'rm -rf "$contents"' EXIT
dpkg-deb -x "$deb" "$contents"

"$here"/../tests/package/validate_metadata.sh "$contents"/usr/share/applications/*.desktop \
    "$contents"/usr/share/metainfo/*.metainfo.xml
# The English page is also read on a terminal of plain ASCII.
"$here"/../tests/package/render_manual.sh "$contents"/usr/share/man/man1/kelvasto.1.gz C C.UTF-8
"$here"/../tests/package/render_manual.sh "$contents"/usr/share/man/ja/man1/kelvasto.1.gz

# The warnings the README's section on the package explains, by tag.
explained=$(sed -n 's/^- `\([a-z0-9-]*\)`.*(lintian warning)$/\1/p' "$here"/../README.md)
report=$(lintian --fail-on error --display-info --tag-display-limit 0 "$deb") ||
    fail "lintian found errors:"$'\n'"$report"
echo "$report"
unexplained=$(sed -n 's/^W: [^:]*: \([a-z0-9-]*\).*/\1/p' <<<"$report" | sort -u | grep -vxF -f <(echo "$explained") || true)
[[ -z $unexplained ]] || fail "lintian warnings the README does not explain: $unexplained"
echo "lintian: no error; warnings, each explained in the README: $(sed -n 's/^W: [^:]*: \([a-z0-9-]*\).*/\1/p' <<<"$report" | sort -u | tr '\n' ' ')"
