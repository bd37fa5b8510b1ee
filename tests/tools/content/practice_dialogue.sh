#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Brelonka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# brelonka-content practice as a simulation talks to it: a line in, a line
# out at once; malformed lines named by their number.
set -euo pipefail
tool=$1
words=$2 # the sample set's word list
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
fail() { echo "FAIL: $*" >&2; exit 1; }

printf 'a\nkra-sno-lud\n' >"$work/two.txt"
printf 'kot\n' >"$work/one.txt"
: >"$work/none.txt"
t=1800000000000

# Each answer is answered at once, before the next line is written: a vowel
# (0.82) is nearer four in five than krasnolud (0.43³); never a word twice
# in a row; a list of one deals it again.
coproc deck { "$tool" practice "$work/two.txt"; }
exchange() {
    echo "$1" >&"${deck[1]}"
    local line
    IFS= read -r -t 10 line <&"${deck[0]}" || fail "no answer to \"$1\""
    [ "$line" = "$2" ] || fail "\"$1\" answered \"$line\", not \"$2\""
}
exchange "$t start" "next a"
exchange "$((t + 30000)) first-try" "next kra-sno-lud"
exchange "$((t + 60000)) trouble KRA lud" "next a"
exchange "$((t + 90000)) skipped" "next kra-sno-lud"
exec {deck[1]}>&-
wait "$deck_PID" || fail "the end of the input ended with status $?"
out=$(printf '%s start\r\n%s first-try\r\n%s trouble\n' $t $((t + 1)) $((t + 1)) | "$tool" practice "$work/one.txt")
[ "$out" = "$(printf 'next kot\nnext kot\nnext kot')" ] || fail "a list of one word: $out"
echo "ok: each line answered at once by the word the deck deals, CRLF too, and the end of the input ends it"

# Malformed lines: the line's number and what is wrong, in Polish, status 2,
# the lines before it answered.
check_malformed() {
    local input=$1 number=$2 told=$3 status=0
    printf '%b' "$input" | "$tool" practice "$work/two.txt" >"$work/out" 2>"$work/err" || status=$?
    [ "$status" -eq 2 ] || fail "\"$input\" ended with status $status"
    grep -q "wiersz $number: .*$told" "$work/err" || fail "\"$input\" told: $(cat "$work/err")"
    [ "$(wc -l <"$work/out")" -eq $((number - 1)) ] || fail "\"$input\" answered: $(cat "$work/out")"
}
check_malformed "jutro start\n" 1 "nie jest czasem w milisekundach"
check_malformed "-5 start\n" 1 "nie jest czasem"
check_malformed "$t first-try\n" 1 "pierwszy wiersz to „<czas> start”"
check_malformed "\n" 1 "wiersz to czas w milisekundach"
check_malformed "$t start now\n" 1 "po „start” nie może być nic więcej"
check_malformed "$t start\n$t start\n" 2 "„start” może być tylko w pierwszym wierszu"
check_malformed "$t start\n$((t - 1)) first-try\n" 2 "czas $((t - 1)) jest wcześniejszy niż w wierszu przed nim"
check_malformed "$t start\n$t dobrze\n" 2 "„dobrze” nie jest wynikiem: first-try, trouble albo skipped"
check_malformed "$t start\n$t trouble lud\n" 2 "sylaba „lud” nie należy do słowa „a”"
check_malformed "$t start\n$t first-try a\n" 2 "za pierwszym razem nie ma sylab"
check_malformed "$t start\n$t first-try\n$t trouble kra\n$t first-try\n$t trouble ma\n" 5 \
    "sylaba „ma” nie należy do słowa „kra-sno-lud”"
# A NUL is part of its line, not its end; what the child sent is quoted cut short.
check_malformed "$t start\n$t first-try\0\n$t first-try\n" 2 "„first-try\\\\x00” nie jest wynikiem"
check_malformed "$t start\n$t trouble $(printf 'x%.0s' $(seq 300))\n" 2 "sylaba „x\{40\}…” nie należy"
echo "ok: malformed lines named by number, status 2"

