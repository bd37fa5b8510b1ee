#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Brelonka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Tries the Windows installer as a family meets it, under Debian's Wine: on a
# private X server, in a private Wine prefix whose user is "Łukasz", with a
# PulseAudio server whose only output is a null sink (through Wine's ALSA
# driver):
#   the silent install (/S) and its Start menu entries;
#   the game on the sample set: its first word shown and heard;
#   the game without "Zasoby": its warning, and exit code 0;
#   --child Ola in a game folder "Gra ó" with a picture "Kak-Tus.JPG": every
#     picture counted, a word recorded, which the
#     installed content tool's "progress --csv" lists; the word on the board
#     kept as the session ends; the folder untouched;
#   the Polish voice recording a word that has none;
#   the editor showing that folder;
#   the silent removal: the program's files gone, the family's record kept.
# Exits non-zero on the first failure.
#   scripts/test-windows.sh [INSTALLER] [--screenshots]   (screenshots into docs/screenshots)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
installer=
screenshots=
for argument in "$@"; do
    case $argument in
    --screenshots) screenshots=1 ;;
    *) installer=$argument ;;
    esac
done
if [ -z "$installer" ]; then
    installer=$(ls "$root"/build/windows/brelonka-*-setup.exe 2>/dev/null | tail -n1 || true)
fi
[ -f "$installer" ] || { echo "FAIL: no installer; scripts/build-windows.sh makes it" >&2; exit 1; }
installer=$(realpath "$installer")

if [ -z "${BRELONKA_NULL_SINK:-}" ]; then
    "$root/scripts/install-deps.sh" --windows
    BRELONKA_NULL_SINK=1 exec "$root/tests/qt/with_null_sink.sh" "$0" "$@"
fi

. "$root/scripts/lib/xvfb.sh"
. "$root/scripts/lib/wine.sh"
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
xvfb_pid=
recorder=
finish() {
    stop_quietly "$recorder"
    /usr/lib/wine/wineserver -k 2>/dev/null || true
    stop_quietly "$xvfb_pid"
    rm -rf "$work"
}
trap finish EXIT
start_xvfb 1920x1080 -br || exit 1

wine_prefix "$work" || exit 1
programs=$profile/AppData/Local/Programs/Brelonka
start_menu="$profile/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"

# What a Windows program prints on its standard output; Wine passes it through.
run() { "$wine" "$@"; }
# The first visible window whose name matches PATTERN, within 30 s.
wait_named() { # PATTERN
    for _ in $(seq 300); do
        local id
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}
# Closes a program's windows as the close button does, and waits for it.
close_program() { # EXE PID
    "$wine" taskkill /im "$1" >/dev/null 2>&1 || true
    local status=0
    wait "$2" || status=$?
    [ "$status" -eq 0 ] || fail "$1 ended with exit code $status when closed"
}
# Records what the null sink plays, as 16 kHz mono, until stop_recording.
start_recording() { # FILE
    parec -d nullspk.monitor --format=s16le --rate=16000 --channels=1 --raw >"$1" &
    recorder=$!
}
stop_recording() {
    kill "$recorder" 2>/dev/null || true
    wait "$recorder" 2>/dev/null || true
    recorder=
}
# Seconds of sound in a recording: from the first to the last 20 ms that
# are not silence.
heard_seconds() { # FILE
    python3 - "$1" <<'EOF'
import array, sys
samples = array.array("h", open(sys.argv[1], "rb").read())
window = 320
loud = [i for i in range(0, len(samples) - window, window)
        if max(abs(s) for s in samples[i:i + window]) > 1000]
print(f"{(loud[-1] - loud[0] + window) / 16000:.2f}" if loud else "0")
EOF
}
wav_seconds() { # FILE
    python3 -c 'import sys, wave; w = wave.open(sys.argv[1]); print(f"{w.getnframes() / w.getframerate():.2f}")' "$1"
}
# Waits until sound has been heard and then ended (the word said).
wait_heard() { # FILE
    local before=-1 now
    for _ in $(seq 100); do
        sleep 0.3
        now=$(heard_seconds "$1")
        [ "$now" != 0 ] && [ "$now" = "$before" ] && { echo "$now"; return 0; }
        before=$now
    done
    echo "$now"
}

# The silent install, for this user alone.
run "$installer" /S || fail "the installer ended with exit code $?"
/usr/lib/wine/wineserver -w
for file in bin/brelonka.exe bin/brelonka-edytor.exe bin/brelonka-content.exe odinstaluj.exe \
    share/brelonka/samples/Zasoby share/brelonka/espeak-ng-data/pl_dict; do
    [ -e "$programs/$file" ] || fail "the installer left out $file"
done
for entry in "Brelonka.lnk" "Brelonka – obrazki i nagrania.lnk"; do
    [ -f "$start_menu/$entry" ] || fail "no Start menu entry $entry"
done
run reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Brelonka' >/dev/null 2>&1 \
    || fail "the program is not listed among the installed programs"
echo "ok: the installer installed the game silently into $(basename "$(dirname "$programs")")/Brelonka, with two Start menu entries"

