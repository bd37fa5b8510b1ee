#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brelonka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the screenshots the README and the AppStream metainfo show, from the
# real programs under a private X server at 1920 x 1080, into
# docs/screenshots/: the game on a word, the keyboard's highlight, the
# settings window, each other exercise, the editor and its "Postępy" view with its "Sylaby". The game draws its word at random, so each
# run shows another word; run it when the windows change and commit the files.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/docs/screenshots"

"$root/scripts/install-deps.sh" --screenshots
build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRELONKA_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" >/dev/null
samples="$build/share/brelonka/samples"

. "$root/scripts/lib/xvfb.sh"
with_scratch
start_xvfb 1920x1080
export QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work"
mkdir -p "$out"

# The program's newest visible window whose name matches.
window_named() {
    for _ in $(seq 100); do
        local id
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -n1 || true)
        if [ -n "$id" ]; then echo "$id"; return 0; fi
        sleep 0.1
    done
    echo "FAIL: no window named $1" >&2
    exit 1
}
shoot() { # WINDOW FILE
    sleep 0.7
    import -window "$1" "$out/$2"
    echo "$out/$2"
}

(cd "$samples" && exec "$build/bin/brelonka") >/dev/null 2>&1 &
app_pid=$!
game=$(window_named "Liczba obrazkow")
xdotool windowmove --sync "$game" 0 0
xdotool windowfocus --sync "$game"
shoot "$game" gra.png
xdotool key Right
shoot "$game" klawiatura.png
# The settings window, opened from the menu as a parent does.
xdotool mousemove --window "$game" 40 12 click 1
settings=$(window_named "Ustawienia")
shoot "$settings" ustawienia.png
kill "$app_pid"; wait "$app_pid" 2>/dev/null || true

# Every other exercise as a child meets it: the syllable to find, two taps
# on the picture to count, a picture ringed by the keys.
for exercise in find count first blend; do
    (cd "$samples" && exec "$build/bin/brelonka" --exercise "$exercise") >/dev/null 2>&1 &
    app_pid=$!
    game=$(window_named "Liczba obrazkow")
    xdotool windowmove --sync "$game" 0 0
    xdotool windowfocus --sync "$game"
    sleep 1
    case $exercise in
    count) xdotool mousemove --window "$game" 200 250 click 1 sleep 0.3 click 1 ;;
    first | blend) xdotool key Right ;;
    esac
    shoot "$game" "cwiczenie-$exercise.png"
    kill "$app_pid"; wait "$app_pid" 2>/dev/null || true
done

# The editor on a copy of the samples, a word chosen; its record holds four
# children's autumn, made by the benchmark's script of rows.
export XDG_DATA_HOME="$work/data"
python3 "$root/bench/make-record-rows.py" "$root/content/words.tsv" --children 4 --words-met 3000 \
    --from "$(date -d '-13 weeks' +%F)" --to "$(date +%F)" --folder "$work/moja-gra/Zasoby" >"$work/rows.sql"
QT_QPA_PLATFORM=offscreen "$build/bin/brelonka-bench-progress" --load "$work/rows.sql" 2>/dev/null
cp -r "$samples" "$work/moja-gra"
"$build/bin/brelonka-edytor" "$work/moja-gra" >/dev/null 2>&1 &
app_pid=$!
editor=$(window_named "obrazki i nagrania")
xdotool windowmove --sync "$editor" 0 0
xdotool windowfocus --sync "$editor"
xdotool key Down Down Down Down Down Down Down Down Down Right
shoot "$editor" edytor.png

# ... and the editor's "Postępy…", the top row's button before "Drukuj…".
eval "$(xdotool getwindowgeometry --shell "$editor")"
xdotool mousemove --window "$editor" $((WIDTH - 135)) 19 click 1
progress=$(window_named "^Postępy$")
xdotool windowmove --sync "$progress" 0 0
shoot "$progress" postepy.png
# ... and its "Sylaby", the third tab.
xdotool mousemove --window "$progress" 375 64 click 1
shoot "$progress" postepy-sylaby.png
kill "$app_pid"; wait "$app_pid" 2>/dev/null || true

# A page of each printed sheet, from the sample set's first stages.
for kind in cards table worksheet; do
    rm -f "$work/$kind.pdf"
    "$build/bin/brelonka-content" print "$samples" --$kind --stage 3 -o "$work/$kind.pdf" >/dev/null 2>&1
    pdftoppm -r 60 -png -f 1 -l 1 -singlefile "$work/$kind.pdf" "$out/druk-$kind"
done
