#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brelonka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package as a school administrator meets it: installed with apt
# into a clean Debian 12 system (a debootstrap chroot), the game started from
# its menu entry's command under Xvfb on the installed sample set, the editor
# and the content tool answering, then the package purged with what it pulled
# in, and nothing of it left behind. Needs root (the chroot) and Debian's
# package mirror. Usage: sudo scripts/test-package.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}
fail() { echo "FAIL: $*" >&2; exit 1; }
# The chroot needs root.
[ "$(id -u)" -eq 0 ] || exec sudo --preserve-env=DEBIAN_MIRROR "$0" "$@"

"$root/scripts/install-deps.sh" --package
"$root/scripts/install-deps.sh" --chroot
package=$("$root/scripts/package.sh" | tail -n1)

# A clean Debian 12, made once and copied afresh for every run.
base="$root/build/package-test/bookworm"
if [ ! -e "$base/etc/debian_version" ]; then
    rm -rf "$base"
    debootstrap --variant=minbase bookworm "$base" "$mirror" >/dev/null
fi
system="$root/build/package-test/system"
# A run that was killed may have left its mounts: they go first, and the
# removal never crosses into a mounted file system (the host's /dev).
for point in $(grep -o " $system/[^ ]*" /proc/mounts | sort -r || true); do umount -l "$point"; done
rm -rf --one-file-system "$system"
cp -a "$base" "$system"
mounted=()
cleanup() {
    [ -n "${game_pid:-}" ] && kill "$game_pid" 2>/dev/null || true
    [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" 2>/dev/null || true; done
}
trap cleanup EXIT
for fs in proc sys dev dev/pts; do
    mount --bind "/$fs" "$system/$fs"
    mounted+=("$system/$fs")
done
cp /etc/resolv.conf "$system/etc/resolv.conf"
in_system() { chroot "$system" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive "$@"; }

in_system apt-get update -qq
files_of() { (cd "$system" && find . -xdev \( -path ./proc -o -path ./sys -o -path ./dev -o -path ./tmp \
    -o -path ./var/cache -o -path ./var/lib/apt -o -path ./var/log -o -path ./var/lib/dpkg \) -prune -o -print | sort); }
files_of >"$system/../before.txt"

cp "$package" "$system/tmp/"
echo "Installing $(basename "$package") with apt ..."
in_system apt-get install -y -qq "/tmp/$(basename "$package")" >/dev/null
echo "ok: apt installed the package and what it needs"

# The menu entry's own command, in its own folder.
desktop="$system/usr/share/applications/pl.brelonka.brelonka.desktop"
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
path_line=$(sed -n 's/^Path=//p' "$desktop")
[ -n "$exec_line" ] && [ -d "$system$path_line" ] || fail "the menu entry names no command or no folder"
# The desktop's X server is the host's; the chroot reaches it through the
# abstract socket they share.
. "$root/scripts/lib/xvfb.sh"
start_xvfb 1920x1080
game_pid=
stop_game() { [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true; }
# One process from chroot to the game, each starting the next in its place.
chroot "$system" env -i PATH=/usr/bin:/bin HOME=/root LANG=C.UTF-8 DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb \
    sh -c "cd '$path_line' && exec $exec_line" >"$system/../game.log" 2>&1 &
game_pid=$!
for _ in $(seq 150); do
    xdotool search --onlyvisible --name 'Liczba obrazkow : 177' >/dev/null 2>&1 && break
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
done
if ! xdotool search --onlyvisible --name 'Liczba obrazkow : 177' >/dev/null 2>&1; then
    stop_game
    cat "$system/../game.log" >&2
    fail "the game did not show its window from the menu entry's command"
fi
stop_game
wait "$game_pid" 2>/dev/null || true
kill "$xvfb_pid" 2>/dev/null || true
echo "ok: the menu entry's command shows the game on the installed 177 samples"
in_system brelonka-edytor --version >/dev/null || fail "the editor does not answer"
in_system env QT_QPA_PLATFORM=offscreen brelonka-content check /usr/share/brelonka/samples >/dev/null \
    || fail "the installed sample set does not check clean"
in_system man -w brelonka >/dev/null 2>&1 || in_system test -e /usr/share/man/man6/brelonka.6.gz \
    || fail "the manual page is not installed"
echo "ok: the editor and the content tool answer; the sample set checks clean"

in_system apt-get purge -y -qq brelonka >/dev/null
in_system apt-get autoremove --purge -y -qq >/dev/null
rm -rf "${system:?}/tmp/"*
# Nothing of the package: none of its files, nothing named after it.
while IFS= read -r file; do
    [ ! -e "$system/$file" ] || [ -d "$system/$file" ] || fail "left behind after purging: $file"
done < <(dpkg-deb -c "$package" | awk '{print $6}')
named=$(cd "$system" && find . -xdev \( -path ./proc -o -path ./sys -o -path ./dev \) -prune -o -iname '*brelonka*' -print)
[ -z "$named" ] || fail "left behind after purging: $named"
echo "ok: purged with what it pulled in, and nothing of it is left behind"
# What the dependencies' own scripts leave (system accounts, the machine's id) is theirs.
files_of >"$system/../after.txt"
others=$(comm -13 "$system/../before.txt" "$system/../after.txt" | tr '\n' ' ')
[ -z "$others" ] || echo "note: the dependencies' scripts left: $others"
