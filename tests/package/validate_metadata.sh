#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop entry as desktop-file-validate reads it and the AppStream metadata as
# appstreamcli does, offline: an error or a warning from either fails (a hint does
# not); and the entry is the metadata's launchable.
# Usage: validate_metadata.sh ENTRY.desktop COMPONENT.metainfo.xml
set -euo pipefail

entry=$1
metainfo=$2
fail() { echo "metadata: $*" >&2; exit 1; }

said=$(desktop-file-validate --no-hints "$entry" 2>&1) || fail "desktop-file-validate: $said"
[[ -z $said ]] || fail "desktop-file-validate: $said"
said=$(appstreamcli validate --no-net --no-color "$metainfo" 2>&1) || fail "appstreamcli validate: $said"
launchable=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo")
[[ $launchable == "$(basename "$entry")" ]] ||
    fail "$metainfo launches '$launchable', not the desktop entry $(basename "$entry")"
echo "$(basename "$entry") and $(basename "$metainfo") validate"
