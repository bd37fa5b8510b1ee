#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brelonka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the game in Release and measures what a child and a parent wait for,
# each cost beside its floor measured in the same run, under a real X server
# (Xvfb, 1920 x 1080) and a real sound server (PulseAudio with a null sink).
# Prints one table; docs/PERFORMANCE.md explains it. Takes about five minutes.
# Usage: scripts/bench.sh [RUNS]   (timed starts per program, 21 by default)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-21}

"$root/scripts/install-deps.sh" --bench
build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRELONKA_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" >/dev/null
bin="$build/bin"
samples="$build/share/brelonka/samples"

data="$root/build/bench-data"
. "$root/scripts/lib/xvfb.sh"
with_scratch

# A black root window: a window counts as painted once it shows a second colour.
start_xvfb 1920x1080 -br
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="$work"

echo "Making the benchmark folders in $data ..."
# A school's collection: the samples and 10,000 more well-named pictures.
if [ ! -d "$data/big/Zasoby" ]; then
    mkdir -p "$data/big"
    cp -r "$samples/Zasoby" "$data/big/"
    "$bin/brelonka-bench-game" make-folder "$data/big/Zasoby" 10000 "$samples/Zasoby/ba-nan.jpg"
fi
# A parent's phone photos: 4000 x 3000 JPEGs.
"$bin/brelonka-bench-game" make-photos "$data/photos/Zasoby" 12

results="$work/results"
: >"$results"
record() { # PREFIX, then key=value lines on stdin
    sed -n "s/^\([a-z_0-9]*\)=/$1_\1=/p" >>"$results"
}
value() { sed -n "s/^$1=//p" "$results" | tail -n1; }

# The game window's size on a 1920 x 1080 screen, which the floor copies.
size=1630x894
measured() { # the benchmarks that run in the sound server's company
    # The sounds the ways of playing are compared on: a word, a syllable,
    # the wrong-order sound and the beep.
    local ways_files=("$samples/Zasoby/gitara.wav" "$samples/Sylaby/ta.wav" "$samples/Zasoby/zle.wav"
        "$build/share/brelonka/sygnal.wav")
    echo "Start-up: the bare window, the game, the game with 10,000 pictures, by turns ($runs runs each) ..."
    "$bin/brelonka-bench-startup" "$runs" floor "$samples" "$bin/brelonka-bench-bare-window" "$size" "$samples/Zasoby/ba-nan.jpg" \
        -- game "$samples" "$bin/brelonka" -- big "$data/big" "$bin/brelonka" 2>/dev/null | record_as_is
    echo "Sound: touch to the first sample heard ..."
    (cd "$samples" && "$bin/brelonka-bench-game" sound 9 2>/dev/null) | record sound
    echo "Sound: the ways of playing, and the sound server's own player ..."
    for way in none qsoundeffect qsoundeffect-padded qaudiosink sdl2-mixer canberra; do
        [ -x "$bin/brelonka-bench-sound-$way" ] && "$bin/brelonka-bench-sound-$way" "${ways_files[@]}" 2>/dev/null | record "way_${way//-/_}"
    done
    for file in "${ways_files[@]}"; do
        parec -d nullspk.monitor --raw --format=s16le --rate=44100 --channels=1 --latency-msec=2 >"$work/paplay.raw" &
        local recorder=$!
        sleep 0.5
        paplay -d nullspk "$file"
        sleep 0.3
        kill "$recorder"
        wait "$recorder" 2>/dev/null || true
        echo "$(basename "$file" .wav)_heard_ms=$(heard_ms "$work/paplay.raw")" | record way_paplay
    done
}
# From the first to the last sample above a whisper in a raw 44.1 kHz
# recording, in milliseconds.
heard_ms() {
    od -An -v -td2 -w2 "$1" | awk '{ v = $1 < 0 ? -$1 : $1; if (v > 100) { if (first == "") first = NR; last = NR } }
        END { printf "%.1f", first == "" ? 0 : (last - first) / 44.1 }'
}
record_as_is() { sed -n '/^[a-z_0-9]*=/p' >>"$results"; }
export -f record record_as_is heard_ms
export build work
export bin samples data runs size results
"$root/tests/qt/with_null_sink.sh" bash -c "$(declare -f measured); measured"

