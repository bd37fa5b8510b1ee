#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brelonka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The metainfo made for a build with a homepage and published screenshots
# lists all four screenshots, the first as the default, and validates.
set -euo pipefail
data=$1
out=$2/metainfo-with-screenshots.xml
fail() { echo "FAIL: $*" >&2; exit 1; }
cmake -DIN="$data/pl.brelonka.Brelonka.metainfo.xml" -DOUT="$out" -DHOMEPAGE=https://example.org/brelonka \
    -DSCREENSHOTS_URL=https://example.org/brelonka/screenshots -P "$data/MakeMetainfo.cmake"
[ "$(grep -c '<screenshot' "$out")" -eq 5 ] || fail "not four screenshots in one list"
[ "$(grep -c '<screenshot type="default">' "$out")" -eq 1 ] || fail "not exactly one default screenshot"
for shot in gra klawiatura ustawienia edytor; do
    grep -q "<image>https://example.org/brelonka/screenshots/$shot.png</image>" "$out" || fail "$shot.png is not listed"
    [ -f "$data/../docs/screenshots/$shot.png" ] || fail "docs/screenshots/$shot.png is not in the tree"
done
grep -q '<url type="homepage">https://example.org/brelonka</url>' "$out" || fail "no homepage"
appstreamcli validate --no-net --pedantic "$out"
