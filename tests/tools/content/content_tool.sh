#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brelonka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The content tool as a parent uses it: the shipped sample set checks clean
# and is rebuilt byte for byte; a faulty folder and a bad word list are named.
set -euo pipefail
tool=$1
content=$2
samples=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
fail() { echo "FAIL: $*" >&2; exit 1; }

out=$("$tool" --help) || fail "--help ended with an error"
grep -q "^Użycie:" <<<"$out" || fail "--help is not in Polish: $out"
for command in new check fill build split stage progress report; do
    grep -q "brelonka-content $command" <<<"$out" || fail "--help does not name $command: $out"
done
out=$("$tool" --version) || fail "--version ended with an error"
grep -qE "^[0-9]+(\.[0-9]+)+$" <<<"$out" || fail "--version printed: $out"
status=0
"$tool" check --nieznana "$samples" >/dev/null 2>"$work/err" || status=$?
[ "$status" -eq 2 ] && grep -q "Nieznana opcja: --nieznana" "$work/err" || fail "an unknown option: $status $(cat "$work/err")"
echo "ok: --help and --version on standard output in Polish, an unknown option named"

out=$("$tool" split kaczka Biedronka "dżdżownica" auto "mała dziewczynka" podziemie)
[ "$out" = "$(printf 'kacz-ka\nBie-dron-ka\ndżdżow-ni-ca\nau-to\nma-ła\ndziew-czyn-ka\npod-zie-mie')" ] ||
    fail "split printed: $out"
status=0
"$tool" split >/dev/null 2>&1 || status=$?
[ "$status" -eq 2 ] || fail "split without a word gave status $status"
status=0
out=$("$tool" split kot2 koza 2>"$work/err") || status=$?
[ "$status" -eq 1 ] && [ "$out" = "ko-za" ] && grep -q "„kot2”: słowo może mieć tylko litery" "$work/err" ||
    fail "a word with a digit: status $status, printed $out, told $(cat "$work/err")"
echo "ok: split prints each word's syllables on a line and refuses what is no word"

# Stages in the method's order: open syllables of early consonants, of the
# others, closed syllables, digraphs and soft consonants, nasal vowels, clusters.
out=$("$tool" stage krowa ręka szafa kot koza mama)
[ "$out" = "$(printf 'krowa: kro-wa, etap 7\nręka: rę-ka, etap 6\nszafa: sza-fa, etap 5\nkot: kot, etap 4\nkoza: ko-za, etap 3\nmama: ma-ma, etap 2')" ] ||
    fail "stage printed: $out"
status=0
out=$("$tool" stage "ma-ma kot2" 2>"$work/err") || status=$?
[ "$status" -eq 1 ] && [ "$out" = "mama: ma-ma, etap 2" ] && grep -q "„kot2”" "$work/err" ||
    fail "stage with a word with a digit: status $status, printed $out, told $(cat "$work/err")"
status=0
"$tool" stage >/dev/null 2>&1 || status=$?
[ "$status" -eq 2 ] || fail "stage without a word gave status $status"
for empty in "" " " "-"; do
    status=0
    out=$("$tool" stage mama "$empty" kot 2>"$work/err") || status=$?
    [ "$status" -eq 1 ] && [ "$out" = "$(printf 'mama: ma-ma, etap 2\nkot: kot, etap 4')" ] && [ -s "$work/err" ] ||
        fail "stage with the word '$empty': status $status, printed $out, told $(cat "$work/err")"
done
echo "ok: stage gives each word its stage of the method, in the order given"

# The record's rows: nothing made where there is no record; the wrong uses named.
export XDG_DATA_HOME=$work/dane XDG_CONFIG_HOME=$work/ustawienia
out=$("$tool" progress --csv) || fail "progress --csv without a record ended with an error"
[ "$(tr -d '\r' <<<"$out")" = $'\xef\xbb\xbf'"child,met_at,folder,word,picture,outcome,wrong_orders,wrong_places,hints,seconds,first_try,exercise" ] ||
    fail "progress --csv without a record printed: $out"
