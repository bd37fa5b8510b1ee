#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2027 Brelonka developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A school year of a class's record, as SQL the benchmark runs on a record
whose schema the game made: children, the words they met and what happened
to each word. One statement a line, the same SQL for SQLite and PostgreSQL.

  make-record-rows.py WORDS.tsv [--children 30] [--words-met 100000] [--vocabulary N] [--seed 7]

With --vocabulary the words met are drawn at random from N different ones,
made of the list's syllables: a collection far larger than the sample set's.
"""
import argparse
import collections
import datetime
import random
import unicodedata
import uuid

NAMES = ["Ala", "Ola", "Łucja", "Żaneta", "Zosia", "Staś", "Jaś", "Kuba", "Bartek", "Ćwirek", "Ewa",
         "Ignaś", "Hania", "Tymek", "Michał", "Śnieżka", "Igor", "Marta", "Wojtek", "Ania", "Franek",
         "Nela", "Kacper", "Lena", "Oskar", "Maja", "Filip", "Julka", "Antek", "Pola", "Gucio", "Iza"]
COLOURS = ["#e53935", "#1e88e5", "#43a047", "#fb8c00", "#8e24aa", "#00acc1"]
HINTS = ["next_syllable", "written_word", "spoken_word", "spoken_syllables", "split_view"]
WARSAW_WINTER_S = 3600
BATCH = 500


def quoted(text):
    return "'" + text.replace("'", "''") + "'"


def words_of(path):
    words = []
    with open(path, encoding="utf-8") as listed:
        for line in listed:
            if line.startswith("#") or not line.strip():
                continue
            word = line.split("\t")[0].strip()
            words.append((word.replace("-", ""), word.split("-")))
    return words


class Inserts:
    """Rows gathered into multi-row INSERTs of at most BATCH rows."""

    def __init__(self, table, columns, then=()):
        self.head = f"INSERT INTO {table} ({', '.join(columns)}) VALUES "
        self.rows = []
        # The tables whose rows point at these: written after them.
        self.then = then

    def add(self, *values):
        self.rows.append("(" + ", ".join(values) + ")")
        if self.then and len(self.rows) == BATCH:
            self.flush()

    def flush(self):
        if self.rows:
            print(self.head + ", ".join(self.rows))
            self.rows = []
        for table in self.then:
            table.flush()


def vocabulary_of(words, size, rng):
    """size different words of two to four of the words' syllables."""
    syllables = sorted({syllable for _, split in words for syllable in split})
    made = {}
    while len(made) < size:
        split = [rng.choice(syllables) for _ in range(rng.randrange(2, 5))]
        made.setdefault("".join(split), split)
    return sorted(made.items())


def school_days(start, end, rng):
    day = start
    while day <= end:
        # Mostly on school days, now and then at the weekend; not in the winter break.
        weekend = day.weekday() >= 5
        winter_break = datetime.date(2027, 1, 18) <= day <= datetime.date(2027, 1, 31)
        if not winter_break and rng.random() < (0.15 if weekend else 0.8):
            yield day
        day += datetime.timedelta(days=1)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("words")
    parser.add_argument("--children", type=int, default=30)
    parser.add_argument("--words-met", type=int, default=100_000, dest="total")
    parser.add_argument("--vocabulary", type=int, default=0)
    parser.add_argument("--seed", type=int, default=7)
    parser.add_argument("--folder", default="/usr/share/games/brelonka/przyklady/Zasoby")
    parser.add_argument("--from", default="2026-09-01", dest="start")
    parser.add_argument("--to", default="2027-06-25", dest="end")
    args = parser.parse_args()
    rng = random.Random(args.seed)
    words = words_of(args.words)
    if args.vocabulary:
        words = vocabulary_of(words, args.vocabulary, rng)
    start = datetime.date.fromisoformat(args.start)
    end = datetime.date.fromisoformat(args.end)

    ends = Inserts("word_end", ["word_id", "step", "outcome", "at_ms"])
    orders = Inserts("wrong_order", ["word_id", "step", "at_ms"])
    places = Inserts("wrong_place", ["word_id", "step", "syllable", "place", "at_ms"])
    hints = Inserts("hint_used", ["word_id", "step", "hint", "at_ms"])
    met = Inserts("word_met", ["id", "child_id", "folder", "word", "picture", "met_ms", "utc_offset_s"],
                  then=(ends, orders, places, hints))
    children = Inserts("child", ["id", "name", "name_key", "colour", "added_ms"])
    print("BEGIN")
    ids = []
    epoch = datetime.datetime.combine(start, datetime.time(8), datetime.timezone.utc)
    for number in range(args.children):
        name = NAMES[number % len(NAMES)] + ("" if number < len(NAMES) else f" {number // len(NAMES) + 1}")
        ids.append(str(uuid.UUID(int=rng.getrandbits(128))))
        key = unicodedata.normalize("NFC", name).casefold()
        children.add(quoted(ids[-1]), quoted(name), quoted(key), quoted(COLOURS[number % len(COLOURS)]),
                     str(int(epoch.timestamp() * 1000)))
    children.flush()
    for number, child in enumerate(ids):
        days = list(school_days(start, end, rng))
        count = args.total // args.children + (args.total % args.children if number == 0 else 0)
        on_day = collections.Counter(rng.randrange(len(days)) for _ in range(count))
        skill = rng.uniform(0.3, 0.9)
        for index, day in enumerate(days):
            today = on_day[index]
            progress = index / max(1, len(days) - 1)
            at = datetime.datetime.combine(day, datetime.time(16, rng.randrange(60)), datetime.timezone.utc)
            ms = int(at.timestamp() * 1000) - WARSAW_WINTER_S * 1000
            for _ in range(today):
                word, syllables = rng.choice(words)
                word_id = str(uuid.UUID(int=rng.getrandbits(128)))
                # The picture's name is the word in syllables, as the game writes it.
                met.add(quoted(word_id), quoted(child), quoted(args.folder),
                        quoted(word), quoted("-".join(syllables) + ".jpg"), str(ms), str(WARSAW_WINTER_S))
                step = 0
                trouble = (1 - skill) * (1 - 0.6 * progress) * len(syllables) / 2
                for _ in range(int(rng.expovariate(1 / max(trouble, 0.01))) if rng.random() < trouble else 0):
                    step += 1
                    ms += rng.randrange(1000, 6000)
                    orders.add(quoted(word_id), str(step), str(ms))
                if len(syllables) > 1 and rng.random() < trouble * 0.8:
                    step += 1
                    ms += rng.randrange(1000, 4000)
                    places.add(quoted(word_id), str(step), quoted(rng.choice(syllables)),
                               str(rng.randrange(1, len(syllables) + 1)), str(ms))
                if rng.random() < trouble * 0.5:
                    step += 1
                    ms += rng.randrange(1000, 4000)
                    hints.add(quoted(word_id), str(step), quoted(rng.choice(HINTS)), str(ms))
                outcome = rng.choices(["solved", "skipped", "unfinished"], [90, 8, 2])[0]
                ms += rng.randrange(2000, 20000)
                if outcome != "unfinished" or rng.random() < 0.5:
                    step += 1
                    ends.add(quoted(word_id), str(step), quoted(outcome), str(ms))
                ms += rng.randrange(500, 3000)
    met.flush()
    print("COMMIT")


if __name__ == "__main__":
    main()