echo "Folder reads while starting with 10,000 pictures ..."
(cd "$data/big" && timeout 3 strace -f -e trace=openat -o "$work/strace" "$bin/brelonka" >/dev/null 2>&1) || true
echo "reads=$(grep -c 'Zasoby", O_RDONLY.*O_DIRECTORY' "$work/strace")" | record start_folder
echo "Folders, pictures, rounds, dragging ..."
(cd "$samples" && "$bin/brelonka-bench-game" folder "$data/big/Zasoby" 2>/dev/null) | record folder
(cd "$data/photos" && "$bin/brelonka-bench-game" next 24 2>/dev/null) | record next
(cd "$data/photos" && QT_SCALE_FACTOR=2 "$bin/brelonka-bench-game" next 4 2>/dev/null) | record hidpi
(cd "$data/photos" && "$bin/brelonka-bench-game" rounds 500 2>/dev/null) | record rounds
(cd "$samples" && "$bin/brelonka-bench-game" drag 200 2>/dev/null) >"$work/drag"
record drag <"$work/drag"
echo "The children's record: a fact queued and written, on the file and on a PostgreSQL server ..."
BRELONKA_POSTGRES_FSYNC=on "$root/tests/record/postgres_server.sh" start "$work/postgres" >/dev/null
HOME="$work/postgres/home" "$bin/brelonka-bench-record" 2000 "$(cat "$work/postgres/url")" | record record
echo "A class's school year (30 children, 100,000 words met): the Postępy view and the PDF report ..."
python3 "$root/bench/make-record-rows.py" "$root/content/words.tsv" --children 30 --words-met 100000 >"$work/rows.sql"
HOME="$work/postgres/home" "$bin/brelonka-bench-progress" "$work/rows.sql" "$(cat "$work/postgres/url")" \
    2>"$work/progress.log" | record progress || { cat "$work/progress.log" >&2; exit 1; }
# The command as a teacher runs it, the program's start included.
XDG_DATA_HOME="$work/class" QT_QPA_PLATFORM=offscreen "$bin/brelonka-bench-progress" --load "$work/rows.sql" 2>/dev/null
for try in 1 2 3 4 5; do
    start=$(date +%s%N)
    XDG_DATA_HOME="$work/class" "$bin/brelonka-content" report --child Ola -o "$work/report-$try.pdf" \
        </dev/null >/dev/null 2>&1
    echo $((($(date +%s%N) - start) / 1000000))
done | sort -n | sed -n 3p | sed 's/^/command_median_ms=/' | record report
echo "One child who met 10,000 words of a far larger collection: the Postępy view and the PDF report ..."
python3 "$root/bench/make-record-rows.py" "$root/content/words.tsv" --children 1 --words-met 10000 \
    --vocabulary 10000 >"$work/rows-one.sql"
HOME="$work/postgres/home" "$bin/brelonka-bench-progress" "$work/rows-one.sql" "$(cat "$work/postgres/url")" \
    2>"$work/progress.log" | record one || { cat "$work/progress.log" >&2; exit 1; }
"$root/tests/record/postgres_server.sh" stop "$work/postgres"
echo "The deck that follows the child: a year of one child (5,000 words) read and learnt, a word of 500 dealt ..."
. "$root/scripts/lib/word-sets.sh"
make_word_sets "$root" "$work/sets"
python3 "$root/bench/make-record-rows.py" "$root/content/words.tsv" --children 1 --words-met 5000 \
    --from 2026-01-05 --to 2027-01-04 >"$work/rows-year.sql"
QT_QPA_PLATFORM=offscreen "$bin/brelonka-bench-progress" --learning "$work/rows-year.sql" "$work/sets/500.txt" \
    2>/dev/null | record_as_is
echo "Syllables on paper: the worksheet of the whole sample set ..."
for try in 1 2 3 4 5; do
    rm -f "$work/sheets.pdf"
    /usr/bin/time -f "%e %M" -o "$work/print-time" "$bin/brelonka-content" print "$samples" --worksheet \
        -o "$work/sheets.pdf" </dev/null >/dev/null 2>&1
    cat "$work/print-time"
done | sort -n | sed -n 3p | awk '{ printf "worksheet_ms=%d\nworksheet_rss_mib=%.1f\n", $1 * 1000, $2 / 1024 }' |
    record print