# The game as the Start menu starts it: on the sample set.
samples=$programs/share/brelonka/samples
start_recording "$work/first.raw"
(cd "$samples" && exec "$wine" "$programs/bin/brelonka.exe") >"$work/game.log" 2>&1 &
game=$!
# The game's window names the count of its pictures.
id=$(wait_named '^Liczba obrazkow : ') || fail "the game showed no window: $(cat "$work/game.log")"
heard=$(wait_heard "$work/first.raw")
stop_recording
import -window "$id" "$work/game.png"
# The picture's box, at the window's top left: a drawing has many colours,
# an empty board a few.
colours=$(convert "$work/game.png" -crop 360x360+20+50 +repage -format %k info:)
[ "$colours" -gt 200 ] || fail "the game's window shows no picture ($colours colours where it goes)"
[ "$heard" != 0 ] || fail "nothing was heard from the game ($(stat -c %s "$work/first.raw") bytes recorded; streams: $(pactl list short sink-inputs)): $(cat "$work/game.log")"
close_program brelonka.exe "$game"
echo "ok: the game showed its first word ($colours colours in the picture's box) and said it (${heard} s heard)"

# "Pierwsza sylaba": four pictures in a row where the one picture stood,
# each a drawing, and the syllable said in the voice or its recording.
start_recording "$work/choice.raw"
(cd "$samples" && exec "$wine" "$programs/bin/brelonka.exe" --exercise first) >"$work/choice.log" 2>&1 &
game=$!
id=$(wait_named '^Liczba obrazkow : ') || fail "the game in Pierwsza sylaba showed no window: $(cat "$work/choice.log")"
heard=$(wait_heard "$work/choice.raw")
stop_recording
import -window "$id" "$work/choice.png"
width=$(identify -format %w "$work/choice.png")
for quarter in 0 1 2 3; do
    colours=$(convert "$work/choice.png" -crop "$((width / 5))x$((width / 5))+$((quarter * width / 4 + width / 40))+60" +repage \
        -format %k info:)
    [ "$colours" -gt 1000 ] || fail "Pierwsza sylaba shows no picture in place $((quarter + 1)) ($colours colours)"
done
[ "$heard" != 0 ] || fail "nothing was heard in Pierwsza sylaba: $(cat "$work/choice.log")"
close_program brelonka.exe "$game"
echo "ok: Pierwsza sylaba showed four pictures to choose among and said the syllable (${heard} s heard)"

# Without "Zasoby": the warning, and exit code 0 once it is closed.
mkdir -p "$profile/pusty"
(cd "$profile/pusty" && exec "$wine" "$programs/bin/brelonka.exe") >"$work/empty.log" 2>&1 &
game=$!
id=$(wait_named '^Brelonka$') || fail "no warning without Zasoby: $(cat "$work/empty.log")"
sleep 1
xdotool windowfocus --sync "$id" key Return
status=0
wait "$game" || status=$?
[ "$status" -eq 0 ] || fail "without Zasoby the game ended with exit code $status, not 0"
[ -z "$(ls -A "$profile/pusty")" ] || fail "the game wrote into a folder without Zasoby: $(ls -A "$profile/pusty")"
echo "ok: without Zasoby the game warned and ended with exit code 0"

# A child's word, in a game folder with Polish letters in its name.
folder="$profile/Gra ó"
mkdir -p "$folder"
cp -r "$samples/." "$folder/"
# A picture named as a camera or another system names it: NTFS ignores
# letter case, and so does the game on Windows.
pictures=$(find "$folder/Zasoby" -name '*.jpg' | wc -l)
mv "$folder/Zasoby/kak-tus.jpg" "$folder/Zasoby/Kak-Tus.JPG"
before=$(cd "$folder" && find . -printf '%p %s %T@\n' | sort)
start_recording "$work/child.raw"
(cd "$folder" && exec "$wine" "$programs/bin/brelonka.exe" --child Ola) >"$work/child.log" 2>&1 &
game=$!
id=$(wait_named '^Liczba obrazkow : ') || fail "the game for Ola showed no window: $(cat "$work/child.log")"
title=$(xdotool getwindowname "$id")
[ "$title" = "Liczba obrazkow : $pictures" ] || fail "the game in \"Gra ó\" counts \"$title\", not $pictures pictures"
heard=$(wait_heard "$work/child.raw")
stop_recording
close_program brelonka.exe "$game"
csv=$(cd "$folder" && run "$programs/bin/brelonka-content.exe" progress --child Ola --csv | tr -d '\r')
row=$(echo "$csv" | grep -m1 '^"\?Ola' || true)
[ -n "$row" ] || fail "the content tool lists no word of Ola's: $csv"
# The row's word, whose recording bears its name.
word=$(echo "$row" | python3 -c 'import csv, sys; print(next(csv.reader(sys.stdin))[3])')
recording=$(find "$folder/Zasoby" -iname "$word.wav" | head -n1)
[ -n "$recording" ] || fail "Ola's word \"$word\" has no recording in the folder"
expected=$(wav_seconds "$recording")
python3 -c 'import sys; h, e = map(float, sys.argv[1:]); sys.exit(0 if abs(h - e) <= 0.25 * e + 0.1 else 1)' \
    "$heard" "$expected" || fail "heard $heard s for \"$word\", whose recording lasts $expected s"
