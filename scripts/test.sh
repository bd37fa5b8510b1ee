#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brelonka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the game and its tests, and runs every test.
# With --asan the build uses AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

build="$root/build/tests"
options=(-DCMAKE_BUILD_TYPE=Debug -DBRELONKA_WERROR=ON)
if [ "${1:-}" = "--asan" ]; then
    build="$root/build/asan"
    options+=(-DBRELONKA_SANITIZE=ON)
    export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS="print_stacktrace=1"
fi

"$root/scripts/install-deps.sh" --test
cmake -S "$root" -B "$build" -G Ninja "${options[@]}"
cmake --build "$build"
cd "$build"
# A build that made no tests must not pass for one that ran them all.
ctest --output-on-failure --timeout 300 --no-tests=error
