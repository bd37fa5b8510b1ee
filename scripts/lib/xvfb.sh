# SPDX-FileCopyrightText: 2026 Brelonka developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the scripts that run the real program under a real X server.
#
# with_scratch makes a scratch folder, $work, and stops the program
# ($app_pid), then the X server ($xvfb_pid), and removes the folder when the
# script ends, whatever its outcome.
with_scratch() {
    work=$(mktemp -d)
    xvfb_pid=
    app_pid=
    trap 'stop_quietly "$app_pid"; stop_quietly "$xvfb_pid"; rm -rf "$work"' EXIT
}
stop_quietly() {
    [ -z "$1" ] || kill "$1" 2>/dev/null || true
}

# wait_window NAME prints the id of the visible window of the program
# ($app_pid) whose name matches NAME once it shows; it fails (the caller's
# fail) with what the program printed ($work/game.log) when the program ends
# first or no such window shows within 20 s.
wait_window() {
    for _ in $(seq 200); do
        local id
        id=$(xdotool search --all --onlyvisible --pid "$app_pid" --name "$1" 2>/dev/null | head -n1 || true)
        if [ -n "$id" ]; then echo "$id"; return 0; fi
        kill -0 "$app_pid" 2>/dev/null || fail "the game ended early: $(cat "$work/game.log")"
        sleep 0.1
    done
    fail "no window named $1 appeared: $(cat "$work/game.log")"
}

# start_xvfb SIZE [XVFB_OPTION...] starts a private Xvfb at SIZE (e.g.
# 1920x1080) on a free display, waits until it answers, exports DISPLAY and
# sets xvfb_pid; the caller stops it. The server never resets (-noreset): it
# would otherwise refuse connections for a moment each time its last client
# leaves, and a program started just then would find no display.
start_xvfb() {
    local size=$1
    shift
    local number
    number=$(mktemp)
    exec 3>"$number"
    Xvfb -displayfd 3 -noreset "$@" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    exec 3>&-
    for _ in $(seq 100); do [ -s "$number" ] && break; sleep 0.1; done
    if [ ! -s "$number" ]; then
        rm -f "$number"
        echo "FAIL: Xvfb did not start" >&2
        return 1
    fi
    export DISPLAY=":$(head -n1 "$number")"
    rm -f "$number"
}
