#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brelonka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The layer check on small trees: a sound one passes, and each kind of wrong
# include fails with its own message.
#   refuses_wrong_includes.sh CHECK QTCORE_INCLUDE_DIR
set -euo pipefail
check=$1
qtcore=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# tree NAME FILE=TEXT...: a tree holding the files, each with its one line.
tree() {
    local name=$1
    shift
    for entry in "$@"; do
        mkdir -p "$(dirname "$work/$name/${entry%%=*}")"
        printf '%s\n' "${entry#*=}" >"$work/$name/${entry%%=*}"
    done
}

# expect NAME MESSAGE: the check fails on the tree and says why.
expect() {
    local out status=0
    out=$("$check" "$work/$1" "$qtcore" 2>&1) || status=$?
    [ "$status" -ne 0 ] || fail "$1: the check passed"
    [[ $out == *"$2"* ]] || fail "$1: expected \"$2\" in: $out"
    echo "ok: $1 is refused: $2"
}

tree sound \
    'src/board/Board.h=#include "catalogue/PictureList.h"' \
    'src/game/Game.h=#include <QObject>' \
    'src/exercises/first/First.cpp=#include "exercises/first/First.h"' \
    'src/exercises/Exercises.cpp=#include "exercises/first/First.h"' \
    'src/windows/GameWindow.h=#include <QMainWindow>' \
    'tools/content/Audit.h=#include "catalogue/PictureName.h"'
"$check" "$work/sound" "$qtcore" >/dev/null || fail "a tree that keeps its layers is refused"
echo "ok: a tree that keeps its layers passes"

tree upward 'src/catalogue/PictureList.h=#include "board/Board.h"'
expect upward 'src/catalogue/PictureList.h:1: catalogue includes from board, which is not below it'

tree circle 'src/board/Board.h=#include "sound/Speech.h"' 'src/sound/Speech.h=#include "board/Board.h"'
expect circle 'folders include each other in a circle'

tree widget 'src/game/Game.h=#include <QWidget>'
expect widget 'the rules include <QWidget>, which is not part of QtCore'

tree module 'src/board/Board.h=#include <QtGui/QColor>'
expect module 'the rules include <QtGui/QColor>, which is not part of QtCore'

tree tool 'tools/content/Audit.h=#include "board/Board.h"'
expect tool 'content includes from board, which is not below it'

tree exercises 'src/exercises/first/First.cpp=#include "exercises/count/Count.h"' \
    'src/exercises/count/Count.h=#include "exercises/Exercise.h"'
expect exercises 'src/exercises/first/First.cpp:1: the exercise first includes from the exercise count'

tree shared 'src/exercises/PictureChoice.h=#include "exercises/first/First.h"'
expect shared 'src/exercises/PictureChoice.h:1: what the exercises share includes from the exercise first'

tree stray 'src/misc/Thing.h=#include "seams/Timer.h"'
expect stray 'the folder src/misc is in no layer'
