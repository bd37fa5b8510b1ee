#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Brelonka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build's start-up under Wine, beside a bare Qt Widgets window
# cross-built the same way (bench/BareWindow.cpp, a window of the game
# window's size with a menu bar, 30 widgets and one JPEG): the first paint
# seen from outside on the X server and the resident memory 5 s after the
# start, by brelonka-bench-startup (the programs take turns). Both run from
# the installed tree, so they load the same DLLs.
#   scripts/bench-windows.sh [RUNS]   (after scripts/build-windows.sh)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-21}
out=$root/build/windows
installer=$(ls "$out"/brelonka-*-setup.exe | tail -n1)
probe=$out/host/bin/brelonka-bench-startup
bare=$out/cross/bin/brelonka-bench-bare-window.exe
for file in "$installer" "$probe" "$bare"; do
    [ -f "$file" ] || { echo "FAIL: no $file; run scripts/build-windows.sh" >&2; exit 1; }
done
if [ -z "${BRELONKA_NULL_SINK:-}" ]; then
    BRELONKA_NULL_SINK=1 exec "$root/tests/qt/with_null_sink.sh" "$0" "$@"
fi
. "$root/scripts/lib/xvfb.sh"
. "$root/scripts/lib/wine.sh"
work=$(mktemp -d)
xvfb_pid=
trap '/usr/lib/wine/wineserver -k 2>/dev/null || true; stop_quietly "$xvfb_pid"; rm -rf "$work"' EXIT
start_xvfb 1920x1080 -br || exit 1
wine_prefix "$work"
"$wine" "$installer" /S
/usr/lib/wine/wineserver -w
programs=$profile/AppData/Local/Programs/Brelonka
cp "$bare" "$programs/bin/"
samples=$programs/share/brelonka/samples
# The wine server stays up between the runs, as it does on a desktop where
# any Windows program has run.
/usr/lib/wine/wineserver -p
"$probe" "$runs" bare "$samples" "$wine" "$programs/bin/brelonka-bench-bare-window.exe" 1630x894 \
    "$samples/Zasoby/ba-nan.jpg" -- game "$samples" "$wine" "$programs/bin/brelonka.exe" 2>/dev/null