# A word written whole is dealt as the list writes it, and its syllables are the school's.
printf 'koza\n' >"$work/whole.txt"
out=$(printf '%s start\n%s trouble za\n' $t $t | "$tool" practice "$work/whole.txt")
[ "$out" = "$(printf 'next koza\nnext koza')" ] || fail "a word written whole: $out"
# An answer that cannot be written is told, not lost.
status=0
printf '%s start\n' $t | "$tool" practice "$work/two.txt" >/dev/full 2>"$work/err" || status=$?
[ "$status" -eq 1 ] && grep -q "nie można pisać na standardowe wyjście" "$work/err" || fail "a full output: $status $(cat "$work/err")"
echo "ok: a word written whole dealt as written; an output that cannot be written told"

status=0
printf 'di-no-zaur\ndi-no-za-ur\n' >"$work/twice.txt"
"$tool" practice "$work/twice.txt" </dev/null 2>"$work/err" || status=$?
[ "$status" -eq 2 ] && grep -q "to to samo słowo co „di-no-zaur” w wierszu 1" "$work/err" || fail "a word split two ways: $status $(cat "$work/err")"
status=0
"$tool" practice "$work" </dev/null 2>"$work/err" || status=$?
[ "$status" -eq 2 ] && grep -q "to katalog, a nie plik z listą słów" "$work/err" || fail "a folder as the list: $status $(cat "$work/err")"
status=0
"$tool" practice "$work/none.txt" </dev/null 2>"$work/err" || status=$?
[ "$status" -eq 2 ] && grep -q "lista nie zawiera żadnego słowa" "$work/err" || fail "an empty list: $status $(cat "$work/err")"
status=0
"$tool" practice "$work/nothing-here.txt" </dev/null 2>"$work/err" || status=$?
[ "$status" -eq 2 ] && grep -q "nie ma takiego pliku z listą słów" "$work/err" || fail "no list: $status $(cat "$work/err")"
status=0
"$tool" practice "$work/two.txt" --seed dwa </dev/null 2>"$work/err" || status=$?
[ "$status" -eq 2 ] && grep -q -- "--seed to liczba" "$work/err" || fail "--seed dwa: $status $(cat "$work/err")"
status=0
"$tool" split kot --seed 3 >/dev/null 2>"$work/err" || status=$?
[ "$status" -eq 2 ] && grep -q -- "--seed działa tylko z practice" "$work/err" || fail "--seed with split: $status"
echo "ok: no list, a folder, an empty list, a word split two ways and a wrong seed refused"

# The sample set, a word list with drawings: a child right two times in
# three for 300 words gets words of the list only, and a seed gives the
# same words every time.
play() {
    awk -v t=$t 'BEGIN { printf "%.0f start\n", t; for (n = 1; n <= 300; n++) printf "%.0f %s\n", t + 30000 * n, (n % 3 ? "first-try" : "trouble") }' |
        "$tool" practice "$words" --seed "$1"
}
play 7 >"$work/seven"
[ "$(wc -l <"$work/seven")" -eq 301 ] || fail "300 answers gave $(wc -l <"$work/seven") lines"
grep -v '^#' "$words" | cut -f1 | sed 's/^/next /' | sort -u >"$work/listed"
sort -u "$work/seven" | comm -23 - "$work/listed" >"$work/unlisted"
[ ! -s "$work/unlisted" ] || fail "words not in the list: $(head -3 "$work/unlisted")"
[ "$(sort -u "$work/seven" | wc -l)" -gt 30 ] || fail "300 rounds dealt only $(sort -u "$work/seven" | wc -l) words"
play 7 | cmp -s - "$work/seven" || fail "the same seed dealt other words"
echo "ok: the sample set's words as listed, the same for the same seed"
