#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Brelonka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every command the parents' part of the README shows, run as it is shown, in
# the README's order, on the sample set: from a game folder, with `moja-gra`
# and `~/moje-obrazki` copies of it, as a parent who just ran
# ./scripts/play.sh would have them. A command ends well and prints nothing on
# its error output; a window program shows its window, no message, and closes
# cleanly when asked. Run beside a private sound server (with_null_sink.sh).
#   readme_commands.sh README BIN_DIR SAMPLES
set -euo pipefail
readme=$1
bin=$(cd "$2" && pwd)
samples=$3
. "$(dirname "$0")/../../scripts/lib/xvfb.sh"
with_scratch
fail() { echo "FAIL: $*" >&2; exit 1; }

# Named in the guide's prose, not run as they stand: each with why.
declare -A not_run=(
    ["brelonka-content check"]="the subcommand named in prose; the guide runs it on moja-gra"
    ["brelonka-content progress"]="the subcommand named in prose; the guide runs it with --child Ola"
    ['brelonka --database "postgresql://nauczyciel@serwer.szkoly/brelonka?sslmode=require"']="a school's own server; record_under_x plays on a real one"
    ["brelonka-WERSJA-setup.exe /AllUsers"]="the Windows installer; scripts/test-windows.sh tries it under Wine"
    ["brelonka-content practice LISTA_SŁÓW"]="a line protocol for simulations, on standard input; practice_dialogue speaks it"
)

# The commands: the indented lines of code and the spans of code that start
# with a program's name and give it something to do, from the Polish part.
mapfile -t commands < <(awk '/^## Dla rodziców/ {on = 1} /^## For developers/ {on = 0} on' "$readme" |
    grep -oE '^    brelonka.*|`brelonka[^`]* [^`]*`' | sed -E 's/^    //; s/^`//; s/`$//')
[ "${#commands[@]}" -ge 20 ] || fail "found only ${#commands[@]} commands in the guide"

start_xvfb 1920x1080 || exit 1
export HOME=$work/home
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share
export PATH=$bin:$PATH QT_QPA_PLATFORM=xcb LANG=C.UTF-8
mkdir -p "$HOME"
cp -r "$samples" "$work/gra"
cp -r "$samples" "$work/gra/moja-gra"
cp -r "$samples" "$HOME/moje-obrazki"
# The word list the guide's build command reads, as the guide describes it.
printf 'ko-za\nlo-dy\n' >"$work/gra/moje-slowa.tsv"
cd "$work/gra"

# A window program: its windows show, each big enough to be no message box;
# then it is ended as a session's end ends it (SIGTERM).
window_program() { # COMMAND
    bash -c "exec $1" >"$work/out" 2>"$work/game.log" &
    app_pid=$!
    wait_window . >/dev/null
    sleep 1
    kill -0 "$app_pid" 2>/dev/null || fail "'$1' ended by itself: $(cat "$work/game.log")"
    local ids big=0 id
    ids=$(xdotool search --all --onlyvisible --pid "$app_pid" --name . 2>/dev/null || true)
    for id in $ids; do
        read -r w h < <(xwininfo -id "$id" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
        # Once a child is added, the game asks who plays.
        [ "$(xdotool getwindowname "$id")" != "Kto gra?" ] || { big=$((big + 1)); continue; }
        [ "$w" -ge 600 ] && [ "$h" -ge 400 ] ||
            fail "'$1' shows a small window, a message: $(xdotool getwindowname "$id")"
        big=$((big + 1))
    done
    [ "$big" -ge 1 ] || fail "'$1' shows no window"
    kill -TERM "$app_pid"
    local status=0
    wait "$app_pid" || status=$?
    app_pid=
    [ "$status" -eq 0 ] || [ "$status" -eq 143 ] || fail "'$1' ended with $status after SIGTERM: $(cat "$work/game.log")"
}

ran=0
for command in "${commands[@]}"; do
    if [ -n "${not_run[$command]+set}" ]; then
        echo "not run: $command (${not_run[$command]})"
        continue
    fi
    case $command in
    *--help* | *--version*) ;;
    "brelonka "* | "brelonka-edytor "*)
        window_program "$command"
        [ ! -s "$work/game.log" ] || fail "'$command' told: $(cat "$work/game.log")"
        echo "ok: $command"
        ran=$((ran + 1))
        continue
        ;;
    esac
    status=0
    bash -c "$command" >"$work/out" 2>"$work/err" || status=$?
    [ "$status" -eq 0 ] || fail "'$command' ended with $status: $(cat "$work/err")"
    [ ! -s "$work/err" ] || fail "'$command' told: $(cat "$work/err")"
    echo "ok: $command"
    ran=$((ran + 1))
done
# What the commands were for is there.
for made in postepy.csv ola.pdf karty.pdf tabela.pdf karty-pracy.pdf moja-gra/Zasoby/ko-za.jpg; do
    [ -s "$made" ] || fail "no $made after the guide's commands"
done
echo "ok: the guide's $ran commands ran as shown on the sample set"
