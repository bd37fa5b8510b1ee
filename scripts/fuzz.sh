#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brelonka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs each in turn for SECONDS (60 unless
# given). New inputs gather in build/fuzz/corpus/TARGET beside the committed
# seeds in tests/fuzz/corpus/TARGET; a crash is written to
# build/fuzz/crashes/TARGET-*, and the script ends with a failure.
#   scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift || true

"$root/scripts/install-deps.sh" --fuzz
build="$root/build/fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBRELONKA_FUZZ=ON -DBRELONKA_SANITIZE=ON >/dev/null
cmake --build "$build" --target fuzz_targets

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for seeds in "$root"/tests/fuzz/corpus/*/; do
        target=$(basename "$seeds")
        [ -x "$build/bin/$target" ] && targets+=("$target")
    done
fi

export ASAN_OPTIONS="detect_leaks=0:allocator_may_return_null=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen
mkdir -p "$build/crashes" "$build/logs"
failed=0
printf '%-24s %12s %10s %s\n' target executions exec/s result
for target in "${targets[@]}"; do
    corpus="$build/corpus/$target"
    mkdir -p "$corpus"
    log="$build/logs/$target.log"
    if "$build/bin/$target" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 -rss_limit_mb=4096 \
        -artifact_prefix="$build/crashes/$target-" "$corpus" "$root/tests/fuzz/corpus/$target" >"$log" 2>&1; then
        result=clean
    else
        result="CRASH (see $log)"
        failed=1
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
    printf '%-24s %12s %10s %s\n' "$target" "${runs:-?}" "${speed:-?}" "$result"
done
exit $failed
