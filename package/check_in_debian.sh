#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The package as a school's administrator meets it: in a fresh minimal Debian 12,
# made with debootstrap from the mirrors this machine's apt uses, `apt-get install`
# of the .deb pulls everything the program needs (its Depends alone, no
# Recommends), the installed program prints the report, writes the main window's
# picture offscreen, a figure and a handout, and `apt-get purge` leaves no file of
# the package behind. Needs root; the system's mounts live in a mount namespace of
# their own, so that none outlives the check however it ends.
# The picture must be the one the build's own program draws here, pixel for pixel:
# the same fonts, found the same way.
# Usage: check_in_debian.sh KELVASTO.deb ROOT_FOLDER BUILT_KELVASTO
set -euo pipefail

deb=$(realpath "$1")
root=$2
built=$3
fail() { echo "Debian 12 check: $*" >&2; exit 1; }
((EUID == 0)) || fail "debootstrap and chroot need root"

if [[ -z ${KELVASTO_CHECK_NAMESPACE:-} ]]; then
    exec unshare --mount --propagation private env KELVASTO_CHECK_NAMESPACE=1 "$0" "$@"
fi

# The main archive, its updates and its security suite, each from the mirror that
# this machine's apt takes it from.
mirror_of() {
    apt-get indextargets --format '$(REPO_URI)' 'Identifier: Packages' "Codename: $1" 'Component: main' |
        head -n 1
}
mirror=$(mirror_of bookworm)
[[ -n $mirror ]] || fail "this machine's apt has no source for bookworm main"

# Only a system this check made is removed, never a folder that merely has the name.
marker=$root/.made-by-kelvasto-check
if [[ -e $root ]]; then
    [[ -e $marker ]] || fail "$root exists and is no system this check made; not removing it"
    rm -rf "$root"
fi
mkdir -p "$root"
touch "$marker"
started=$SECONDS
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$root.debootstrap.log" 2>&1 ||
    fail "debootstrap failed; its log is $root.debootstrap.log"
for suite in bookworm bookworm-updates bookworm-security; do
    source=$(mirror_of "$suite")
    [[ -z $source ]] || echo "deb $source $suite main"
done >"$root/etc/apt/sources.list"
mount -t proc proc "$root/proc"
echo "debootstrap: $((SECONDS - started)) s"

in_debian() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive "$@"; }
# Every path but those of the running system and of apt's and dpkg's own books.
system_paths() {
    in_debian find / -xdev \( -path /proc -o -path /tmp -o -path /var/cache -o -path /var/lib/apt \
        -o -path /var/lib/dpkg -o -path /var/log \) -prune -o -print | sort
}

in_debian apt-get update -qq
system_paths >"$root.before"
cp "$deb" "$root/tmp/"
started=$SECONDS
in_debian sh -c 'cd /tmp && apt-get install -y -qq --no-install-recommends ./kelvasto_*.deb' >"$root.install.log" 2>&1 ||
    fail "apt-get install failed:"$'\n'"$(tail -n 20 "$root.install.log")"
rm "$root"/tmp/kelvasto_*.deb
echo "apt-get install: $((SECONDS - started)) s, $(in_debian dpkg-query -W -f='${Package}\n' | wc -l) packages in all"

# The report of the main window for 0.3.
expected=' A-D変換値(ﾋﾞｯﾄｽﾄﾘｰﾑ) = 
100100100100010010010001001001........
 Step1 = 10000000   Step2 = 01000000
 Step3 = 01100000   Step4 = 01010000
 Step5 = 01001000   Step6 = 01001100
 Step7 = 01001110   Step8 = 01001101
 A-D変換値 = 01001100'
report=$(in_debian kelvasto --report 0.3) || fail "kelvasto --report 0.3 failed: $report"
[[ $report == "$expected" ]] || fail "kelvasto --report 0.3 printed"$'\n'"$report"$'\n'"not"$'\n'"$expected"
echo "kelvasto --report 0.3: the window's report"

# Each of the desktop half's libraries once, offscreen; nothing said on stderr.
run_offscreen() {
    local said
    said=$(in_debian env QT_QPA_PLATFORM=offscreen kelvasto "$@" 2>&1 >/dev/null) ||
        fail "kelvasto $* failed: $said"
    [[ -z $said ]] || fail "kelvasto $* said: $said"
}
run_offscreen --screenshot /tmp/window.png
run_offscreen --figure sar /tmp/sar.svg
run_offscreen --lang en --handout /tmp/handout.pdf 0.3
picture=$(file -b "$root/tmp/window.png")
[[ $picture == "PNG image data, "* ]] || fail "kelvasto --screenshot wrote no PNG: $picture"
grep -q '<svg' "$root/tmp/sar.svg" || fail "kelvasto --figure sar wrote no SVG"
[[ $(head -c 5 "$root/tmp/handout.pdf") == %PDF- ]] || fail "kelvasto --handout wrote no PDF"
# Kept beside the system, for a person to look at.
cp "$root/tmp/window.png" "$root.window.png"
QT_QPA_PLATFORM=offscreen "$built" --screenshot "$root.built-window.png"
cmp -s "$root.window.png" "$root.built-window.png" ||
    fail "the installed program's picture $root.window.png is not the build's $root.built-window.png"
echo "kelvasto --screenshot: $picture ($root.window.png), the build's own; --figure and --handout: an SVG and a PDF"
rm -f "$root"/tmp/window.png "$root"/tmp/sar.svg "$root"/tmp/handout.pdf

in_debian dpkg-query -L kelvasto >"$root.files"
in_debian apt-get purge -y -qq kelvasto >"$root.purge.log" 2>&1 ||
    fail "apt-get purge failed:"$'\n'"$(tail -n 20 "$root.purge.log")"
left=()
while read -r path; do
    [[ $path == /. ]] && continue
    if [[ -d $root$path && ! -L $root$path ]]; then
        # A folder stays only as another package's.
        in_debian dpkg-query -S "$path" >/dev/null 2>&1 || left+=("$path")
    elif [[ -e $root$path || -L $root$path ]]; then
        left+=("$path")
    fi
done <"$root.files"
((${#left[@]} == 0)) || fail "apt-get purge left the package's ${left[*]}"
# Nor any new path that names it, made beside what dpkg lists, by a maintainer
# script, a trigger or a run (the packages it pulled in stay, as purge leaves them).
system_paths >"$root.after"
made=$(comm -13 "$root.before" "$root.after" | grep -i kelvasto || true)
[[ -z $made ]] || fail "after apt-get purge these are left: $made"
echo "apt-get purge: none of the $(wc -l <"$root.files") paths of the package is left"
