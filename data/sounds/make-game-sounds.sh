#!/usr/bin/env bash
# Synthesizes the game's own sounds with sox, repeatably (-R):
#   DATA/okrzyk.wav  a shout of triumph: a plucked major chord, twice
set -euo pipefail
data=$1
mkdir -p "$data"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
format=(-r 22050 -c 1 -b 16)

sox -R -n "${format[@]}" "$work/ta.wav" synth 0.16 pluck 523.25 pluck 659.25 pluck 783.99 remix - gain -n -6
sox -R -n "${format[@]}" "$work/da.wav" synth 0.9 pluck 523.25 pluck 659.25 pluck 783.99 pluck 1046.5 remix - \
    fade q 0 0.9 0.5 gain -n -6
sox -R "$work/ta.wav" "$work/da.wav" "$data/okrzyk.wav" gain -n -3
