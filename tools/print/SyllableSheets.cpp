// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "print/SyllableSheets.h"

#include "catalogue/PictureName.h"
#include "catalogue/SyllableStage.h"
#include "seams/RandomSource.h"

#include <algorithm>

namespace brelonka {

namespace {

// The rows a syllable table may have, in the order of the Polish alphabet,
// each with the vowels Polish spelling writes after it: no i after cz, sz,
// rz, ż, ł or j, whose i would be y (dż has both: dżinsy, dżdżysty); no y
// after k, g, l or j; no i after
// c, s, z, n, dz, whose "ci", "si", ... are the soft rows' own; a soft row's
// i is the row itself, and it takes no y.
struct TableRow {
    const char16_t *consonant;
    const char16_t *vowels;
};
constexpr std::array kTableRows{
    TableRow{u"b", u"aeiouóy"},  TableRow{u"c", u"aeouóy"},  TableRow{u"ch", u"aeiouóy"}, TableRow{u"ci", u"aeiouó"},
    TableRow{u"cz", u"aeouóy"},  TableRow{u"d", u"aeiouóy"}, TableRow{u"dz", u"aeouóy"}, TableRow{u"dzi", u"aeiouó"},
    TableRow{u"dż", u"aeiouóy"},  TableRow{u"f", u"aeiouóy"}, TableRow{u"g", u"aeiouó"},  TableRow{u"h", u"aeiouóy"},
    TableRow{u"j", u"aeouó"},    TableRow{u"k", u"aeiouó"},  TableRow{u"l", u"aeiouó"},  TableRow{u"ł", u"aeouóy"},
    TableRow{u"m", u"aeiouóy"},  TableRow{u"n", u"aeouóy"},  TableRow{u"ni", u"aeiouó"}, TableRow{u"p", u"aeiouóy"},
    TableRow{u"r", u"aeiouóy"},  TableRow{u"rz", u"aeouóy"}, TableRow{u"s", u"aeouóy"},  TableRow{u"si", u"aeiouó"},
    TableRow{u"sz", u"aeouóy"},  TableRow{u"t", u"aeiouóy"}, TableRow{u"w", u"aeiouóy"}, TableRow{u"z", u"aeouóy"},
    TableRow{u"zi", u"aeiouó"},  TableRow{u"ż", u"aeouóy"},
};

const TableRow *tableRow(const QString &consonant)
{
    const auto found = std::find_if(kTableRows.begin(), kTableRows.end(),
                                    [&consonant](const TableRow &row) { return consonant == QStringView(row.consonant); });
    return found == kTableRows.end() ? nullptr : &*found;
}

bool softRow(const QString &row)
{
    return row.size() >= 2 && row.endsWith(QLatin1Char('i'));
}

bool isTableVowel(QChar letter)
{
    return std::find(kTableVowels.begin(), kTableVowels.end(), letter.unicode()) != kTableVowels.end();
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
    const TableRow *found = tableRow(row);
    if (!found || !QStringView(found->vowels).contains(QChar(vowel)))
        return {};
    // The soft consonant's i is the vowel itself before i.
    if (softRow(row) && vowel == u'i')
        return row;
    return row + QChar(vowel);
}

SyllableTable syllableTable(const QList<SheetWord> &words, int stage)
{
    SyllableTable table;
    QSet<QString> rows;
    for (const SheetWord &word : words) {
        for (const QString &written : word.syllables) {
            const QString syllable = written.toLower();
            const QChar last = syllable.isEmpty() ? QChar() : syllable.back();
            // The cell that writes it, if any: "si" is the soft si's own i.
            QString row;
            if (isTableVowel(last)) {
                for (const QString &candidate : {syllable.chopped(1), syllable}) {
                    if (!candidate.isEmpty() && tableSyllable(candidate, last.unicode()) == syllable)
                        row = candidate;
                }
            }
            if (!row.isEmpty() && syllableStage(syllable) <= stage) {
                rows.insert(row);
                table.marked.insert(syllable);
            } else if (!(isTableVowel(last) && syllable.size() == 1) && !table.others.contains(syllable)) {
                // A vowel alone needs no row; everything else is listed apart.
                table.others.append(syllable);
            }
        }
    }
    const bool withÓ = std::any_of(table.marked.begin(), table.marked.end(),
                                   [](const QString &syllable) { return syllable.endsWith(u'ó'); });
    for (const char16_t vowel : kTableVowels) {
        if (vowel != u'ó' || withÓ)
            table.vowels.append(vowel);
    }
    for (const TableRow &row : kTableRows) {
        const QString consonant = QString::fromUtf16(row.consonant);
        if (!rows.contains(consonant))
            continue;
        QStringList cells;
        for (const char16_t vowel : std::as_const(table.vowels)) {
            QString cell = tableSyllable(consonant, vowel);
            // Nothing of a later stage; of ó, the words' own alone.
            if (!cell.isEmpty() && (syllableStage(cell) > stage || (vowel == u'ó' && !table.marked.contains(cell))))
                cell.clear();
            cells.append(cell);
        }
        table.rows.append(consonant);
        table.cells.append(cells);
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
