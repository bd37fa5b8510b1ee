#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brelonka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the game's syllable splitter, and Debian's Polish hyphenation
# patterns (hyphen-pl, through libhyphen), against the lists of school splits
# in content/syllables/: reference.tsv, and prefixed.tsv and prefixed-2.tsv,
# prefixed words and their look-alikes held out from the splitter's rules and
# lexicon. Prints a Markdown table and every miss for each list;
# docs/SYLLABLES.md keeps the figures.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

"$root/scripts/install-deps.sh" --syllables
build="$root/build/syllables"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRELONKA_BUILD_TESTS=OFF \
    -DBRELONKA_CONTENT=OFF >/dev/null
cmake --build "$build" --target brelonka-compare-splitters >/dev/null
for list in reference prefixed prefixed-2; do
    echo "## $list.tsv"
    echo
    "$build/bin/brelonka-compare-splitters" "$root/content/syllables/$list.tsv" /usr/share/hyphen/hyph_pl_PL.dic
    echo
done
