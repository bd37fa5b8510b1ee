// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "print/SyllableSheets.h"

#include "fakes/SeededRandom.h"

#include <gtest/gtest.h>

using namespace brelonka;
using namespace brelonka::testing;

namespace {

QList<SheetWord> wordsOf(std::initializer_list<const char *> pictures)
{
    QStringList names;
    for (const char *picture : pictures)
        names.append(QString::fromUtf8(picture));
    return sheetWordsOf(names);
}

} // namespace

TEST(SyllableSheets, CardsHoldEachSyllableOnceInTheOrderMet)
{
    const QList<SheetWord> words = wordsOf({"ma-ma.jpg", "ma-pa.jpg", "ró-ża.jpg", "śli-mak.jpg"});
    EXPECT_EQ(words[3].word, QStringLiteral("ślimak"));
    EXPECT_EQ(cardSyllables(words, false), (QStringList{"ma", "pa", "ró", "ża", "śli", "mak"}));
    EXPECT_EQ(cardSyllables(words, true), (QStringList{"MA", "PA", "RÓ", "ŻA", "ŚLI", "MAK"}));
}

TEST(SyllableSheets, TheTableMarksTheOpenSyllablesInTheirRowsAndListsTheRest)
{
    const SyllableTable table = syllableTable(
        wordsOf({"ba-na-ny.jpg", "si-a-no.jpg", "sia-tka.jpg", "nie-bo.jpg", "cho-in-ka.jpg", "kro-wa.jpg", "kot.jpg",
                 "rą-czka.jpg", "gó-ra.jpg", "dzie-ci.jpg", "ry-ba.jpg"}));
    // "si" and "ci" are the soft rows' own i; "dzie" is the soft dzi with e;
    // "gó" stands in the column of ó, which a word of the folder has.
    EXPECT_EQ(table.vowels, (QList<char16_t>{u'a', u'e', u'i', u'o', u'u', u'ó', u'y'}));
    EXPECT_EQ(table.rows, (QStringList{"b", "ch", "ci", "dzi", "g", "k", "n", "ni", "r", "si", "w"}));
    EXPECT_EQ(table.marked, (QSet<QString>{"ba", "na", "ny", "si", "no", "sia", "nie", "bo", "cho", "ka", "wa", "ra",
                                           "dzie", "ci", "ry", "gó"}));
    EXPECT_EQ(table.others, (QStringList{"tka", "in", "kro", "kot", "rą", "czka"}));
    const auto cellsOf = [&table](const char *row) { return table.cells.value(table.rows.indexOf(QString::fromUtf8(row))); };
    // No "gy", no "ni" in the hard n (it is the soft ni's), no "ciy"; of
    // ó, the words' own syllables alone.
    EXPECT_EQ(cellsOf("g"), (QStringList{"ga", "ge", "gi", "go", "gu", "gó", ""}));
    EXPECT_EQ(cellsOf("n"), (QStringList{"na", "ne", "", "no", "nu", "", "ny"}));
    EXPECT_EQ(cellsOf("ci"), (QStringList{"cia", "cie", "ci", "cio", "ciu", "", ""}));
}

// The table follows Polish spelling, and the stage asked for: at stage 3
// (open syllables), no soft "ci", "si", "zi" or "ni" in the rows of c, s, z
// and n, nor a column of ó no word has.
TEST(SyllableSheets, TheTableHoldsOnlySyllablesPolishWritesAndOfTheStageAskedFor)
{
    const SyllableTable table =
        syllableTable(wordsOf({"co-sa.jpg", "ze-bu.jpg", "ko-ny.jpg", "ce-na.jpg", "ga-ma.jpg", "ły-ko.jpg"}), 3);
    EXPECT_EQ(table.vowels, (QList<char16_t>{u'a', u'e', u'i', u'o', u'u', u'y'}));
    EXPECT_EQ(table.rows, (QStringList{"b", "c", "g", "k", "ł", "m", "n", "s", "z"}));
    const auto cellsOf = [&table](const char *row) { return table.cells.value(table.rows.indexOf(QString::fromUtf8(row))); };
    EXPECT_EQ(cellsOf("c"), (QStringList{"ca", "ce", "", "co", "cu", "cy"}));
    EXPECT_EQ(cellsOf("s"), (QStringList{"sa", "se", "", "so", "su", "sy"}));
    EXPECT_EQ(cellsOf("z"), (QStringList{"za", "ze", "", "zo", "zu", "zy"}));
    EXPECT_EQ(cellsOf("n"), (QStringList{"na", "ne", "", "no", "nu", "ny"}));
    EXPECT_EQ(cellsOf("k"), (QStringList{"ka", "ke", "ki", "ko", "ku", ""}));
    EXPECT_EQ(cellsOf("ł"), (QStringList{"ła", "łe", "", "ło", "łu", "ły"}));
}

TEST(SyllableSheets, ASoftRowWritesItsIOnceAndHasNoY)
{
    struct Case {
        const char *row;
        char16_t vowel;
        const char *syllable;
    };
    for (const Case c : {Case{"b", u'a', "ba"}, Case{"ch", u'y', "chy"}, Case{"ch", u'i', "chi"}, Case{"si", u'a', "sia"},
                         Case{"si", u'i', "si"}, Case{"dzi", u'o', "dzio"}, Case{"ni", u'y', ""}, Case{"cz", u'i', ""},
                         Case{"sz", u'i', ""}, Case{"ż", u'i', ""}, Case{"rz", u'y', "rzy"}, Case{"k", u'y', ""},
                         Case{"g", u'y', ""}, Case{"c", u'i', ""}, Case{"j", u'i', ""}, Case{"r", u'ó', "ró"},
                         Case{"si", u'ó', "sió"}, Case{"dż", u'i', "dżi"}, Case{"dż", u'y', "dży"}})
        EXPECT_EQ(tableSyllable(QString::fromUtf8(c.row), c.vowel), QString::fromUtf8(c.syllable)) << c.row;
}

TEST(SyllableSheets, TheSyllablesToCutAreNeverInTheReadingOrderWhenTheyCanBeOtherwise)
{
    SeededRandom random(3);
    const QStringList word{QStringLiteral("ko"), QStringLiteral("ło"), QStringLiteral("wro"), QStringLiteral("ty")};
    for (int n = 0; n < 200; ++n) {
        const QStringList cut = shuffledSyllables(word, random);
        EXPECT_NE(cut, word);
        EXPECT_EQ(QSet<QString>(cut.begin(), cut.end()), QSet<QString>(word.begin(), word.end()));
    }
    const QStringList two{QStringLiteral("lo"), QStringLiteral("dy")};
    EXPECT_EQ(shuffledSyllables(two, random), (QStringList{"dy", "lo"}));
    // Equal syllables read alike in any order; one syllable has no other.
    EXPECT_EQ(shuffledSyllables({QStringLiteral("ma"), QStringLiteral("ma")}, random), (QStringList{"ma", "ma"}));
    EXPECT_EQ(shuffledSyllables({QStringLiteral("kot")}, random), QStringList{"kot"});
}
