#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brelonka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs into a scratch folder and checks that everything arrives: the game,
# the tool, the editor with its menu entry, the sample set with its sounds, the shout and the beep, the
# parents' guide, the desktop file that starts the game in the sample set,
# the icon and the metainfo.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
root=$scratch
fail() { echo "FAIL: $*" >&2; exit 1; }

# Another prefix than the configured one: the menu entry must follow it.
prefix=/opt/brelonka-test
DESTDIR=$root cmake --install "$build" --prefix "$prefix" >/dev/null
root=$root$prefix
for file in bin/brelonka bin/brelonka-content bin/brelonka-edytor share/brelonka/okrzyk.wav share/brelonka/sygnal.wav \
    share/brelonka/poradnik.html share/brelonka/CREDITS.md \
    share/brelonka/words.tsv share/brelonka/samples/Zasoby/bu-ty.jpg share/brelonka/samples/Zasoby/zle.wav \
    share/brelonka/samples/Zasoby/oklaski.wav share/brelonka/samples/Sylaby/bu.wav \
    share/brelonka/samples/Sylabizacja/bu-ty.wav share/applications/pl.brelonka.brelonka.desktop \
    share/icons/hicolor/scalable/apps/pl.brelonka.brelonka.svg share/metainfo/pl.brelonka.brelonka.metainfo.xml \
    share/icons/hicolor/16x16/apps/pl.brelonka.brelonka.png share/icons/hicolor/48x48/apps/pl.brelonka.brelonka.png \
    share/icons/hicolor/256x256/apps/pl.brelonka.brelonka.png share/man/man6/brelonka.6.gz \
    share/man/man1/brelonka-content.1.gz share/man/man1/brelonka-edytor.1.gz; do
    [ -e "$root/$file" ] || fail "$file is not installed"
done
[ -n "$(find "$root/lib" -name brelonka-voice.so)" ] || fail "the voice's module is not installed"
[ ! -e "$root/share/brelonka/samples.stamp" ] || fail "build leftovers are installed"
desktop=$root/share/applications/pl.brelonka.brelonka.desktop
grep -qx "Path=$prefix/share/brelonka/samples" "$desktop" || fail "the desktop file does not start in the sample set"
grep -qx "Exec=$prefix/bin/brelonka" "$desktop" || fail "the desktop file does not start the installed game"
desktop-file-validate "$desktop" || fail "the installed desktop file is not valid"
editor=$root/share/applications/pl.brelonka.brelonka.edytor.desktop
grep -qx "Exec=$prefix/bin/brelonka-edytor" "$editor" || fail "the editor's menu entry does not start the installed editor"
grep -qx "Name=Brelonka: obrazki i nagrania" "$editor" || fail "the editor's menu entry is not named"
desktop-file-validate "$editor" || fail "the editor's desktop file is not valid"
out=$(QT_QPA_PLATFORM=offscreen "$root/bin/brelonka-content" check "$root/share/brelonka/samples" 2>/dev/null) \
    || fail "the installed sample set does not check clean: $out"
# The installed game finds its record's module beside it: a child's first word is recorded.
export XDG_DATA_HOME=$scratch/dane XDG_CONFIG_HOME=$scratch/ustawienia
status=0
(cd "$root/share/brelonka/samples" && QT_QPA_PLATFORM=offscreen timeout -s TERM 3 "$root/bin/brelonka" --child Ola) \
    >"$scratch/game.log" 2>&1 || status=$?
[ "$status" -eq 124 ] || fail "the installed game with a child ended with $status: $(cat "$scratch/game.log")"
out=$(QT_QPA_PLATFORM=offscreen "$root/bin/brelonka-content" progress --child Ola --csv) || fail "progress failed: $out"
[ "$(tail -n +2 <<<"$out" | wc -l)" -eq 1 ] || fail "the installed game recorded no word: $out $(cat "$scratch/game.log")"
echo "ok: everything is installed, the installed sample set checks clean, the installed game records a child's word"
