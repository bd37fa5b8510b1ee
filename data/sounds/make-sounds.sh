#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brelonka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Synthesizes sounds with sox, repeatably (-R).
#   make-sounds.sh DIR   the game's own sounds:
#     DIR/okrzyk.wav   a shout of triumph (a plucked major chord, twice)
#     DIR/sygnal.wav   the short beep of a snap
#     DIR/zle.wav      a short falling "uh-oh" for a wrong order, and
#     DIR/oklaski.wav  applause: these two a game folder's Zasoby gets copies of
set -euo pipefail
out=$1
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
format=(-r 22050 -c 1 -b 16)

sox -R -n "${format[@]}" "$work/ta.wav" synth 0.16 pluck 523.25 pluck 659.25 pluck 783.99 remix - gain -n -6
sox -R -n "${format[@]}" "$work/da.wav" synth 0.9 pluck 523.25 pluck 659.25 pluck 783.99 pluck 1046.5 \
    remix - fade q 0 0.9 0.5 gain -n -6
sox -R "$work/ta.wav" "$work/da.wav" "$out/okrzyk.wav" gain -n -3
sox -R -n "${format[@]}" "$out/sygnal.wav" synth 0.07 sine 1320 fade q 0.005 0.07 0.03 gain -n -6
sox -R -n "${format[@]}" "$work/uh.wav" synth 0.22 sine 392 fade q 0.01 0.22 0.06
sox -R -n "${format[@]}" "$work/oh.wav" synth 0.5 sine 262 fade q 0.01 0.5 0.3
sox -R "$work/uh.wav" "$work/oh.wav" "$out/zle.wav" gain -n -3
sox -R -n "${format[@]}" "$out/oklaski.wav" synth 2.5 pinknoise band -n 2200 1800 tremolo 13 90 \
    fade q 0.2 2.5 1.0 gain -n -3
