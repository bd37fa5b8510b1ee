// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The learner model's update, against figures worked out by hand from the
// equations of docs/LEARNING.md.
#include "game/LearnerModel.h"

#include <gtest/gtest.h>

using namespace brelonka;

namespace {

constexpr qint64 kStartMs = 1'800'000'000'000;
constexpr qint64 kDayMs = 24LL * 60 * 60 * 1000;

PastWord word(const QString &picture, Answer answer, qint64 atMs = kStartMs, QStringList misplaced = {},
              bool skipped = false)
{
    QString spoken = picture;
    return {spoken.remove(QLatin1Char('-')), atMs, answer, picture.split(QLatin1Char('-')), std::move(misplaced),
            skipped};
}

} // namespace

TEST(LearnerModel, ASyllableNotMetHasItsKindsChanceAndEachLaterStageLess)
{
    const LearnerModel model;
    // σ(1.5), σ(1.5 - 0.3), σ(1.5 - 0.9)
    EXPECT_NEAR(model.syllableChance(QStringLiteral("a")), 0.817574, 1e-6);
    EXPECT_NEAR(model.syllableChance(QStringLiteral("ma")), 0.768525, 1e-6);
    EXPECT_NEAR(model.syllableChance(QStringLiteral("kot")), 0.645656, 1e-6);
    EXPECT_FALSE(model.syllableMet(QStringLiteral("ma")));
}

TEST(LearnerModel, ARightWordRaisesItsSyllableMostItsKindLessAndEveryKindALittle)
{
    LearnerModel model;
    model.learn(word(QStringLiteral("ma"), Answer::FirstTry));
    // e = 1 - σ(1.2); θ += 0.05 e, b[2] += 0.4 e, a[ma] += 0.8 e.
    EXPECT_NEAR(model.syllableChance(QStringLiteral("ma")), 0.815980, 1e-6);
    EXPECT_NEAR(model.syllableChance(QStringLiteral("MA")), 0.815980, 1e-6);
    EXPECT_NEAR(model.syllableChance(QStringLiteral("ta")), 0.786535, 1e-6);
    EXPECT_NEAR(model.syllableChance(QStringLiteral("a")), 0.819294, 1e-6);
    EXPECT_TRUE(model.syllableMet(QStringLiteral("Ma")));
    EXPECT_EQ(model.rounds(), 1);
}

TEST(LearnerModel, TroubleCountsAgainstTheSyllablesPlacedWronglyOrSharedWhenNoneWas)
{
    // No syllable named: each of the two counts half a failure, both judged
    // as the child was before the word.
    LearnerModel shared;
    shared.learn(word(QStringLiteral("ma-ta"), Answer::Trouble));
    EXPECT_NEAR(shared.syllableChance(QStringLiteral("ma")), 0.635080, 1e-6);
    EXPECT_NEAR(shared.syllableChance(QStringLiteral("ta")), 0.635080, 1e-6);
    EXPECT_NEAR(shared.syllableChance(QStringLiteral("pa")), 0.702970, 1e-6);

    // "ta" placed at a wrong place (twice, counted once): it alone fails,
    // with a whole answer; "ma" is met, and judged on nothing yet.
    LearnerModel named;
    named.learn(word(QStringLiteral("ma-ta"), Answer::Trouble, kStartMs, {QStringLiteral("ta"), QStringLiteral("TA")}));
    EXPECT_EQ(named.syllableAnswers(QStringLiteral("ta")), 1);
    EXPECT_EQ(named.syllableAnswers(QStringLiteral("ma")), 0);
    EXPECT_TRUE(named.syllableMet(QStringLiteral("ma")));
    // e = -σ(1.2): logit 1.2 + 0.05 e + 0.4 e + 0.8 e for ta, without 0.8 e for ma.
    EXPECT_NEAR(named.syllableChance(QStringLiteral("ta")), 0.559552, 1e-6);
    EXPECT_NEAR(named.syllableChance(QStringLiteral("ma")), 0.701440, 1e-6);

    // A skip is trouble too; a word left on the board says nothing.
    LearnerModel skipped;
    skipped.learn(word(QStringLiteral("ma-ta"), Answer::Trouble, kStartMs, {}, true));
    EXPECT_NEAR(skipped.syllableChance(QStringLiteral("ma")), 0.635080, 1e-6);
    LearnerModel unfinished;
    unfinished.learn(word(QStringLiteral("ma-ta"), Answer::Unfinished));
    EXPECT_EQ(unfinished.rounds(), 0);
    EXPECT_FALSE(unfinished.syllableMet(QStringLiteral("ma")));
}

