// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/SyllableStage.h"

#include "fakes/QtPrinters.h"

#include <gtest/gtest.h>

using namespace brelonka;

namespace {

struct Staged {
    const char *text;
    int stage;
};

} // namespace

TEST(SyllableStage, EachSyllableHasTheStageOfTheLatestThingInItAChildMustKnow)
{
    const Staged syllables[]{
        // Vowels alone.
        {"a", 1}, {"o", 1}, {"y", 1}, {"au", 1},
        // Open, with a consonant a child says first.
        {"ma", 2}, {"ta", 2}, {"po", 2}, {"bu", 2}, {"la", 2}, {"fe", 2}, {"wo", 2}, {"dy", 2}, {"mi", 2},
        // Open, with another consonant.
        {"ko", 3}, {"ny", 3}, {"ra", 3}, {"ga", 3}, {"ha", 3}, {"ja", 3}, {"ło", 3}, {"so", 3}, {"ce", 3},
        // Closed.
        {"kot", 4}, {"dom", 4}, {"as", 4}, {"ser", 4},
        // Soft consonants and digraphs, wherever they stand.
        {"si", 5}, {"zi", 5}, {"ci", 5}, {"ni", 5}, {"dzi", 5}, {"sia", 5}, {"pies", 5}, {"sza", 5}, {"czy", 5},
        {"rzo", 5}, {"chu", 5}, {"dzo", 5}, {"ża", 5}, {"koń", 5}, {"mysz", 5}, {"miś", 5},
        // Nasal vowels.
        {"ką", 6}, {"rę", 6}, {"się", 6}, {"wąż", 6},
        // Clusters, a digraph counted as one consonant.
        {"kra", 7}, {"sto", 7}, {"ćma", 7}, {"dzwo", 7}, {"jabł", 7}, {"kwiat", 7}, {"trzy", 7},
        // No vowel to read it by.
        {"w", 7},
    };
    for (const Staged &s : syllables)
        EXPECT_EQ(syllableStage(QString::fromUtf8(s.text)), s.stage) << s.text;
    EXPECT_EQ(syllableStage(QStringLiteral("SZA")), 5);
}

TEST(SyllableStage, WordsComeInTheMethodsOrderByTheirLatestSyllable)
{
    // Open syllables of early consonants, then of the others, closed
    // syllables, soft consonants and digraphs, nasal vowels, clusters.
    const Staged words[]{
        {"ula", 2},   {"mama", 2},  {"tata", 2},  {"woda", 2}, {"oko", 3},  {"koza", 3},  {"sowa", 3},
        {"kot", 4},   {"dom", 4},   {"balon", 4}, {"szafa", 5}, {"pies", 5}, {"ciocia", 5}, {"kura", 3},
        {"ręka", 6},  {"mąka", 6},  {"krowa", 7}, {"trawa", 7}, {"jabłko", 7}, {"Ma-ma", 2},
    };
    for (const Staged &w : words)
        EXPECT_EQ(wordStage(QString::fromUtf8(w.text)), w.stage) << w.text;
}

TEST(SyllableStage, TheStagesAreNumberedFromOneInTheMethodsOrder)
{
    for (std::size_t i = 0; i < kSyllableStages.size(); ++i)
        EXPECT_EQ(kSyllableStages[i].number, static_cast<int>(i) + 1);
    EXPECT_EQ(stageNumbered(4).number, 4);
    EXPECT_EQ(stageNumbered(99).number, kLastStage);
}
