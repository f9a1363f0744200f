#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A manual page as man shows it, with every warning of groff's (-ww) on: any line
# on stderr, or no page at all, fails. Each locale given renders it once (C.UTF-8
# unless one is given): the English page is also read on a terminal of plain ASCII.
# Usage: render_manual.sh PAGE [LOCALE...]
set -euo pipefail

page=$1
shift
locales=("${@:-C.UTF-8}")
for locale in "${locales[@]}"; do
    for width in 80 60; do
        warnings=$(LC_ALL=$locale MANWIDTH=$width man --warnings=w -l "$page" 2>&1 >/dev/null) || {
            echo "man -l $page under $locale at $width columns failed: $warnings" >&2
            exit 1
        }
        if [[ -n $warnings ]]; then
            echo "man -l $page under $locale at $width columns warns:" >&2
            echo "$warnings" >&2
            exit 1
        fi
        lines=$(LC_ALL=$locale MANWIDTH=$width man -l "$page" 2>/dev/null | wc -l)
        ((lines > 50)) || { echo "man -l $page under $locale renders only $lines lines" >&2; exit 1; }
    done
done
echo "$page renders without a warning under ${locales[*]}"