[ "$("$tool" progress)" = "Nikt jeszcze nie grał: w dzienniku nie ma żadnego słowa." ] || fail "progress without a record"
[ ! -e "$work/dane" ] || fail "progress made a record"
for wrong in "check --csv $samples" "progress --database mysql://szkola/b" "progress --database postgresql://a:tajne@szkola/b" \
    "progress nadmiar" "report -o $work/r.pdf" "report --child Ola" "report --child Ola -o $work/r.pdf --csv" \
    "progress -o $work/r.pdf" "report --child Ola -o $work nadmiar" "report --child Ola -o $work" \
    "report --child Ola -o $work/r.pdf --database postgresql://a:tajne@szkola/b"; do
    status=0
    # shellcheck disable=SC2086
    "$tool" $wrong >/dev/null 2>"$work/err" || status=$?
    [ "$status" -eq 2 ] || fail "$wrong: status $status"
    ! grep -q tajne "$work/err" || fail "$wrong: the password was repeated: $(cat "$work/err")"
done
status=0
"$tool" progress --child Ola >/dev/null 2>"$work/err" || status=$?
[ "$status" -eq 1 ] && grep -q "Nie ma dziecka o imieniu „Ola”" "$work/err" || fail "an unknown child: $status $(cat "$work/err")"
status=0
"$tool" report --child Ola -o "$work/r.pdf" >/dev/null 2>"$work/err" </dev/null || status=$?
[ "$status" -eq 1 ] && grep -q "Nie ma dziecka o imieniu „Ola”" "$work/err" || fail "report, an unknown child: $status $(cat "$work/err")"
[ ! -e "$work/dane" ] && [ ! -e "$work/r.pdf" ] || fail "report on no record made a file"
unset XDG_DATA_HOME XDG_CONFIG_HOME
echo "ok: progress and report on no record make nothing; wrong uses and unknown children named"

"$tool" new "$work/nowa" >/dev/null || fail "new failed"
for folder in Zasoby Sylaby Sylabizacja; do [ -d "$work/nowa/$folder" ] || fail "new made no $folder"; done
cmp -s "$work/nowa/Zasoby/oklaski.wav" "$samples/Zasoby/oklaski.wav" || fail "new gave no applause"
cp "$samples/Zasoby/bu-ty.jpg" "$samples/Zasoby/ba-nan.jpg" "$work/nowa/Zasoby/"
echo "the parent's own" >"$work/nowa/Zasoby/zle.wav"
"$tool" new "$work/nowa" >/dev/null || fail "new over an existing folder failed"
[ "$(cat "$work/nowa/Zasoby/zle.wav")" = "the parent's own" ] || fail "new replaced a parent's file"
cp "$samples/Zasoby/zle.wav" "$work/nowa/Zasoby/zle.wav"
"$tool" fill "$work/nowa" >/dev/null 2>&1 || fail "fill of a new folder failed"
out=$("$tool" check "$work/nowa" 2>/dev/null) || fail "a new folder with pictures and fill does not check clean: $out"
echo "ok: new makes a folder that, with pictures and fill, checks clean; nothing there is replaced"

cp "$samples/Zasoby/bu-ty.jpg" "$work/nowa/Zasoby/ko-za.png"
status=0
whole=$("$tool" check "$work/nowa" 2>&1) || status=$?
[ "$status" -eq 1 ] || fail "a folder with a PNG gave status $status"
grep -qF "$work/nowa/Zasoby/ko-za.png: gra pokazuje tylko pliki .jpg" <<<"$whole" || fail "the PNG is not named: $whole"
for named in "$work/nowa/Zasoby" "$work/nowa/Zasoby/"; do
    out=$("$tool" check "$named" 2>&1) || true
    [ "$out" = "$whole" ] || fail "check $named printed otherwise than the game folder: $out"
done
echo "ok: check takes the game folder or its Zasoby alike and names a PNG"

out=$("$tool" check "$samples" 2>/dev/null) || fail "the sample set does not check clean: $out"
[ "$out" = "Wszystko w porządku." ] || fail "unexpected report on the sample set: $out"
echo "ok: the sample set checks clean"

"$tool" build "$content/words.tsv" "$work/first" >/dev/null 2>&1 || fail "build failed"
"$tool" build "$content/words.tsv" "$work/second" >/dev/null 2>&1 || fail "second build failed"
diff -r "$work/first" "$work/second" >/dev/null || fail "two builds from the same list differ"
diff -r "$work/first" "$samples" >/dev/null || fail "the shipped samples differ from a build"
out=$("$tool" check "$work/first" 2>/dev/null) || fail "a set made by build does not check clean: $out"
echo "ok: the same word list gives byte-identical pictures and recordings"

