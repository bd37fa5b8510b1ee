#!/usr/bin/env bash
# Synthesizes the sample set's sounds with sox, repeatably (-R):
#   ZASOBY/zle.wav      a short falling "uh-oh" for a wrong order
#   ZASOBY/oklaski.wav  applause
set -euo pipefail
zasoby=$1
mkdir -p "$zasoby"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
format=(-r 22050 -c 1 -b 16)

sox -R -n "${format[@]}" "$work/uh.wav" synth 0.22 sine 392 fade q 0.01 0.22 0.06
sox -R -n "${format[@]}" "$work/oh.wav" synth 0.5 sine 262 fade q 0.01 0.5 0.3
sox -R "$work/uh.wav" "$work/oh.wav" "$zasoby/zle.wav" gain -n -3

sox -R -n "${format[@]}" "$zasoby/oklaski.wav" synth 2.5 pinknoise band -n 2200 1800 tremolo 13 90 \
    fade q 0.2 2.5 1.0 gain -n -3
