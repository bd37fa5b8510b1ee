#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brelonka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The metainfo lists all four screenshots of docs/screenshots, the first as the
# default, both as built ($2, published at $4 or else the project's site) and
# for a build that publishes them elsewhere and knows its homepage; each
# validates without a remark.
set -euo pipefail
data=$1
built=$2
out=$3/metainfo-elsewhere.xml
fail() { echo "FAIL: $*" >&2; exit 1; }
cmake -DIN="$data/pl.brelonka.brelonka.metainfo.xml" -DOUT="$out" -DHOMEPAGE=https://example.org/brelonka \
    -DSCREENSHOTS_URL=https://example.org/brelonka/shots -P "$data/MakeMetainfo.cmake"
grep -q '<url type="homepage">https://example.org/brelonka</url>' "$out" || fail "no homepage"
check() { # metainfo, the address the screenshots are expected at
    [ "$(grep -c '<screenshot' "$1")" -eq 5 ] || fail "$1: not four screenshots in one list"
    [ "$(grep -c '<screenshot type="default">' "$1")" -eq 1 ] || fail "$1: not exactly one default screenshot"
    for shot in gra klawiatura ustawienia edytor; do
        grep -q "<image>$2/$shot.png</image>" "$1" || fail "$1: $shot.png is not listed at $2"
        [ -f "$data/../docs/screenshots/$shot.png" ] || fail "docs/screenshots/$shot.png is not in the tree"
    done
    "$(dirname "$0")/validate_metainfo.sh" "$1"
}
check "$built" "${4:-https://brelonka.pl/screenshots}"
check "$out" https://example.org/brelonka/shots
