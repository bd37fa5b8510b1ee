// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include "catalogue/SyllableStage.h"

#include <array>

namespace brelonka {

class RandomSource;

// What the paper sheets are made of: a folder's chosen words, their
// syllables as the game splits them.
struct SheetWord {
    QString picture; // the picture's file name
    QString word;    // the spoken word
    QStringList syllables;
};

// Each picture's word, in the order given.
QList<SheetWord> sheetWordsOf(const QStringList &pictures);

// The syllables for cards: each once, in the order the words first hold
// them, in capitals when asked for.
QStringList cardSyllables(const QList<SheetWord> &words, bool capitals);

// The syllable table's columns: the vowels as Polish writes them; ó, which
// is read as u, after it.
inline constexpr std::array<char16_t, 7> kTableVowels{u'a', u'e', u'i', u'o', u'u', u'ó', u'y'};

// A consonant or digraph with each vowel Polish spelling writes after it (no
// "czi", no "ky": czy, ki), of the stage asked for or before: the rows the
// words need, the open syllables of the words marked in them, and every
// other syllable (closed, with a cluster, with ą or ę) listed apart. The ó
// column holds only the words' own syllables: ó is a matter of spelling, and
// a full column would teach syllables no word of the folder has.
struct SyllableTable {
    QList<char16_t> vowels; // the columns: ó only when a word has it
    QStringList rows;       // "b", "ch", "si", ...: the order of the Polish alphabet
    QList<QStringList> cells; // a row's syllable in each column; empty where there is none
    QSet<QString> marked;   // "ba", "sia", ...
    QStringList others;     // in the order the words first hold them
};
SyllableTable syllableTable(const QList<SheetWord> &words, int stage = kLastStage);

// A row's syllable of that vowel, as a reader writes it: "b" and "a" is
// "ba", "si" and "a" is "sia", "si" and "i" is "si"; empty where Polish
// spelling has none ("si" and "y", "cz" and "i", "k" and "y", "c" and "i",
// which is the soft "ci").
QString tableSyllable(const QString &row, char16_t vowel);

// The syllables in an order to cut out and glue back: never the reading
// order, when the word's syllables have another.
QStringList shuffledSyllables(const QStringList &syllables, RandomSource &random);

} // namespace brelonka
