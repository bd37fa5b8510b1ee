#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Brelonka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The children's record as a parent meets it, on the real programs under a
# real X server: a start without children maps no database code and writes
# nothing; a child plays words by the keyboard, one after a wrong order, and
# brelonka-content progress lists them; "Kto gra?" then asks who plays; and
# the game killed at random moments leaves a sound record with every
# finished word in it; and "Znajdź sylabę" played by the keyboard records
# each syllable touched.
#   record_under_x.sh GAME CONTENT_TOOL SAMPLES [POSTGRES_STATE [KILLS]]
# With POSTGRES_STATE (see tests/record/postgres_server.sh) the record is
# the server's, named by --database, its password in the state's .pgpass.
set -euo pipefail

program=$1
content=$2
samples=$3
postgres=${4:-}
kills=${5:-50}
. "$(dirname "$0")/../../scripts/lib/xvfb.sh"
with_scratch

fail() { echo "FAIL: $*" >&2; exit 1; }

export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config
export XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
database=()
if [ -n "$postgres" ]; then
    url=$(cat "$postgres/url")
    export HOME=$postgres/home
    database=(--database "$url")
    query() { psql "$url" -At -v ON_ERROR_STOP=1 -c "$1"; }
    psql "$url" -q -c "DROP TABLE IF EXISTS answer_given, syllable_touched, wrong_place, wrong_order, hint_used, word_end, word_met, child, schema_version CASCADE" 2>/dev/null
else
    export HOME=$work/home
    mkdir -p "$HOME"
    db=$XDG_DATA_HOME/brelonka/dziennik.sqlite
    query() { sqlite3 -bail "$db" "$1"; }
fi
start_xvfb 1920x1080 || exit 1

# Two-syllable words of the sample set, no two syllables alike.
words=buty,lody,balon,krowa,motyl,lizak,kogut,pajak

start_game() { # ARGUMENTS...
    (cd "$samples" && exec "$program" "${database[@]}" "$@") >"$work/game.log" 2>&1 &
    app_pid=$!
}
keys() { xdotool windowfocus --sync "$window" key --delay 60 "$@"; }
solved() { query "SELECT COUNT(*) FROM word_end WHERE outcome = 'solved'"; }
# Waits until the solved words are more than $1; false after 3 s.
solved_after() {
    for _ in $(seq 30); do
        [ "$(solved)" -gt "$1" ] && return 0
        sleep 0.1
    done
    return 1
}
# Solves the two-syllable word in $window: in the order the syllables lie,
# and when that is wrong, taken back and the other way round. Prints 0 for a
# word solved at the first try, 1 for one solved after a wrong order.
solve_word() {
    local before
    before=$(solved)
    keys Tab space space
    if solved_after "$before"; then
        echo 0
        return
    fi
    keys BackSpace BackSpace Tab space space
    solved_after "$before" || fail "a word of two syllables could not be solved either way round"
    echo 1
}

if [ -z "$postgres" ]; then
    # Without children: no database code at the first frame, nothing written;
    # and no voice, for the sample set's syllables all have recordings.
    start_game
    window=$(wait_window Liczba)
    sleep 0.5
    ! grep -E "libQt6Sql|brelonka-record|sqlite|libpq" "/proc/$app_pid/maps" >/dev/null \
        || fail "a start without children mapped database code"
    ! grep -E "libespeak|brelonka-voice" "/proc/$app_pid/maps" >/dev/null || fail "a start mapped the voice"
    keys Tab space space
    sleep 0.5
    kill "$app_pid"; wait "$app_pid" 2>/dev/null || true; app_pid=
    made=$(find "$work" -type f ! -name game.log)
    [ -z "$made" ] || fail "a start without children made files: $made"
    echo "ok: a start without children maps no database code and writes nothing"

    # A record that is no database: one message, the game plays on, the file is left.
    mkdir -p "$work/corrupt/brelonka"
    head -c 8192 /dev/urandom >"$work/corrupt/brelonka/dziennik.sqlite"
    sum=$(md5sum <"$work/corrupt/brelonka/dziennik.sqlite")
    XDG_DATA_HOME=$work/corrupt start_game --child Ola
    window=$(wait_window Brelonka)
    keys Return
    window=$(wait_window Liczba)
    keys Tab space space
    kill -TERM "$app_pid"; wait "$app_pid" 2>/dev/null || true; app_pid=
    grep -q "uszkodzony" "$work/game.log" || fail "the corrupt record was not told: $(cat "$work/game.log")"
    [ "$(md5sum <"$work/corrupt/brelonka/dziennik.sqlite")" = "$sum" ] || fail "the corrupt record was changed"
    rm -rf "$work/corrupt"
    echo "ok: a corrupt record is told once and left as it was; the game plays on"