TEST(LearnerModel, AWordsStabilityGrowsMostWhenItWasNearlyForgottenAndTroubleHalvesIt)
{
    struct Step {
        qint64 atMs;
        Answer answer;
        double stability; // days, after it
        bool known;
    };
    // 1 day; at 1 day the recall is 0.9: 1 + 2 (0.1 / 0.1) = 3 times; at
    // once the recall is 1: the same; trouble: half, known no more; right
    // again: relearnt, 3 times the half.
    const Step steps[]{
        {kStartMs, Answer::FirstTry, 1, true},
        {kStartMs + kDayMs, Answer::FirstTry, 3, true},
        {kStartMs + kDayMs + 1, Answer::FirstTry, 3, true},
        {kStartMs + 2 * kDayMs, Answer::Trouble, 1.5, false},
        {kStartMs + 2 * kDayMs + 60'000, Answer::FirstTry, 4.5, true},
    };
    LearnerModel model;
    for (const Step &step : steps) {
        model.learn(word(QStringLiteral("ko-za"), step.answer, step.atMs));
        const WordMemory *memory = model.memory(QStringLiteral("koza"));
        ASSERT_NE(memory, nullptr);
        EXPECT_NEAR(memory->stabilityDays, step.stability, 1e-6) << step.atMs - kStartMs;
        EXPECT_EQ(memory->known, step.known);
    }
    // Trouble never takes it below the first stability, and it never grows
    // past a year.
    LearnerModel lapsed;
    lapsed.learn(word(QStringLiteral("kot"), Answer::FirstTry));
    lapsed.learn(word(QStringLiteral("kot"), Answer::Trouble, kStartMs + kDayMs));
    EXPECT_NEAR(lapsed.memory(QStringLiteral("kot"))->stabilityDays, 1, 1e-9);
    LearnerModel reviewed;
    qint64 atMs = kStartMs;
    for (int n = 0; n < 12; ++n) {
        reviewed.learn(word(QStringLiteral("kot"), Answer::FirstTry, atMs));
        atMs += 400 * kDayMs;
    }
    EXPECT_NEAR(reviewed.memory(QStringLiteral("kot"))->stabilityDays, 365, 1e-9);
}

TEST(LearnerModel, AWordIsRightWhenRememberedOrReadSyllableBySyllable)
{
    LearnerModel model;
    const QStringList kot{QStringLiteral("kot")};
    const QList<int> stage4{4};
    // Not met: read only, σ(0.6).
    EXPECT_NEAR(model.wordChance(QStringLiteral("kot"), kot, stage4, kStartMs), 0.645656, 1e-6);
    model.learn(word(QStringLiteral("kot"), Answer::FirstTry));
    const double read = model.syllableChance(QStringLiteral("kot"));
    // Recall (1 + t / 9S)^-1: 0.9 after one day, 0.5 after nine.
    for (const auto &[days, recall] : {std::pair(1, 0.9), std::pair(9, 0.5)}) {
        const qint64 atMs = kStartMs + days * kDayMs;
        EXPECT_NEAR(model.recall(QStringLiteral("kot"), atMs), recall, 1e-9);
        EXPECT_NEAR(model.wordChance(QStringLiteral("kot"), kot, stage4, atMs), 1 - (1 - recall) * (1 - read), 1e-9);
    }
    // Trouble: not known, read only.
    model.learn(word(QStringLiteral("kot"), Answer::Trouble, kStartMs + kDayMs));
    EXPECT_EQ(model.recall(QStringLiteral("kot"), kStartMs + kDayMs), 0);
}