echo "worksheet_file_mib=$(awk -v b="$(stat -c %s "$work/sheets.pdf")" 'BEGIN { printf "%.1f", b / 1048576 }')" |
    record print
# The floor: the same program printing one card, its toolkit and fonts loaded.
rm -f "$work/card.pdf"
/usr/bin/time -f "%M" -o "$work/print-time" "$bin/brelonka-content" print "$samples" --cards --words buty \
    -o "$work/card.pdf" </dev/null >/dev/null 2>&1
echo "one_card_rss_mib=$(awk '{ printf "%.1f", $1 / 1024 }' "$work/print-time")" | record print

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2fx", a / b; else print "-" }'; }
diff_ms() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%+.1f ms", a - b }'; }
row() { printf "| %-44s | %14s | %14s | %11s | %-16s |\n" "$@"; }
# A cost beside its floor, both named by their keys in the results, and how
# the one compares with the other: as a ratio, or as a difference.
ratio_row() { # LABEL UNIT MEASURED FLOOR GOAL
    row "$1" "$(value "$3") $2" "$(value "$4") $2" "$(ratio "$(value "$3")" "$(value "$4")")" "$5"
}
diff_row() { # LABEL UNIT MEASURED FLOOR GOAL
    row "$1" "$(value "$3") $2" "$(value "$4") $2" "$(diff_ms "$(value "$3")" "$(value "$4")")" "$5"
}

echo
echo "Brelonka $(sed -n 's/^project(Brelonka VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt"), $(nproc) cores, $(date -u +%F)"
row "cost" "measured" "floor" "ratio" "goal"
row "--------------------------------------------" "--------------" "--------------" "-----------" "----------------"
ratio_row "start-up: first paint, 177 samples, median" ms game_first_paint_ms floor_first_paint_ms "<= 1.25x"
ratio_row "start-up: first paint, 177 samples, quickest" ms game_first_paint_quickest_ms floor_first_paint_quickest_ms "<= 1.25x"
ratio_row "start-up: memory 5 s later" MiB game_rss_mib floor_rss_mib "<= 1.2x"
ratio_row "start-up: first paint, 10,000 pictures" ms big_first_paint_ms game_first_paint_ms "<= 1.1x"
row "start-up: folder reads, 10,000 pictures" "$(value start_folder_reads)" "1" "-" "1"
ratio_row "10,000 pictures: list, order and check" ms folder_scan_and_check_ms folder_listing_ms "<= 2x"
ratio_row "10,000 pictures: folder change in settings" ms folder_folder_change_ms folder_listing_ms "-"
ratio_row "\">>>\" to the 12-Mpx photo painted" ms next_next_picture_ms next_decode_floor_ms "<= 1.2x"
row "picture width at 200 %, box $(value hidpi_picture_box_wide | cut -d. -f1) px" \
    "$(value hidpi_picture_pixels_wide | cut -d. -f1) px" "$(awk -v b="$(value hidpi_picture_box_wide)" 'BEGIN { print b * 2 }') px" \
    "$(ratio "$(value hidpi_picture_pixels_wide)" "$(value hidpi_picture_box_wide)")" "2x (sharp)"
