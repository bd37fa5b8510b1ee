#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Brelonka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The study of docs/LEARNING.md: simulated children against the baselines
# and the deck that follows the child, which brelonka-content practice
# deals. Builds in Release, makes the three word sets and runs the test
# children (seeds 101-200, every model, set and deck), printing the figures
# as Markdown; --plots NAME draws them into docs/ too, as
# learning-rounds-NAME.png and learning-success-NAME.png. --tune runs the
# tuning children instead (seeds 1-20, the per-kind model, 177 words, that
# deck). OPTIONS go to the simulation (--seeds, --rates, --models, --decks).
# Usage: scripts/simulate-learning.sh [--tune] [--plots NAME] [-- OPTIONS...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
options=(--seeds 101-200)
sets=(20 177 500)
while [ $# -gt 0 ]; do
    case $1 in
    --tune) options=(--seeds 1-20 --models per-kind --decks following); sets=(177) ;;
    --plots) options+=(--plots "$root/docs" --plots-name "$2"); shift ;;
    --) shift; options+=("$@"); break ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
    esac
    shift
done

"$root/scripts/install-deps.sh" >/dev/null
build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRELONKA_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target brelonka-content brelonka-simulate-learning >/dev/null

# The word sets, as docs/LEARNING.md names them.
. "$root/scripts/lib/word-sets.sh"
lists="$build/simulation"
make_word_sets "$root" "$lists"

files=()
for set in "${sets[@]}"; do files+=("$lists/$set.txt"); done
QT_QPA_PLATFORM=offscreen "$build/bin/brelonka-simulate-learning" --practice "$build/bin/brelonka-content" \
    "${options[@]}" "${files[@]}" 2> >(grep -v XDG_RUNTIME_DIR >&2)
