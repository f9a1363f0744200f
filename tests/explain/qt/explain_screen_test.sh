#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# 解説 and the lesson on the school screens: 1366×768 and 1920×1080, each at scale
# 1 and at QT_SCALE_FACTOR=1.5, under Xvfb; the Qt test reads the windows' sizes.
set -euo pipefail

tests=$1
here=$(cd "$(dirname "$0")" && pwd)
failed=0
for screen in 1366x768 1920x1080; do
    for scale in 1 1.5; do
        echo "== ${screen} at scale ${scale}"
        status=0
        (
            work=$(mktemp -d)
            source "$here/../../support/xvfb_display.sh"
            start_xvfb "${screen}x24"
            QT_SCALE_FACTOR=$scale XDG_CONFIG_HOME=$work/config "$tests"
        ) || status=$?
        ((status == 0)) || failed=1
    done
done
exit $failed
