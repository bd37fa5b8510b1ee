#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Brelonka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A disk that fills while a child plays, on the real game under a real X
# server: the game says so once and plays on; once the disk frees, every
# fact arrives. And a game that ends while its facts still cannot be written
# says how many it could not keep, on the terminal and in a message after
# its last one.
#   full_disk_under_x.sh GAME SAMPLES
# The script runs itself again in a user and mount namespace of its own
# (util-linux's unshare), where the record's folder is a 2 MB tmpfs.
set -euo pipefail
[ -z "${BRELONKA_TRACE:-}" ] || set -x
if [ "${BRELONKA_OWN_MOUNTS:-}" != 1 ]; then
    exec env BRELONKA_OWN_MOUNTS=1 unshare --user --map-root-user --mount "$0" "$@"
fi

program=$1
samples=$2
. "$(dirname "$0")/../../scripts/lib/xvfb.sh"
with_scratch

fail() { echo "FAIL: $*" >&2; exit 1; }

export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config HOME=$work/home
export XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME/brelonka" "$HOME"
# The "?" hint shown, kept as a parent keeps it: a fact at a key's press.
printf '[General]\nremember=true\nnextSyllableHint=true\n' >"$XDG_CONFIG_HOME/brelonka/ustawienia.ini"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
mount -t tmpfs -o size=2m tmpfs "$XDG_DATA_HOME"
locker=
trap 'stop_quietly "$app_pid"; stop_quietly "$locker"; stop_quietly "$xvfb_pid"; sleep 0.2; umount "$XDG_DATA_HOME"; rm -rf "$work"' EXIT
db=$XDG_DATA_HOME/brelonka/dziennik.sqlite
query() { sqlite3 -bail "$db" "$1"; }
start_xvfb 1920x1080 || exit 1

keys() { xdotool windowfocus --sync "$window" key --delay 150 "$@"; }
# Lays the word's one syllable, then ">>>" once the order check has let it
# be pressed (nothing on the board says so while the record cannot be
# written).
solve() {
    keys Tab space
    sleep 1
    keys Return
}
# Waits until the query answers $2; false after 10 s.
answers() { # SQL VALUE
    for _ in $(seq 100); do
        [ "$(query "$1")" = "$2" ] && return 0
        sleep 0.1
    done
    return 1
}
fill() { dd if=/dev/zero of="$XDG_DATA_HOME/zapchaj" bs=4096 2>/dev/null || true; }
free() { rm -f "$XDG_DATA_HOME/zapchaj"; }

# Three words of one syllable, each with a hint ("?", key P): three facts a
# word, whatever the order the deck deals them in.
(cd "$samples" && exec "$program" --child Ola --words kot,dom,jeż) >"$work/game.log" 2>&1 &
app_pid=$!
window=$(wait_window Liczba)
# The first word is on the board once it is met.
answers "SELECT COUNT(*) FROM word_met" 1 || fail "the first word was not met"
keys p
solve
answers "SELECT COUNT(*) FROM word_met" 2 || fail "the first word's facts were not written"

# The disk fills: told once, on the terminal and in the band at the menu's
# end; no message covers the board or waits to be closed: the game plays on.
fill
keys p
for _ in $(seq 100); do
    grep -q 'brak miejsca na dysku' "$work/game.log" && break
    sleep 0.1
done
sleep 0.5
[ -z "$(xdotool search --all --onlyvisible --pid "$app_pid" --name '^Brelonka$' 2>/dev/null || true)" ] ||
    fail "a message box covers the board"
solve
[ "$(grep -c 'brak miejsca na dysku' "$work/game.log")" -eq 1 ] || fail "the full disk was not told once: $(cat "$work/game.log")"
free
answers "SELECT COUNT(*) FROM word_end" 2 || fail "the second word's end did not arrive once the disk freed"
answers "SELECT COUNT(*) FROM hint_used" 2 || fail "the hint made while the disk was full did not arrive"
answers "SELECT COUNT(*) FROM word_met" 3 || fail "the third word met did not arrive"
for _ in $(seq 50); do grep -q 'Postępy znów są zapisywane' "$work/game.log" && break; sleep 0.1; done
[ "$(grep -c 'Postępy znów są zapisywane' "$work/game.log")" -eq 1 ] ||
    fail "the facts written again were not told once: $(cat "$work/game.log")"
log=$(stat -c %s "$db-wal" 2>/dev/null || echo 0)
[ "$log" -le 300000 ] || fail "the log grew to $log bytes"
echo "ok: a disk that fills is told once; once it frees, every fact made meanwhile is written"

# The last word's hint and end cannot be written when the game ends with
# the deck: another program holds the record (a full disk would give room
# again each time the log is emptied). What is not kept is counted on the
# terminal and in a message after the deck's last one.
mkfifo "$work/locker"
sqlite3 "$db" <"$work/locker" >/dev/null 2>&1 &
locker=$!
exec 4>"$work/locker"
echo "BEGIN EXCLUSIVE;" >&4
for _ in $(seq 100); do
    sqlite3 "$db" "BEGIN IMMEDIATE; ROLLBACK;" 2>/dev/null || break
    sleep 0.1
done
keys p
solve
ended=$(wait_window '^Brelonka$')
xdotool windowfocus --sync "$ended" key Return
for _ in $(seq 300); do
    lost=$(xdotool search --all --onlyvisible --pid "$app_pid" --name '^Brelonka$' 2>/dev/null | head -n1 || true)
    [ -n "$lost" ] && break
    kill -0 "$app_pid" 2>/dev/null || fail "the game ended without a word of what it could not keep: $(cat "$work/game.log")"
    sleep 0.1
done
[ -n "$lost" ] || fail "no message of what could not be kept"
xdotool windowfocus --sync "$lost" key Return
wait "$app_pid" || fail "the game ended with an error: $(cat "$work/game.log")"
app_pid=
# The other program lets go: its input ends.
exec 4>&-
wait "$locker" 2>/dev/null || true
locker=
grep -q "Przed zamknięciem gry nie udało się zapisać w dzienniku 2 zdarzenia tej gry" "$work/game.log" \
    || fail "the facts not kept were not counted: $(cat "$work/game.log")"
[ "$(query "SELECT COUNT(*) FROM word_end")" -eq 2 ] || fail "the last word's end was written after all"
echo "ok: a game that ends while its facts cannot be written says how many it could not keep"