fi

# Ola plays by the keyboard until one word was solved after a wrong order
# and one at the first try; the last word met stays open.
start_game --child Ola --words "$words"
window=$(wait_window Liczba)
expected=()
for _ in $(seq 16); do
    expected+=("$(solve_word)")
    sleep 1
    keys Return
    [[ " ${expected[*]} " == *" 0 "* && " ${expected[*]} " == *" 1 "* ]] && break
done
# The next word is on the board (met) before the game is told to close.
for _ in $(seq 50); do
    [ "$(query "SELECT COUNT(*) FROM word_met")" -gt "${#expected[@]}" ] && break
    sleep 0.1
done
kill -TERM "$app_pid"
wait "$app_pid" || fail "the game ended with an error after SIGTERM: $(cat "$work/game.log")"
app_pid=
csv=$("$content" progress --child Ola --csv "${database[@]}")
[ "$(head -n1 <<<"$csv" | tr -d '\r')" = $'\xef\xbb\xbf'"child,met_at,folder,word,picture,outcome,wrong_orders,wrong_places,hints,seconds,first_try,exercise" ] \
    || fail "the CSV's header: $(head -n1 <<<"$csv")"
got=$(tail -n +2 <<<"$csv" | tr -d '\r' | awk -F, '{print $6 ":" $7}' | paste -sd' ')
want=$(for wrong in "${expected[@]}"; do echo "solved:$wrong"; done; echo "unfinished:0")
want=$(paste -sd' ' <<<"$want")
[ "$got" = "$want" ] || fail "progress --csv listed $got, not $want"
echo "ok: Ola's ${#expected[@]} solved words (wrong orders: ${expected[*]}) and the open one are in progress --csv"

# Her report: her name and her words as text, and the figures of her game.
"$content" report --child Ola -o "$work/ola.pdf" "${database[@]}" </dev/null >/dev/null || fail "report failed"
report=$(pdftotext -layout "$work/ola.pdf" -)
grep -q "Postępy: Ola" <<<"$report" || fail "the report does not name Ola: $report"
for word in $(tail -n +2 <<<"$csv" | cut -d, -f4); do
    grep -q "$word" <<<"$report" || fail "the report does not hold the word $word: $report"
