#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Brelonka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Simulated children on the game's own deck and on the deck that follows the
# child (docs/LEARNING.md): builds in Release, runs 100 children of each set
# of parameters on the sample set and prints the rounds and the first-try
# success against the goal. With --plots it draws both into docs/ as well.
# Usage: scripts/simulate-learning.sh [--plots] [CHILDREN]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
plots=()
if [ "${1:-}" = --plots ]; then
    plots=(--plots "$root/docs")
    shift
fi
children=${1:-100}

"$root/scripts/install-deps.sh" >/dev/null
build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRELONKA_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" >/dev/null
QT_QPA_PLATFORM=offscreen "$build/bin/brelonka-simulate-learning" "$build/share/brelonka/samples/Zasoby" \
    --children "$children" "${plots[@]}" 2> >(grep -v XDG_RUNTIME_DIR >&2)
