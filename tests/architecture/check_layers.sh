#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brelonka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Keeps the folders to their layers: a file includes only from its own folder
# or from a folder below it, no folders include each other in a circle, no
# exercise includes from another (only the table's Exercises.cpp knows them
# all), and the rules (seams to game) include no Qt header outside QtCore.
#   check_layers.sh ROOT QTCORE_INCLUDE_DIR
set -euo pipefail
root=$1
qtcore=$2

# src/, lowest first: each folder may include from those before it.
layers=(seams catalogue board sound exercises game record qt windows app)
rules=(seams catalogue board sound exercises game)
# tools/: each tool with the folders of src/ it builds on.
declare -A tool_uses=(
    [progress]="seams catalogue record"
    [content]="seams catalogue sound game record progress print"
    [syllables]="seams catalogue"
    [simulate]="seams catalogue game"
    [print]="seams catalogue qt"
    [editor]="seams catalogue sound exercises game record qt content progress print"
    [bench]="seams catalogue board sound game record qt"
)

declare -A allowed=()
below=""
for folder in "${layers[@]}"; do
    allowed[src/$folder]="$below $folder"
    below="$below $folder"
done
for tool in "${!tool_uses[@]}"; do
    allowed[tools/$tool]="${tool_uses[$tool]} $tool"
done

failures=0
fail() { echo "$*"; failures=$((failures + 1)); }
contains() { [[ " $1 " == *" $2 "* ]]; }

edges=$(mktemp)
trap 'rm -f "$edges"' EXIT

while IFS= read -r -d '' file; do
    relative=${file#"$root"/}
    area=${relative%%/*}              # src or tools
    rest=${relative#*/}
    folder=${rest%%/*}
    key=$area/$folder
    if [ "$rest" = "$folder" ]; then
        continue                      # a file at the top of src/ or tools/
    fi
    if [ -z "${allowed[$key]+set}" ]; then
        fail "$relative: the folder $key is in no layer"
        continue
    fi
    is_rules=false
    if [ "$area" = src ] && contains "${rules[*]}" "$folder"; then
        is_rules=true
    fi
    line=0
    while IFS= read -r text; do
        line=$((line + 1))
        if [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"/]+)/[^\"]*\" ]]; then
            target=${BASH_REMATCH[1]}
            if ! contains "${allowed[$key]}" "$target"; then
                fail "$relative:$line: $folder includes from $target, which is not below it"
            fi
            [ "$target" = "$folder" ] || echo "$folder $target" >>"$edges"
            # One folder an exercise: it builds on what the exercises share
            # (the top of src/exercises/), never on another exercise.
            if [ "$key" = src/exercises ] && [ "$target" = exercises ] \
                && [[ $text =~ \"exercises/([^\"/]+)/ ]]; then
                own=${rest#exercises/}
                own=${own%%/*}
                if [ "${BASH_REMATCH[1]}" != "$own" ] && [ "$own" != "${rest#exercises/}" ]; then
                    fail "$relative:$line: the exercise $own includes from the exercise ${BASH_REMATCH[1]}"
                elif [ "$own" = "${rest#exercises/}" ] && [ "${file##*/}" != Exercises.cpp ]; then
                    fail "$relative:$line: what the exercises share includes from the exercise ${BASH_REMATCH[1]}"
                fi
            fi
        elif $is_rules && [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<(Qt[A-Za-z]*/)?(Q[A-Za-z0-9_]*)\> ]]; then
            module=${BASH_REMATCH[1]}
            header=${BASH_REMATCH[2]}
            if { [ -n "$module" ] && [ "$module" != QtCore/ ]; } || [ ! -e "$qtcore/$header" ]; then
                fail "$relative:$line: the rules include <$module$header>, which is not part of QtCore"
            fi
        fi
    done <"$file"
done < <(find "$root/src" "$root/tools" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 2>/dev/null)

if ! loop=$(sort -u "$edges" | tsort 2>&1 >/dev/null); then
    fail "folders include each other in a circle: $(echo "$loop" | grep -v 'input contains a loop' | sed 's/^tsort: //' | tr '\n' ' ')"
fi

if [ "$failures" -gt 0 ]; then
    echo "FAIL: $failures include(s) break the layers (see docs/ARCHITECTURE.md)"
    exit 1
fi
echo "ok: every folder includes only from its own layer or below"