[ -n "$(find "$profile/AppData/Local/brelonka" -type f 2>/dev/null)" ] || fail "no record under %LOCALAPPDATA%\\brelonka"
echo "ok: Ola's word \"$word\" was said (${heard} s of its ${expected} s), recorded, and listed by brelonka-content progress --csv"

# The end of the session (Windows tells every window, then ends what is
# left) while a word is on the board: the word is kept, unfinished.
(cd "$folder" && exec "$wine" "$programs/bin/brelonka.exe" --child Ola) >"$work/session.log" 2>&1 &
game=$!
wait_named '^Liczba obrazkow : ' >/dev/null || fail "the game for Ola showed no window: $(cat "$work/session.log")"
sleep 3
"$wine" wineboot --end-session >/dev/null 2>&1
{ wait "$game"; } 2>/dev/null || true
rows=$(cd "$folder" && run "$programs/bin/brelonka-content.exe" progress --child Ola --csv | tr -d '\r' | grep -c '^"\?Ola' || true)
last=$(cd "$folder" && run "$programs/bin/brelonka-content.exe" progress --child Ola --csv | tr -d '\r' | tail -n1)
[ "$rows" -eq 2 ] && [[ $last == *,unfinished,* ]] || fail "after the end of the session Ola's record holds $rows words, the last: $last"
echo "ok: the end of the Windows session kept the word on the board, unfinished"
after=$(cd "$folder" && find . -printf '%p %s %T@\n' | sort)
[ "$before" = "$after" ] || fail "the game changed the game folder"
check=$(cd "$folder" && run "$programs/bin/brelonka-content.exe" check . 2>&1) || fail "the content tool's check of \"Gra ó\" failed: $check"
[[ $check != *kaktus.wav* ]] || fail "the check takes kaktus.wav for no picture's, beside Kak-Tus.JPG: $check"
echo "ok: the game wrote nothing into \"Gra ó\", where all $pictures pictures counted, and the check found nothing wrong (\"Kak-Tus.JPG\" plays kaktus.wav)"

# The voice (espeak-ng's Polish data, beside the program under a profile
# whose name the code page cannot spell) records a missing word.
rm "$folder/Zasoby/kaktus.wav"
filled=$(cd "$folder" && run "$programs/bin/brelonka-content.exe" fill . 2>&1) || fail "the content tool could not fill the folder: $filled"
# Named after the picture's word, "KakTus": one name with kaktus.wav on NTFS.
voice=$(find "$folder/Zasoby" -iname kaktus.wav | head -n1)
[ -n "$voice" ] || fail "the voice recorded no kaktus.wav: $filled"
voiced=$(wav_seconds "$voice")
python3 -c 'import sys; sys.exit(0 if float(sys.argv[1]) > 0.3 else 1)' "$voiced" || fail "the voice's kaktus.wav lasts $voiced s"
echo "ok: the Polish voice recorded the missing $(basename "$voice") (${voiced} s)"

# The editor on that folder.
(exec "$wine" "$programs/bin/brelonka-edytor.exe" "C:\\users\\$USER\\Gra ó") >"$work/editor.log" 2>&1 &
editor=$!
id=$(wait_named '^Brelonka: obrazki i nagrania') || fail "the editor showed no window: $(cat "$work/editor.log")"
sleep 3
# The folder's first word, clicked in the list, shows its picture.
xdotool mousemove --window "$id" 120 72 click 1
sleep 2
import -window "$id" "$work/editor.png"
colours=$(identify -format %k "$work/editor.png")
[ "$colours" -gt 1000 ] || fail "the editor shows no pictures of the folder ($colours colours)"
close_program brelonka-edytor.exe "$editor"
echo "ok: the editor opened the folder and shows its pictures ($colours colours)"

if [ -n "$screenshots" ]; then
    cp "$work/game.png" "$root/docs/screenshots/windows-gra.png"
    cp "$work/editor.png" "$root/docs/screenshots/windows-edytor.png"
fi

# The silent removal: the program's files go, the family's record stays.
run "$programs/odinstaluj.exe" /S || fail "the uninstaller ended with exit code $?"
/usr/lib/wine/wineserver -w
for _ in $(seq 100); do [ -e "$programs" ] || break; sleep 0.1; done
[ ! -e "$programs" ] || fail "the uninstaller left $(cd "$programs" && find . | head -n5 | tr '\n' ' ')"
for entry in "Brelonka.lnk" "Brelonka – obrazki i nagrania.lnk"; do
    [ ! -e "$start_menu/$entry" ] || fail "the Start menu entry $entry was left"
done
! run reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Brelonka' >/dev/null 2>&1 \
    || fail "the program is still listed among the installed programs"
[ -n "$(find "$profile/AppData/Local/brelonka" -type f 2>/dev/null)" ] || fail "the silent removal took Ola's record"
[ -d "$folder/Zasoby" ] || fail "the removal took the family's game folder"
echo "ok: the uninstaller removed the program and its entries, and kept Ola's record and the game folder"
