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

out=$("$tool" split kaczka Biedronka "dżdżownica" auto)
[ "$out" = "$(printf 'kacz-ka\nBie-dron-ka\ndżdżow-ni-ca\nau-to')" ] || fail "split printed: $out"
status=0
"$tool" split >/dev/null 2>&1 || status=$?
[ "$status" -eq 2 ] || fail "split without a word gave status $status"
echo "ok: split prints each word's syllables on a line"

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
# The recordings are made; the bad name and the game's own sounds, which fill
# does not make, remain, and nothing else.
status=0
out=$("$tool" check "$work/faulty" 2>/dev/null) || status=$?
[ "$status" -eq 1 ] || fail "after fill the check gave status $status: $out"
expected="$work/faulty/Zasoby/bu--ty.jpg: Wykryto błędną nzwę obrazka : bu--ty.jpg Popraw i uruchom aplikację ponownie lub wybierz inny katalog z obrazkami.
$work/faulty/Zasoby/ry\\nba.jpg: Wykryto błędną nzwę obrazka : ry\\nba.jpg Popraw i uruchom aplikację ponownie lub wybierz inny katalog z obrazkami.
$work/faulty/Zasoby/zle.wav: brak dźwięku gry
$work/faulty/Zasoby/oklaski.wav: brak dźwięku gry
Problemów: 4."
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
