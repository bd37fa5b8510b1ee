#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Brelonka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game and a driver that reads it as a screen reader does, on a session
# bus of their own with the desktop's accessibility bus on it (Qt speaks to
# it when asked to, as it does when a screen reader runs). The game starts in
# a scratch game folder holding one picture, ba-na-ny.jpg; the driver gets
# the game's process number first. The game then ends as a session's end
# ends it, and the driver's status is this script's.
#   accessible_session.sh WORK PROGRAM [ARGUMENT...] -- DRIVER [ARGUMENT...]
# WORK/game is the game folder, WORK/app.log what the game said.
set -euo pipefail
work=$1
shift
program=()
while [ "$1" != -- ]; do program+=("$1"); shift; done
shift

session() {
    unset BRELONKA_IN_SESSION
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    local launcher=$!
    (cd "$work/game" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb exec "${program[@]}") \
        >"$work/app.log" 2>&1 &
    local app=$!
    for _ in $(seq 150); do
        xdotool search --onlyvisible --pid "$app" >/dev/null 2>&1 && break
        sleep 0.1
    done
    local window status=0 driver=$1
    shift
    window=$(xdotool search --onlyvisible --pid "$app" | head -n1)
    xdotool windowfocus --sync "$window"
    /usr/bin/python3 "$driver" "$app" "$@" || status=$?
    kill -TERM "$app" "$launcher" 2>/dev/null || true
    wait "$app" "$launcher" 2>/dev/null || true
    [ "$status" -eq 0 ] || cat "$work/app.log" >&2
    return "$status"
}

if [ -z "${BRELONKA_IN_SESSION:-}" ]; then
    mkdir -p "$work/game/Zasoby"
    # An 8 x 8 JPEG: the picture box shows it as a picture.
    base64 -d >"$work/game/Zasoby/ba-na-ny.jpg" <<<'/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDABALDA4MChAODQ4SERATGCgaGBYWGDEjJR0oOjM9PDkzODdASFxOQERXRTc4UG1RV19iZ2hnPk1xeXBkeFxlZ2P/2wBDARESEhgVGC8aGi9jQjhCY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2P/wAARCAAIAAgDASIAAhEBAxEB/8QAFQABAQAAAAAAAAAAAAAAAAAAAAP/xAAUEAEAAAAAAAAAAAAAAAAAAAAA/8QAFAEBAAAAAAAAAAAAAAAAAAAABf/EABQRAQAAAAAAAAAAAAAAAAAAAAD/2gAMAwEAAhEDEQA/AIgFBz//2Q=='
    BRELONKA_IN_SESSION=1 exec dbus-run-session -- "$0" "$work" "${program[@]}" -- "$@" \
        2> >(grep -v -e 'fd limit' -e 'Activating service' -e 'Successfully activated' -e 'SpiRegistry' >&2)
fi
session "$@"
