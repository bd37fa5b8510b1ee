// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "print/SyllableSheets.h"

#include "catalogue/PictureName.h"
#include "seams/RandomSource.h"

#include <algorithm>

namespace brelonka {

namespace {

// The rows a syllable table may have, in the order of the Polish alphabet:
// the consonants, the digraphs, and the soft consonants before a vowel.
const QStringList kRows{
    QStringLiteral("b"),  QStringLiteral("c"),  QStringLiteral("ch"), QStringLiteral("ci"), QStringLiteral("cz"),
    QStringLiteral("d"),  QStringLiteral("dz"), QStringLiteral("dzi"), QStringLiteral("dż"), QStringLiteral("f"),
    QStringLiteral("g"),  QStringLiteral("h"),  QStringLiteral("j"),  QStringLiteral("k"),  QStringLiteral("l"),
    QStringLiteral("ł"),  QStringLiteral("m"),  QStringLiteral("n"),  QStringLiteral("ni"), QStringLiteral("p"),
    QStringLiteral("r"),  QStringLiteral("rz"), QStringLiteral("s"),  QStringLiteral("si"), QStringLiteral("sz"),
    QStringLiteral("t"),  QStringLiteral("w"),  QStringLiteral("z"),  QStringLiteral("zi"), QStringLiteral("ż"),
};

bool softRow(const QString &row)
{
    return row.size() >= 2 && row.endsWith(QLatin1Char('i'));
}

} // namespace

QList<SheetWord> sheetWordsOf(const QStringList &pictures)
{
    QList<SheetWord> words;
    for (const QString &picture : pictures) {
        const QString name = PictureNameOf(picture);
        words.append({picture, spokenNameOf(name), syllablesOf(name)});
    }
    return words;
}

QStringList cardSyllables(const QList<SheetWord> &words, bool capitals)
{
    QStringList cards;
    for (const SheetWord &word : words) {
        for (const QString &syllable : word.syllables) {
            const QString written = capitals ? syllable.toUpper() : syllable.toLower();
            if (!cards.contains(written))
                cards.append(written);
        }
    }
    return cards;
}

QString tableSyllable(const QString &row, char16_t vowel)
{
    if (!softRow(row))
        return row + QChar(vowel);
    // The soft consonant's i is the vowel itself before i, and y never follows it.
    if (vowel == u'i')
        return row;
    if (vowel == u'y')
        return {};
    return row + QChar(vowel);
}

SyllableTable syllableTable(const QList<SheetWord> &words)
{
    SyllableTable table;
    QSet<QString> rows;
    for (const SheetWord &word : words) {
        for (const QString &written : word.syllables) {
            const QString syllable = written.toLower();
            const QChar last = syllable.isEmpty() ? QChar() : syllable.back();
            const bool open = std::find(kTableVowels.begin(), kTableVowels.end(), last.unicode()) != kTableVowels.end();
            // "si" is s with i; "sia" is the soft si with a.
            const QString row = open ? syllable.chopped(1) : QString();
            if (open && kRows.contains(row) && tableSyllable(row, last.unicode()) == syllable) {
                rows.insert(row);
                table.marked.insert(syllable);
            } else if (!(open && row.isEmpty()) && !table.others.contains(syllable)) {
                // A vowel alone needs no row; everything else is listed apart.
                table.others.append(syllable);
            }
        }
    }
    for (const QString &row : kRows) {
        if (rows.contains(row))
            table.rows.append(row);
    }
    return table;
}

QStringList shuffledSyllables(const QStringList &syllables, RandomSource &random)
{
    QStringList shuffled = syllables;
    // Some order differs from the reading one unless every syllable is the same.
    const bool another = std::any_of(syllables.begin(), syllables.end(),
                                     [&syllables](const QString &s) { return s != syllables.constFirst(); });
    do {
        for (qsizetype i = shuffled.size() - 1; i > 0; --i)
            shuffled.swapItemsAt(i, random.random(static_cast<int>(i + 1)));
    } while (another && shuffled == syllables);
    return shuffled;
}

} // namespace brelonka