diff_row "click on a syllable to sound" ms sound_click_ms sound_floor_syllable_ms "<= floor + 10 ms"
diff_row "hover on a syllable to sound" ms sound_hover_ms sound_floor_syllable_ms "<= floor + 10 ms"
diff_row "drop on the line to beep" ms sound_drop_beep_ms sound_floor_beep_ms "<= floor + 10 ms"
row "memory growth, rounds 50 to 500, 12-Mpx" "$(value rounds_growth_mib) MiB" "$(value rounds_rss_after_50_mib) MiB" "-" "< 1 MB"
row "one mouse move of a dragged label, drawn" "$(value drag_move_to_drawn_ms) ms" "-" "-" "< 1 ms"
row "record: a fact queued (game's thread), median" "$(value record_sqlite_queue_median_ms) ms" "-" "-" "< 1 ms"
row "record: a fact written, SQLite, median" "$(value record_sqlite_written_median_ms) ms" "-" "-" "< 1 ms"
row "record: a fact written, PostgreSQL, median" "$(value record_postgres_written_median_ms) ms" "-" "-" "< 1 ms"
row "progress view, 1 child, 10,000 words, SQLite" "$(value one_sqlite_view_open_median_ms) ms" "-" "-" "< 1 s"
row "progress view, 1 child, 10,000 words, PgSQL" "$(value one_postgres_view_open_median_ms) ms" "-" "-" "< 1 s"
row "PDF report, 1 child, 10,000 words, SQLite" "$(value one_sqlite_report_median_ms) ms" "-" "-" "< 1 s"
row "PDF report, 1 child, 10,000 words, PgSQL" "$(value one_postgres_report_median_ms) ms" "-" "-" "< 1 s"
row "progress view on 100,000 words, SQLite" "$(value progress_sqlite_view_open_median_ms) ms" "-" "-" "< 1 s"
row "progress view on 100,000 words, PostgreSQL" "$(value progress_postgres_view_open_median_ms) ms" "-" "-" "< 1 s"
row "progress view: the next child, SQLite" "$(value progress_sqlite_view_next_child_median_ms) ms" "-" "-" "-"
row "progress view: the next child, PostgreSQL" "$(value progress_postgres_view_next_child_median_ms) ms" "-" "-" "-"
row "PDF report on 100,000 words, SQLite" "$(value progress_sqlite_report_median_ms) ms" "-" "-" "< 1 s"
row "PDF report on 100,000 words, PostgreSQL" "$(value progress_postgres_report_median_ms) ms" "-" "-" "< 1 s"
row "deck following the child: a year read, 5,000 words" "$(value learning_read_median_ms) ms" "-" "-" "< 50 ms"
row "... the model learnt from them" "$(value learning_rebuild_median_ms) ms" "-" "-" "< 50 ms"
row "... a word dealt from 500" "$(value learning_deal_median_ms) ms" "-" "-" "< 50 ms"
row "brelonka-content report, start to file" "$(value report_command_median_ms) ms" "-" "-" "< 1 s"
row "worksheet of the 177 sample words, to file" "$(value print_worksheet_ms) ms" "-" "-" "< 5 s"
row "... its memory, peak resident" "$(value print_worksheet_rss_mib) MiB" "$(value print_one_card_rss_mib) MiB" \
    "$(awk -v a="$(value print_worksheet_rss_mib)" -v b="$(value print_one_card_rss_mib)" 'BEGIN { printf "%+.1f MiB", a - b }')" \
    "< 20 MB over floor"
row "... its file" "$(value print_worksheet_file_mib) MiB" "-" "-" "-"
echo
echo "Ways of playing a sound: the first sample heard (ms after asking), how long each sound was heard"
echo "(ms; the sound server's own player, paplay, hears the whole), and resident memory once the way has"
echo "started and loaded the four sounds (MiB; \"none\" is the program around the ways):"
printf "  %-20s %8s %8s %8s %8s   %8s %8s %8s %8s   %8s\n" way "word" syllable wrong beep "word" syllable wrong beep memory
for way in paplay none qsoundeffect qsoundeffect_padded qaudiosink sdl2_mixer canberra; do
    [ -n "$(value "way_${way}_gitara_heard_ms")$(value "way_${way}_rss_after_mib")" ] || continue
    printf "  %-20s %8s %8s %8s %8s   %8s %8s %8s %8s   %8s\n" "${way//_/-}" \
        "$(value "way_${way}_gitara_onset_ms")" "$(value "way_${way}_ta_onset_ms")" \
        "$(value "way_${way}_zle_onset_ms")" "$(value "way_${way}_sygnal_onset_ms")" \
        "$(value "way_${way}_gitara_heard_ms")" "$(value "way_${way}_ta_heard_ms")" \
        "$(value "way_${way}_zle_heard_ms")" "$(value "way_${way}_sygnal_heard_ms")" "$(value "way_${way}_rss_after_mib")"
done
echo
echo "Widgets repainted by one move of a dragged label:"
sed -n 's/^painted: /  /p' "$work/drag"
echo
echo "A 12-megapixel photo into the picture box, decoded as the game does and the naive way:"
QT_QPA_PLATFORM=offscreen "$bin/brelonka-bench-pictures" "$(ls "$data"/photos/Zasoby/*.jpg | head -n1)" 10 2>/dev/null |
    sed 's/^/  /'
