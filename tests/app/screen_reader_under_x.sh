#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brelonka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real program under a real X server with the desktop's accessibility
# bus, and reads it as a screen reader does (read_the_screen.py).
# Usage: screen_reader_under_x.sh PROGRAM
set -euo pipefail

program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../scripts/lib/xvfb.sh"
with_scratch
start_xvfb 1920x1080

mkdir -p "$work/game/Zasoby"
# An 8 x 8 JPEG: the picture box shows it as a picture.
base64 -d >"$work/game/Zasoby/ba-na-ny.jpg" <<<'/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDABALDA4MChAODQ4SERATGCgaGBYWGDEjJR0oOjM9PDkzODdASFxOQERXRTc4UG1RV19iZ2hnPk1xeXBkeFxlZ2P/2wBDARESEhgVGC8aGi9jQjhCY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2P/wAARCAAIAAgDASIAAhEBAxEB/8QAFQABAQAAAAAAAAAAAAAAAAAAAAP/xAAUEAEAAAAAAAAAAAAAAAAAAAAA/8QAFAEBAAAAAAAAAAAAAAAAAAAABf/EABQRAQAAAAAAAAAAAAAAAAAAAAD/2gAMAwEAAhEDEQA/AIgFBz//2Q=='

# A session bus of its own, with the accessibility bus on it; Qt speaks to
# it when asked to, as it does when a screen reader runs.
cat >"$work/session.sh" <<'SESSION'
set -euo pipefail
program=$1; game=$2; reader=$3
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
(cd "$game" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb exec "$program") >"$game/../app.log" 2>&1 &
app=$!
for _ in $(seq 150); do
    xdotool search --onlyvisible --pid "$app" >/dev/null 2>&1 && break
    sleep 0.1
done
window=$(xdotool search --onlyvisible --pid "$app" | head -n1)
xdotool windowfocus --sync "$window"
status=0
/usr/bin/python3 "$reader" "$app" banany ba na ny || status=$?
[ "$status" -eq 0 ] || cat "$game/../app.log" >&2
kill "$app" "$launcher" 2>/dev/null || true
wait "$app" "$launcher" 2>/dev/null || true
exit "$status"
SESSION
dbus-run-session -- bash "$work/session.sh" "$program" "$work/game" "$here/read_the_screen.py" 2> >(grep -v -e 'fd limit' -e 'Activating service' -e 'Successfully activated' -e 'SpiRegistry' >&2)
