# SPDX-FileCopyrightText: 2027 Brelonka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The learning study's word sets (docs/LEARNING.md), a word a line in
# syllables: DIR/20.txt, DIR/177.txt and DIR/500.txt. A word is once in a
# set however it is split: the first split kept.
#   make_word_sets ROOT DIR
make_word_sets() {
    local root=$1 dir=$2
    mkdir -p "$dir"
    grep -v '^#' "$root/content/words.tsv" | cut -f1 >"$dir/177.txt"
    awk 'NR % 9 == 1' "$dir/177.txt" >"$dir/20.txt"
    {
        cat "$dir/177.txt"
        for file in reference prefixed prefixed-2; do
            grep -v '^#' "$root/content/syllables/$file.tsv" | grep . | cut -f2
        done
    } | awk '{ word = $0; gsub("-", "", word) } !seen[word]++' | head -n 500 >"$dir/500.txt"
}
