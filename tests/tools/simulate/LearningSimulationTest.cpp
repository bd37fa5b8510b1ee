// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "simulate/LearningSimulation.h"

#include <gtest/gtest.h>

using namespace brelonka;

namespace {

const ChildModel &typical()
{
    return kChildModels[0];
}

} // namespace

TEST(SimulatedChild, TheChanceOfAKindGrowsWithPracticeAndFadesOvernight)
{
    SimulatedChild child(typical());
    // Vowels (kind 1) before any practice: the floor; stage 4 is lower.
    EXPECT_NEAR(child.chance({1}), 0.60, 1e-9);
    EXPECT_NEAR(child.chance({4}), 0.42, 1e-9);
    // Eight right words of one vowel each: 0.60 + 0.38 (1 - 1/e).
    for (int n = 0; n < 8; ++n)
        child.practised({1}, true);
    EXPECT_NEAR(child.chance({1}), 0.8402, 1e-4);
    // A word is right when each syllable is.
    EXPECT_NEAR(child.chance({1, 1}), 0.8402 * 0.8402, 1e-4);
    EXPECT_NEAR(child.chance({1, 4}), 0.8402 * 0.42, 1e-4);
    // A night takes practice 8 to 8 e^(-1/14).
    child.sleep();
    EXPECT_NEAR(child.chance({1}), 0.8302, 1e-4);
    // A word with trouble practises half as much: 16 of them are 8 right ones.
    SimulatedChild helped(typical());
    for (int n = 0; n < 16; ++n)
        helped.practised({1}, false);
    EXPECT_NEAR(helped.chance({1}), 0.8402, 1e-4);
}

TEST(TwiceRight, EveryWordMustHaveBeenRightTwiceInARowOnce)
{
    TwiceRight twice(2);
    struct Step {
        const char *word;
        bool right;
        bool all;
    };
    for (const Step step : {Step{"kot", true, false}, Step{"dom", true, false}, Step{"kot", true, false},
                            // Got there once, a word stays there, and counts once.
                            Step{"kot", false, false}, Step{"kot", true, false}, Step{"kot", true, false},
                            Step{"dom", false, false}, Step{"dom", true, false}, Step{"dom", true, true},
                            Step{"kot", false, true}})
        EXPECT_EQ(twice.answered(QString::fromUtf8(step.word), step.right), step.all) << step.word;
}

TEST(SimulateChild, AChildWhoReadsEverythingGetsThereAndOneWhoReadsNothingNever)
{
    const QStringList pictures{QStringLiteral("ko-za.jpg"), QStringLiteral("lo-dy.jpg"), QStringLiteral("ry-ba.jpg")};
    constexpr ChildModel kEverything{"everything", 1.0, 0.0, 1.0, 1, 0, 1, 10, 5};
    constexpr ChildModel kNothing{"nothing", 0.0, 0.0, 0.0, 1, 0, 1, 10, 5};
    for (const DeckKind deck : {DeckKind::Specified, DeckKind::Adaptive}) {
        const ChildRun reader = simulateChild(pictures, kEverything, deck, 1, 500, 12);
        EXPECT_GE(reader.roundsToTwiceRight, 6); // each word met twice at least
        EXPECT_LT(reader.roundsToTwiceRight, 500);
        EXPECT_EQ(reader.wordsThere, 3);
        EXPECT_EQ(reader.firstTries, QList<bool>(12, true));

        const ChildRun stuck = simulateChild(pictures, kNothing, deck, 1, 500, 12);
        EXPECT_EQ(stuck.roundsToTwiceRight, 500);
        EXPECT_EQ(stuck.wordsThere, 0);
        EXPECT_EQ(stuck.firstTries, QList<bool>(12, false));
    }
}
