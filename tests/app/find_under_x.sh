#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Brelonka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# "Znajdź sylabę" on the real program under a real X server and sound
# server, as a parent meets it: a folder of pictures without a single
# recording, the exercise chosen by --exercise find for a child, played with
# the mouse (find_by_mouse.py); the voice says what no recording does, and
# every syllable clicked is in the child's record.
#   find_under_x.sh PROGRAM   (beside a sound server: tests/qt/with_null_sink.sh)
set -euo pipefail

program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../scripts/lib/xvfb.sh"
with_scratch
start_xvfb 1920x1080
fail() { echo "FAIL: $*" >&2; exit 1; }

export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config HOME=$work/home
mkdir -p "$HOME"
"$here/accessible_session.sh" "$work" "$program" --child Ola --exercise find -- \
    "$here/find_by_mouse.py" banany ba na ny

[ -z "$(find "$work/game" -newer "$work/game/Zasoby/ba-na-ny.jpg" -type f)" ] \
    || fail "the game wrote into the picture folder"
db=$XDG_DATA_HOME/brelonka/dziennik.sqlite
touched=$(sqlite3 -bail "$db" "SELECT syllable || '>' || wanted FROM syllable_touched ORDER BY step" | paste -sd' ')
[ "$touched" = "na>ba ba>ba na>na ny>ny" ] || fail "the record holds the touches $touched"
outcome=$(sqlite3 -bail "$db" "SELECT w.exercise || ' ' || e.outcome FROM word_met w JOIN word_end e ON e.word_id = w.id")
[ "$outcome" = "find solved" ] || fail "the record holds the word as $outcome"
echo "ok: every syllable clicked is in Ola's record, the word solved in the exercise find"
