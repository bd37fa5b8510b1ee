#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brelonka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The parents' guide the about window opens: the README's Polish part as a
# page, its title, its headings and tables, and nothing of the English parts.
set -euo pipefail
guide=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
[ -s "$guide" ] || fail "no guide at $guide"
grep -q '<title>Brelonka: poradnik dla rodziców i nauczycieli</title>' "$guide" || fail "no Polish title"
grep -q 'lang="pl"' "$guide" || fail "not marked as Polish"
grep -q '<table' "$guide" || fail "the keys' table is not a table"
grep -q 'Gra klawiaturą, palcem' "$guide" || fail "a heading of the Polish part is missing"
grep -q 'brelonka-content new' "$guide" || fail "the content tool's part is missing"
! grep -qE 'For developers|Two commands|\*\*|^#' "$guide" || fail "English parts or raw Markdown are in the guide"
echo "ok: the guide is the README's Polish part as a page"
