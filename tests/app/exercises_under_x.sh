#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Brelonka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# "Policz sylaby", "Pierwsza sylaba" and "Co słyszysz?" on the real program
# under a real X server and sound server, as a parent meets them: a folder of
# pictures without a single recording, each exercise chosen by --exercise
# for a child and played to three solved words by the keys and by the mouse
# (exercise_by_x.py); the content tool's progress --csv then holds each
# exercise's words, solved, under its own name.
#   exercises_under_x.sh PROGRAM CONTENT_TOOL   (beside a sound server: tests/qt/with_null_sink.sh)
set -euo pipefail

program=$(realpath "$1")
content=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../scripts/lib/xvfb.sh"
with_scratch
start_xvfb 1920x1080
fail() { echo "FAIL: $*" >&2; exit 1; }

export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config HOME=$work/home
mkdir -p "$HOME" "$work/game/Zasoby"
# Eight words of one to three syllables, five first syllables.
for word in ko-za ko-ty ma-ma lo-dy ry-ba kot dom no-gi; do
    base64 -d >"$work/game/Zasoby/$word.jpg" <<<'/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDABALDA4MChAODQ4SERATGCgaGBYWGDEjJR0oOjM9PDkzODdASFxOQERXRTc4UG1RV19iZ2hnPk1xeXBkeFxlZ2P/2wBDARESEhgVGC8aGi9jQjhCY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2P/wAARCAAIAAgDASIAAhEBAxEB/8QAFQABAQAAAAAAAAAAAAAAAAAAAAP/xAAUEAEAAAAAAAAAAAAAAAAAAAAA/8QAFAEBAAAAAAAAAAAAAAAAAAAABf/EABQRAQAAAAAAAAAAAAAAAAAAAAD/2gAMAwEAAhEDEQA/AIgFBz//2Q=='
done
touch "$work/before"
for exercise in count first blend; do
    for way in keys mouse; do
        "$here/accessible_session.sh" "$work" "$program" --child Ola --exercise "$exercise" -- \
            "$here/exercise_by_x.py" "$exercise" "$way"
    done
done

# The session writes its own picture again; nothing else is new.
[ -z "$(find "$work/game" -newer "$work/before" -type f ! -name ba-na-ny.jpg)" ] \
    || fail "the game wrote into the picture folder"
csv=$("$content" progress --child Ola --csv | tail -n +2 | tr -d '\r')
for exercise in count first blend; do
    solved=$(awk -F, -v e="$exercise" '$12 == e && $6 == "solved"' <<<"$csv" | wc -l)
    [ "$solved" -ge 6 ] || fail "progress --csv holds $solved solved words of $exercise: $csv"
done
others=$(awk -F, '$12 != "count" && $12 != "first" && $12 != "blend"' <<<"$csv")
[ -z "$others" ] || fail "progress --csv holds words of no exercise played: $others"
echo "ok: count, first and blend each played to three solved words by the keys and by the mouse, each under its name in progress --csv"