done
# The last column: since the first game.
met=$(sed -n 's/^ *Słowa spotkane .* \([0-9][0-9]*\) *$/\1/p' <<<"$report")
first=$(sed -n 's/^ *Ułożone za pierwszym razem .* \([0-9][0-9]*\) ([0-9]*%) *$/\1/p' <<<"$report")
zeros=$(printf '%s\n' "${expected[@]}" | grep -c '^0$' || true)
[ "$met" = $((${#expected[@]} + 1)) ] && [ "$first" = "$zeros" ] ||
    fail "the report counts $met words met, $first at the first try, not $((${#expected[@]} + 1)) and $zeros: $report"
sum=$(md5sum <"$work/ola.pdf")
status=0
"$content" report --child Ola -o "$work/ola.pdf" "${database[@]}" </dev/null >/dev/null 2>"$work/err" || status=$?
[ "$status" -eq 1 ] && grep -q "już jest" "$work/err" && [ "$(md5sum <"$work/ola.pdf")" = "$sum" ] ||
    fail "a report already there was not kept without a question: $status $(cat "$work/err")"
echo "ok: Ola's report holds her name, her words and her game's figures; a report already there is kept"

# With a child in the record, the game asks who plays; Enter chooses the first.
start_game --words "$words"
window=$(wait_window "Kto gra")
keys Return
window=$(wait_window Liczba)
kill -TERM "$app_pid"; wait "$app_pid" 2>/dev/null || true; app_pid=
[ "$(query "SELECT COUNT(*) FROM word_met")" -eq $((${#expected[@]} + 2)) ] || fail "the word of Kto gra?'s game was not met"
echo "ok: with a child in the record the game asks Kto gra?, and the chosen child's word is recorded"

# The session ends while "Kto gra?" asks: nobody plays, the game ends at once.
start_game --words "$words"
window=$(wait_window "Kto gra")
kill -TERM "$app_pid"
for _ in $(seq 30); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
! kill -0 "$app_pid" 2>/dev/null || fail "the game asking Kto gra? outlived SIGTERM"
wait "$app_pid" || fail "the game asking Kto gra? ended with an error after SIGTERM"
app_pid=
[ "$(query "SELECT COUNT(*) FROM word_met")" -eq $((${#expected[@]} + 2)) ] || fail "a word was met with nobody chosen"
echo "ok: the end of a session while Kto gra? asks ends the game, nobody chosen"

# Two games at once, each with its child, each word written beside the other's.
start_game --child Ala --words "$words"
first=$app_pid
window=$(wait_window Liczba)
first_window=$window
start_game --child Ela --words "$words"
second=$app_pid
window=$(wait_window Liczba)
second_window=$window
for window in "$first_window" "$second_window"; do
    solve_word >/dev/null
done
kill -TERM "$first" "$second"
wait "$first" || fail "the first of two games ended with an error"
wait "$second" || fail "the second of two games ended with an error"
app_pid=
for child in Ala Ela; do
    rows=$("$content" progress --child "$child" --csv "${database[@]}" | tail -n +2 | tr -d '\r')
    [ "$(grep -c ',solved,' <<<"$rows")" -ge 1 ] || fail "$child's game beside another recorded no solved word: $rows"
done
echo "ok: two games at once, each child's words recorded"

# A second game for a child another game plays: asked first; Enter (no)
# ends it before any word of it is met; the first plays on.
start_game --child Ala --words "$words"
first=$app_pid
window=$(wait_window Liczba)
met=$(query "SELECT COUNT(*) FROM word_met")
start_game --child Ala --words "$words"
window=$(wait_window '^Brelonka$')
keys Return
wait "$app_pid" || fail "the second game for Ala, declined, ended with an error"
[ "$(query "SELECT COUNT(*) FROM word_met")" -eq "$met" ] || fail "the declined game for Ala met a word"
kill -0 "$first" 2>/dev/null || fail "the first game for Ala ended"
app_pid=$first
kill -TERM "$app_pid"; wait "$app_pid" || fail "the first game for Ala ended with an error"; app_pid=
echo "ok: a second game for a child another game plays asks first, and no ends it before any word"

# Killed at random moments, mid-word or between words.
RANDOM=${BRELONKA_KILL_SEED:-$$}
seen=0
for run in $(seq "$kills"); do
    start_game --child Ola --words "$words,kot,lis,ser"
    window=$(wait_window Liczba)
    end=$((SECONDS + 1 + RANDOM % 3))
    while [ "$SECONDS" -lt "$end" ]; do
        case $((RANDOM % 4)) in
            0) keys Tab space space ;;
            1) keys BackSpace BackSpace Tab space space ;;
            2) keys Return ;;
            3) sleep "0.$((RANDOM % 10))" ;;
        esac
    done
    seen=$(solved)
    sleep "0.$((RANDOM % 10))"
    kill -KILL "$app_pid"; wait "$app_pid" 2>/dev/null || true; app_pid=
    if [ -z "$postgres" ]; then
        [ "$(query "PRAGMA integrity_check")" = ok ] || fail "run $run: the record fails its integrity check"
    fi
    [ "$(query "SELECT COUNT(*) FROM word_met w LEFT JOIN child c ON c.id = w.child_id WHERE c.id IS NULL")" -eq 0 ] \
        || fail "run $run: a word met belongs to no child"
    [ "$(solved)" -ge "$seen" ] || fail "run $run: a solved word written before the kill is gone"
    # The game leaves a word only once it is solved: every word met but the
    # last of each game has its end.
    open=$(query "SELECT COUNT(*) FROM word_met w LEFT JOIN word_end e ON e.word_id = w.id WHERE e.word_id IS NULL")
    [ "$open" -le "$run" ] || fail "run $run: $open words have no end, more than the games killed"
done
echo "ok: killed $kills times, the record passes its checks and keeps every finished word ($(solved) solved)"

# "Znajdź sylabę" by the keyboard: each syllable touched goes into the
# record with the one heard, and the word found whole ends solved.
before=$(solved)
start_game --child Ola --exercise find --words balon
window=$(wait_window Liczba)
keys Tab space
for _ in $(seq 12); do
    [ "$(solved)" -gt "$before" ] && break
    keys space
    sleep 0.3
    [ "$(solved)" -gt "$before" ] && break
    keys Right
done
[ "$(solved)" -gt "$before" ] || fail "the word to find was not solved by the keyboard"
kill -TERM "$app_pid"; wait "$app_pid" || fail "the game of Znajdź sylabę ended with an error"; app_pid=
word=$(query "SELECT id FROM word_met WHERE exercise = 'find'")
[ -n "$word" ] || fail "no word met in the exercise find"
heard=$(query "SELECT wanted FROM syllable_touched WHERE word_id = '$word' AND syllable = wanted ORDER BY step" | paste -sd' ')
[ "$heard" = "ba lon" ] || fail "the syllables found were $heard, not ba lon"
[ "$(query "SELECT outcome FROM word_end WHERE word_id = '$word'")" = solved ] || fail "the word found did not end solved"
echo "ok: Znajdź sylabę by the keyboard: its touches ($(query "SELECT COUNT(*) FROM syllable_touched") in all) and its solved word are in the record"

# The deck that follows a child, on a folder of fourteen two-syllable words
# of the first stages: the first four words, each heard before it is solved
# ("SŁOWO", the key W: a hint), are four being learnt, so the fifth is one
# of them and no new word; and no word comes twice in a row.
mkdir -p "$work/followed/Zasoby"
for picture in bu-ty lo-dy ry-ba so-wa ko-za wa-ta ma-pa lu-pa no-gi ku-ra ra-ma ro-wy ta-ma ka-wa; do
    cp "$samples/Zasoby/bu-ty.jpg" "$work/followed/Zasoby/$picture.jpg"
done
samples=$work/followed start_game --child Ewa --adaptive
window=$(wait_window Liczba)
for n in $(seq 11); do
    if [ "$n" -le 4 ]; then
        keys w
        sleep 0.5
    fi
    solve_word >/dev/null
    sleep 1
    keys Return
done
kill -TERM "$app_pid"; wait "$app_pid" || fail "the game that follows Ewa ended with an error"; app_pid=
dealt=$("$content" progress --child Ewa --csv "${database[@]}" | tail -n +2 | tr -d '\r' | awk -F, '{print $4 ":" $11}')
mapfile -t rows <<<"$dealt"
[ "${#rows[@]}" -ge 11 ] || fail "only ${#rows[@]} words met: ${rows[*]}"
learning=$(printf '%s\n' "${rows[@]:0:4}" | cut -d: -f1 | paste -sd' ')
for i in 0 1 2 3; do
    [ "${rows[$i]##*:}" = 0 ] || fail "${rows[$i]%%:*}, heard first, counted as right at the first try: ${rows[*]}"
done
[ "$(printf '%s\n' "${rows[@]:0:4}" | cut -d: -f1 | sort -u | wc -l)" -eq 4 ] || fail "the first four are not four new words: ${rows[*]}"
[[ " $learning " == *" ${rows[4]%%:*} "* ]] || fail "the fifth word, ${rows[4]%%:*}, is none of the four being learnt ($learning): ${rows[*]}"
for i in $(seq 1 $((${#rows[@]} - 1))); do
    [ "${rows[$i]%%:*}" != "${rows[$((i - 1))]%%:*}" ] || fail "${rows[$i]%%:*} came twice in a row: ${rows[*]}"
done
echo "ok: the deck that follows Ewa: four words being learnt kept a new one back, and no word came twice in a row (${rows[*]})"

