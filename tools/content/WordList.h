#pragma once

#include <QList>
#include <QString>

namespace brelonka {

struct WordEntry {
    QString word;  // syllables joined by "-"
    QString emoji; // the picture's characters; empty: the word is drawn instead
    int line = 0;
};

struct WordListResult {
    QList<WordEntry> words;
    QString error; // "file:line: what is wrong", or empty
};

// Reads a word list: one word a line with its syllables joined by "-", a tab,
// and the emoji's code points in hexadecimal; "#" starts a comment line.
// Every word must make a picture name the game accepts.
WordListResult readWordList(const QString &path);

} // namespace brelonka