mkdir -p "$work/faulty/Zasoby"
cp "$samples/Zasoby/bu-ty.jpg" "$work/faulty/Zasoby/bu--ty.jpg"
cp "$samples/Zasoby/ba-nan.jpg" "$work/faulty/Zasoby/"
cp "$samples/Zasoby/ba-nan.jpg" "$work/faulty/Zasoby/ry
ba.jpg"
status=0
out=$("$tool" check "$work/faulty" 2>&1) || status=$?
[ "$status" -eq 1 ] || fail "a faulty folder gave status $status"
grep -q "bu--ty.jpg: Wykryto błędną nzwę obrazka" <<<"$out" || fail "the bad name is not reported: $out"
grep -qx '.*/Zasoby/ry\\nba.jpg: Wykryto błędną nzwę obrazka : ry\\nba.jpg Popraw .*' <<<"$out" ||
    fail "a name with a newline is not reported as a bad name on one line: $out"
grep -q "Sylaby/nan.wav: brak nagrania" <<<"$out" || fail "a missing syllable is not reported: $out"
echo "ok: a faulty folder is reported with status 1"

"$tool" fill "$work/faulty" >/dev/null 2>&1 || fail "fill failed"
# The recordings and the game's sounds are made; the bad names remain, and
# nothing else.
status=0
out=$("$tool" check "$work/faulty" 2>/dev/null) || status=$?
[ "$status" -eq 1 ] || fail "after fill the check gave status $status: $out"
expected="$work/faulty/Zasoby/bu--ty.jpg: Wykryto błędną nzwę obrazka : bu--ty.jpg Popraw i uruchom aplikację ponownie lub wybierz inny katalog z obrazkami.
$work/faulty/Zasoby/ry\\nba.jpg: Wykryto błędną nzwę obrazka : ry\\nba.jpg Popraw i uruchom aplikację ponownie lub wybierz inny katalog z obrazkami.
Problemów: 2."
[ "$out" = "$expected" ] || fail "after fill the check reported: $out"
echo "ok: fill records what was missing"

printf 'kot\nbu ty\n' >"$work/slowa.tsv"
status=0
out=$("$tool" build "$work/slowa.tsv" "$work/none" 2>&1) || status=$?
[ "$status" -eq 2 ] || fail "a bad word list gave status $status"
grep -qF "$work/slowa.tsv:2: " <<<"$out" || fail "the bad line is not named: $out"
[ ! -e "$work/none" ] || fail "a bad word list wrote something"
echo "ok: a bad word list is named by file and line, and nothing is written"

status=0
"$tool" check "$work/missing" >/dev/null 2>&1 || status=$?
[ "$status" -eq 1 ] || fail "a missing folder gave status $status"
echo "ok: a missing folder is reported"

# Syllables on paper from the sample set: each kind an A4 PDF whose text
# holds the chosen words' syllables; a stage chooses its words; a file
# already there is kept without a question; an empty choice writes nothing.
for kind in cards table worksheet; do
    "$tool" print "$samples" --$kind --words buty,lody,żaba -o "$work/$kind.pdf" >/dev/null 2>&1 ||
        fail "print --$kind failed"
    pdfinfo "$work/$kind.pdf" | grep -q "(A4)" || fail "print --$kind is not A4"
    text=$(pdftotext "$work/$kind.pdf" - | tr -s ' \n' '  ')
    for syllable in bu ty lo dy ża ba; do
        [[ " $text " == *" $syllable "* ]] || fail "print --$kind lacks $syllable: $text"
    done
done
"$tool" print "$samples" --cards --stage 2 --capitals -o "$work/etap.pdf" >/dev/null 2>&1 || fail "print --stage 2 failed"
[ "$(pdftotext "$work/etap.pdf" - | tr -s ' \n\f' '\n' | grep . | sort -u | paste -sd' ')" = "BU DY LO TY" ] ||
    fail "stage 2 in capitals printed: $(pdftotext "$work/etap.pdf" -)"
sum=$(md5sum <"$work/cards.pdf")
status=0
"$tool" print "$samples" --table -o "$work/cards.pdf" </dev/null >/dev/null 2>&1 || status=$?
[ "$status" -eq 1 ] && [ "$(md5sum <"$work/cards.pdf")" = "$sum" ] || fail "a sheet already there was replaced: $status"
status=0
out=$("$tool" print "$samples" --cards --words xyz -o "$work/brak.pdf" 2>&1) || status=$?
[ "$status" -eq 1 ] && [ ! -e "$work/brak.pdf" ] && grep -q "Niczego nie zapisano" <<<"$out" ||
    fail "an empty choice gave $status and $out"
echo "ok: print makes cards, a syllable table and worksheets as A4 PDFs of the chosen words' syllables"
