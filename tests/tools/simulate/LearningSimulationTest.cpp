// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The simulated children and the baselines, against figures worked out by
// hand from the formulas of docs/LEARNING.md.
#include "simulate/LearningSimulation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace brelonka;

namespace {

// The rates the figures below are worked out for.
ChildRates rates()
{
    ChildRates r;
    r.floor1 = 0.6;
    r.floorStep = 0.06;
    r.ceiling = 0.98;
    r.learn1 = 8;
    r.harder = 0.5;
    r.withTrouble = 0.5;
    r.forgetDays = 14;
    r.transfer = 0.2;
    r.threshold = 0;
    return r;
}

} // namespace

TEST(SimulatedChild, AKindsChanceGrowsWithPracticeFadesOvernightAndAfterABreak)
{
    const WordSet set = wordSetOf({QStringLiteral("a"), QStringLiteral("kot"), QStringLiteral("a-kot")});
    SimulatedChild child(ChildKind::PerKind, rates(), set);
    // Vowels before any practice: the floor; kot (stage 4) 0.60 - 3 * 0.06.
    EXPECT_NEAR(child.chance(0, 0), 0.60, 1e-9);
    EXPECT_NEAR(child.chance(1, 0), 0.42, 1e-9);
    EXPECT_NEAR(child.chance(2, 0), 0.60 * 0.42, 1e-9);
    // Eight right words of a vowel: 0.60 + 0.38 (1 - 1/e); a night fades
    // practice by e^(-1/14), a break of 14 days by 1/e.
    for (int n = 0; n < 8; ++n)
        child.learn(0, true, 0);
    EXPECT_NEAR(child.chance(0, 0), 0.840206, 1e-6);
    EXPECT_NEAR(child.chance(0, 0, 14), 0.716964, 1e-6);
    child.sleep();
    EXPECT_NEAR(child.chance(0, 1), 0.830229, 1e-6);
    // A word with trouble practises half as much.
    SimulatedChild helped(ChildKind::PerKind, rates(), set);
    for (int n = 0; n < 16; ++n)
        helped.learn(0, false, 0);
    EXPECT_NEAR(helped.chance(0, 0), 0.840206, 1e-6);
}

TEST(SimulatedChild, ASyllablesOwnPracticeCountsWholeAndItsKindsByTheTransfer)
{
    const WordSet set = wordSetOf({QStringLiteral("ma"), QStringLiteral("ta")});
    SimulatedChild child(ChildKind::PerSyllable, rates(), set);
    for (int n = 0; n < 4; ++n)
        child.learn(0, true, 0);
    // Stage 2: floor 0.54, learn 12; ma 4 + 0.2 * 4, ta 0.2 * 4.
    EXPECT_NEAR(child.chance(0, 0), 0.685059, 1e-6);
    EXPECT_NEAR(child.chance(1, 0), 0.568377, 1e-6);
}

TEST(SimulatedChild, AWordRememberedFadesAndSpacedExposuresLastLonger)
{
    const WordSet set = wordSetOf({QStringLiteral("a"), QStringLiteral("e")});
    SimulatedChild child(ChildKind::PerWord, rates(), set);
    EXPECT_NEAR(child.chance(0, 0), 0.60, 1e-9);
    child.learn(0, true, 0);
    // A day later: activation ln(1^-0.177) = 0, recall 1/2; reading with
    // learn1 doubled: 0.60 + 0.38 (1 - e^(-1/16)).
    EXPECT_NEAR(child.chance(0, 1), 1 - 0.5 * (1 - 0.623023), 1e-6);
    // Two exposures a minute apart, or a day apart, seen on day 15.
    SimulatedChild massed(ChildKind::PerWord, rates(), set);
    massed.learn(0, true, 0);
    massed.learn(0, true, 1.0 / (24 * 60));
    SimulatedChild spaced(ChildKind::PerWord, rates(), set);
    spaced.learn(0, true, 0);
    spaced.learn(0, true, 1);
    const double read = 0.60 + 0.38 * (1 - std::exp(-2.0 / 16));
    EXPECT_NEAR(massed.chance(0, 15), 1 - (1 - 0.187302) * (1 - read), 1e-6);
    EXPECT_NEAR(spaced.chance(0, 15), 1 - (1 - 0.472380) * (1 - read), 1e-6);
}

TEST(SimulatedDecks, TheCycleDealsEveryWordOnceARoundAndRetiringPassesOverWordsRightTwice)
{
    const QStringList words{QStringLiteral("a"), QStringLiteral("e"), QStringLiteral("o"), QStringLiteral("u")};
    const WordSet set = wordSetOf(words);
    const std::unique_ptr<SimDeck> cycle = makeDeck(QStringLiteral("cycle"), set, 7, {}, {});
    for (int round = 0; round < 3; ++round) {
        std::set<int> seen;
        for (int n = 0; n < 4; ++n)
            seen.insert(cycle->next(0, 0));
        EXPECT_EQ(seen.size(), 4U);
    }
    const std::unique_ptr<SimDeck> retire = makeDeck(QStringLiteral("retire"), set, 7, {}, {});
    Outcome right;
    right.firstTry = true;
    // Every word right twice: the whole cycle deals again; "a" wrong: it alone.
    for (int n = 0; n < 8; ++n) {
        const int word = retire->next(0, 0);
        retire->answered(word, right, 0);
    }
    for (int n = 0; n < 4; ++n)
        retire->next(0, 0);
    retire->answered(0, Outcome{}, 0);
    for (int n = 0; n < 6; ++n)
        EXPECT_EQ(retire->next(0, 0), 0);
}

TEST(SimulatedDecks, LeitnersSecondBoxWaitsForEvenDaysAndNewWordsComeWhenNoBoxIsDue)
{
    const WordSet set = wordSetOf({QStringLiteral("a"), QStringLiteral("e")});
    const std::unique_ptr<SimDeck> leitner = makeDeck(QStringLiteral("Leitner"), set, 3, {}, {});
    Outcome right;
    right.firstTry = true;
    // Day 0: both new, each right: box 2. Day 1 has no box 2: the fallback
    // deals them by the one dealt longest ago. Day 2: both due again.
    const int first = leitner->next(0, 0);
    leitner->answered(first, right, 0);
    const int second = leitner->next(0, 0);
    leitner->answered(second, right, 0);
    EXPECT_NE(first, second);
    EXPECT_EQ(leitner->next(0, 1), first);
    leitner->answered(first, Outcome{}, 0); // back to box 1, due every day
    EXPECT_EQ(leitner->next(0, 2), first);
    EXPECT_EQ(leitner->next(0, 2), second);
}

TEST(SimulatedRun, TheChildIsThereAtTheEndOfADayAndEveryWordIsDealt)
{
    const WordSet set = wordSetOf({QStringLiteral("a"), QStringLiteral("e")});
    const std::unique_ptr<SimDeck> cycle = makeDeck(QStringLiteral("cycle"), set, 1, {}, {});
    const ChildRun run = runChild(ChildKind::PerKind, Rates::Amended, 1, set, *cycle);
    ASSERT_TRUE(run.there);
    EXPECT_EQ(run.rounds % drawRates(1, Rates::Amended).wordsPerDay, 0);
    EXPECT_EQ(run.allDealtBy, 2);
    EXPECT_EQ(run.blocks.size(), kBlocks);
}
