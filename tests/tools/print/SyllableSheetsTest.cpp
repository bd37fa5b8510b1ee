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
    // "ci" alone is c with i; "dzie" is the soft dzi with e.
    EXPECT_EQ(table.rows, (QStringList{"b", "c", "ch", "dzi", "k", "n", "ni", "r", "s", "si", "w"}));
    EXPECT_EQ(table.marked, (QSet<QString>{"ba", "na", "ny", "si", "no", "sia", "nie", "bo", "cho", "ka", "wa", "ra",
                                           "dzie", "ci", "ry"}));
    EXPECT_EQ(table.others, (QStringList{"tka", "in", "kro", "kot", "rą", "czka", "gó"}));
}

TEST(SyllableSheets, ASoftRowWritesItsIOnceAndHasNoY)
{
    struct Case {
        const char *row;
        char16_t vowel;
        const char *syllable;
    };
    for (const Case c : {Case{"b", u'a', "ba"}, Case{"ch", u'y', "chy"}, Case{"si", u'a', "sia"}, Case{"si", u'i', "si"},
                         Case{"dzi", u'o', "dzio"}, Case{"ni", u'y', ""}})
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
