#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brelonka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The editor's command line: help and the version answered on a terminal
# without a display, a game folder opened and the window kept open, and an
# unknown option refused.
set -euo pipefail
editor=$1
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
pid=
fail() { echo "FAIL: $*" >&2; exit 1; }

out=$(DISPLAY= QT_QPA_PLATFORM= "$editor" --help) || fail "--help ended with an error"
grep -q "KATALOG_GRY" <<<"$out" || fail "--help does not name the game folder: $out"
grep -q "^Użycie:" <<<"$out" || fail "--help is not in Polish: $out"
! grep -qE "Usage|Options:|Displays|Arguments:" <<<"$out" || fail "--help has the toolkit's English: $out"
out=$(DISPLAY= QT_QPA_PLATFORM= "$editor" --version) || fail "--version ended with an error"
grep -qE "^[0-9]+(\.[0-9]+)+$" <<<"$out" || fail "--version printed: $out"
echo "ok: --help and --version answer without a display"

mkdir -p "$work/gra/Zasoby"
QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$work/config" "$editor" "$work/gra" >"$work/out" 2>&1 &
pid=$!
# Still there after two seconds: it opened the folder and waits for a parent.
sleep 2
kill -0 "$pid" 2>/dev/null || fail "the editor ended at once: $(cat "$work/out")"
echo "ok: a game folder named on the command line is opened and the window stays"

status=0
DISPLAY= QT_QPA_PLATFORM= "$editor" --nieznana >"$work/out" 2>&1 || status=$?
[ "$status" -ne 0 ] || fail "an unknown option was taken"
grep -q "Nieznana opcja: --nieznana" "$work/out" || fail "an unknown option was not named: $(cat "$work/out")"
echo "ok: an unknown option is refused and named"
