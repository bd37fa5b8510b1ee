#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brelonka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real editor under a real X server with the desktop's accessibility
# bus, on a folder with a word to complete ("banan": a syllable broken, two
# recordings missing) and a complete one ("lody"), and reads it as a screen
# reader does (read_the_editor.py).
# Usage: editor_screen_reader.sh EDITOR SAMPLES_FOLDER
set -euo pipefail

editor=$(realpath "$1")
samples=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../../scripts/lib/xvfb.sh"
with_scratch
start_xvfb 1366x900

game=$work/gra
mkdir -p "$game/Zasoby" "$game/Sylaby" "$game/Sylabizacja"
for file in Zasoby/lo-dy.jpg Zasoby/ba-nan.jpg Zasoby/lody.wav Zasoby/banan.wav Zasoby/zle.wav Zasoby/oklaski.wav \
    Sylaby/lo.wav Sylaby/dy.wav Sylabizacja/lo-dy.wav; do
    cp "$samples/$file" "$game/$file"
done
echo "RIFF" >"$game/Sylaby/ba.wav"

cat >"$work/session.sh" <<'SESSION'
set -euo pipefail
editor=$1; game=$2; reader=$3; config=$4
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
(XDG_CONFIG_HOME=$config QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb exec "$editor" "$game") \
    >"$game/../editor.log" 2>&1 &
app=$!
for _ in $(seq 150); do
    xdotool search --onlyvisible --pid "$app" >/dev/null 2>&1 && break
    sleep 0.1
done
status=0
/usr/bin/python3 "$reader" "$app" || status=$?
[ "$status" -eq 0 ] || cat "$game/../editor.log" >&2
kill "$app" "$launcher" 2>/dev/null || true
wait "$app" "$launcher" 2>/dev/null || true
exit "$status"
SESSION
dbus-run-session -- bash "$work/session.sh" "$editor" "$game" "$here/read_the_editor.py" "$work/config" \
    2> >(grep -v -e 'fd limit' -e 'Activating service' -e 'Successfully activated' -e 'SpiRegistry' >&2)
