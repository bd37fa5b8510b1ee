#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brelonka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program under a real X server and measures what it shows:
# the fitted window on two screen sizes, and the lone warning without "Zasoby".
set -euo pipefail

program=$1
. "$(dirname "$0")/../../scripts/lib/xvfb.sh"
with_scratch

fail() { echo "FAIL: $*" >&2; exit 1; }

start_x() { # WIDTHxHEIGHT
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null || true
    start_xvfb "$1" || exit 1
}

# Waits for the program's first visible window and prints its id.
wait_window() {
    for _ in $(seq 150); do
        local ids
        ids=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null || true)
        if [ -n "$ids" ]; then echo "$ids"; return 0; fi
        kill -0 "$app_pid" 2>/dev/null || fail "the program ended early"
        sleep 0.1
    done
    fail "no window appeared"
}

window_size() { xwininfo -id "$1" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'; }

# Prints what COMMAND prints once it prints EXPECTED, or what it printed last
# after 20 s: a busy machine shows the window later, never differently.
wait_for() { # EXPECTED COMMAND...
    local expected=$1 got
    shift
    for _ in $(seq 200); do
        got=$("$@" 2>/dev/null || true)
        [ "$got" = "$expected" ] && break
        sleep 0.1
    done
    echo "$got"
}

# The program shows one message box and nothing else; it is closed with
# Enter, and the program's exit code is left in $status.
close_the_only_message() { # WHAT (for the failure's text)
    local ids
    ids=$(wait_window)
    # Time for a second window to show, were there one.
    sleep 0.5
    ids=$(xdotool search --onlyvisible --pid "$app_pid")
    [ "$(echo "$ids" | wc -l)" -eq 1 ] || fail "more than one window is shown $1"
    [ "$(wait_for Brelonka xdotool getwindowname "$ids")" = "Brelonka" ] || fail "the message $1 is not captioned Brelonka"
    xdotool windowfocus --sync "$ids" key Return
    status=0
    wait "$app_pid" || status=$?
    app_pid=
}

mkdir -p "$work/game/Zasoby" "$work/empty"
: >"$work/game/Zasoby/bu-ty.jpg"

for row in "1920x1080 1630x894" "1366x768 1191x708"; do
    set -- $row
    start_x "$1"
    (cd "$work/game" && QT_QPA_PLATFORM=xcb exec "$program") >/dev/null 2>&1 &
    app_pid=$!
    ids=$(wait_window)
    id=$(echo "$ids" | head -n1)
    size=$(wait_for "$2" window_size "$id")
    [ "$size" = "$2" ] || fail "on a $1 screen the window measures $size, not $2"
    echo "ok: on a $1 screen the game window measures $size"
    kill "$app_pid"; wait "$app_pid" 2>/dev/null || true; app_pid=
done

start_x 1920x1080
(cd "$work/empty" && QT_QPA_PLATFORM=xcb exec "$program") >/dev/null 2>&1 &
app_pid=$!
close_the_only_message "without Zasoby"
[ "$status" -eq 0 ] || fail "the program ended with code $status"
echo "ok: without Zasoby only the warning is shown, and the program ends with code 0"

# A new game folder with no picture yet: one message of why and what to do,
# and code 1; not the settings window's advice, not a deck's end.
mkdir -p "$work/new/Zasoby"
(cd "$work/new" && QT_QPA_PLATFORM=xcb exec "$program") >/dev/null 2>&1 &
app_pid=$!
close_the_only_message "with an empty Zasoby"
[ "$status" -eq 1 ] || fail "an empty Zasoby ended with code $status"
echo "ok: with an empty Zasoby one message is shown, and the program ends with code 1"

# The command line: help and the version without a window, a game folder
# named from anywhere, and a missing one refused with a message and code 2.
out=$(DISPLAY= "$program" --help) || fail "--help ended with an error"
grep -q "KATALOG_GRY" <<<"$out" || fail "--help does not name the game folder: $out"
grep -q "^Użycie:" <<<"$out" || fail "--help is not in Polish: $out"
! grep -qE "Usage|Options:|Displays|Arguments:" <<<"$out" || fail "--help has the toolkit's English: $out"
grep -q -- "--words SŁOWA" <<<"$out" || fail "--help does not name --words: $out"
grep -q -- "--child IMIĘ" <<<"$out" || fail "--help does not name --child: $out"
grep -q -- "--database ADRES" <<<"$out" || fail "--help does not name --database: $out"
grep -q -- "--exercise ĆWICZENIE" <<<"$out" || fail "--help does not name --exercise: $out"
grep -q -- "--adaptive " <<<"$out" || fail "--help does not name --adaptive: $out"
out=$(DISPLAY= "$program" --version) || fail "--version ended with an error"
grep -qE "^[0-9]+(\.[0-9]+)+$" <<<"$out" || fail "--version printed: $out"
status=0
DISPLAY= "$program" "$work/game" "$work/empty" >/dev/null 2>&1 || status=$?
[ "$status" -eq 2 ] || fail "two game folders gave code $status"
status=0
DISPLAY= "$program" --nieznana >/dev/null 2>"$work/stderr" || status=$?
[ "$status" -eq 2 ] || fail "an unknown option without a display gave code $status"
grep -q "Nieznana opcja: --nieznana" "$work/stderr" || fail "an unknown option was not told: $(cat "$work/stderr")"
for wrong in "--adaptive" "--child=" "--database=postgresql://ola:tajne@szkola/brelonka" "--database=szkola" "--exercise=szukaj"; do
    status=0
    DISPLAY= "$program" "$wrong" "$work/game" >/dev/null 2>"$work/stderr" || status=$?
    [ "$status" -eq 2 ] || fail "$wrong gave code $status"
    grep -q "^Pomoc: brelonka --help" "$work/stderr" || fail "$wrong was not told: $(cat "$work/stderr")"
    ! grep -q tajne "$work/stderr" || fail "$wrong: the password was repeated"
    [ "$wrong" != --adaptive ] || grep -q "podaj też, kto gra" "$work/stderr" || fail "--adaptive alone: $(cat "$work/stderr")"
done
grep -q "Nieznane ćwiczenie: szukaj. Podaj build, find, count, first albo blend." "$work/stderr" || fail "a wrong exercise: $(cat "$work/stderr")"
echo "ok: --help and --version answer in Polish without a display; two folders, --adaptive without a child, an empty child's name, a bad server's address and an unknown exercise are refused"

# Chosen words: only their pictures are dealt; a word the folder lacks is
# told on the terminal; none found ends with code 2 before any window.
mkdir -p "$work/words/Zasoby"
for picture in bu-ty ko-za lo-dy ry-ba; do : >"$work/words/Zasoby/$picture.jpg"; done
(cd "$work/words" && QT_QPA_PLATFORM=xcb exec "$program" --words "koza, LODY,kot") 2>"$work/stderr" &
app_pid=$!
ids=$(wait_window)
id=$(echo "$ids" | head -n1)
title=$(wait_for "Liczba obrazkow : 2" xdotool getwindowname "$id")
[ "$title" = "Liczba obrazkow : 2" ] || fail "--words koza,lody dealt from: $title"
grep -q "Nie ma obrazka do słowa „kot”" "$work/stderr" || fail "the missing word was not told: $(cat "$work/stderr")"
kill "$app_pid"; wait "$app_pid" 2>/dev/null || true; app_pid=
status=0
(cd "$work/words" && QT_QPA_PLATFORM=xcb exec "$program" --words kot,pies) >/dev/null 2>"$work/stderr" || status=$?
[ "$status" -eq 2 ] || fail "--words with no word of the folder ended with code $status"
grep -q "Żadnego z podanych słów" "$work/stderr" || fail "no word found was not told: $(cat "$work/stderr")"
echo "ok: --words deals only the named words and names the ones the folder lacks"

# The toolkit's own options still reach it.
(cd "$work/empty" && exec "$program" -platform xcb "$work/game") >/dev/null 2>&1 &
app_pid=$!
ids=$(wait_window)
id=$(echo "$ids" | head -n1)
title=$(wait_for "Liczba obrazkow : 1" xdotool getwindowname "$id")
[ "$title" = "Liczba obrazkow : 1" ] || fail "the named game folder was not played: the title is $title"
kill "$app_pid"; wait "$app_pid" 2>/dev/null || true; app_pid=
echo "ok: a game folder named on the command line is played from anywhere"

(cd "$work/game" && QT_QPA_PLATFORM=xcb exec "$program" "$work/nie-ma") 2>"$work/stderr" &
app_pid=$!
close_the_only_message "for a missing game folder"
[ "$status" -eq 2 ] || fail "a missing game folder ended with code $status"
grep -q "Nie ma katalogu gry" "$work/stderr" || fail "the terminal was not told: $(cat "$work/stderr")"
echo "ok: a missing game folder is shown, told on the terminal, and ends with code 2"

(cd "$work/game" && QT_QPA_PLATFORM=xcb exec "$program" --fullscreen) >/dev/null 2>&1 &
app_pid=$!
ids=$(wait_window)
id=$(echo "$ids" | head -n1)
size=$(wait_for 1920x1080 window_size "$id")
[ "$size" = "1920x1080" ] || fail "--fullscreen showed a window of $size"
xdotool windowfocus --sync "$id" key F11
size=$(wait_for 1630x894 window_size "$id")
[ "$size" = "1630x894" ] || fail "F11 brought back a window of $size, not 1630x894"
kill "$app_pid"; wait "$app_pid" 2>/dev/null || true; app_pid=
echo "ok: --fullscreen fills the screen, and F11 brings back the fitted window"
