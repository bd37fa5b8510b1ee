// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

namespace brelonka {

struct WordEntry {
    QString word;    // syllables joined by "-"
    QString drawing; // the picture's SVG file; empty: the word is drawn instead
    int line = 0;
    QString listed; // the word as the list writes it
};

struct WordListResult {
    QList<WordEntry> words;
    QString error; // "file:line: what is wrong", or empty
};

// Reads a word list: one word a line with its syllables joined by "-" (or
// whole, to be split by the school's rules), a tab, and the name of its
// drawing, an SVG file in the folder "noto" beside the list; "#" starts a
// comment line. Every word must make a picture name the game accepts.
WordListResult readWordList(const QString &path);

} // namespace brelonka
