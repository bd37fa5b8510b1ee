// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/PracticeScheduler.h"

#include "fakes/SeededRandom.h"

#include <gtest/gtest.h>

#include <set>

using namespace brelonka;
using namespace brelonka::testing;

namespace {

constexpr qint64 kHourMs = 60LL * 60 * 1000;

// count words of each stage, named by stage and number: "s2w0", "s2w1", ...
QList<DeckWord> folder(std::initializer_list<std::pair<int, int>> stagesAndCounts)
{
    QList<DeckWord> words;
    for (const auto &[stage, count] : stagesAndCounts) {
        for (int n = 0; n < count; ++n)
            words.append({QStringLiteral("s%1w%2").arg(stage).arg(n), stage});
    }
    return words;
}

// A child at the scheduler: each word dealt is answered as the child answers.
struct Learner {
    explicit Learner(QList<DeckWord> deck, std::uint32_t seed = 1, PracticeRules rules = kPracticeRules)
        : words(std::move(deck))
        , random(seed)
        , scheduler(words, random, rules)
    {
    }
    QString deal()
    {
        const std::optional<int> dealt = scheduler.next(nowMs);
        return dealt ? words.at(*dealt).word : QString();
    }
    QString play(Answer answer)
    {
        const QString word = deal();
        scheduler.answered(word, answer, nowMs);
        nowMs += 20'000;
        return word;
    }
    QList<DeckWord> words;
    SeededRandom random;
    PracticeScheduler scheduler;
    qint64 nowMs = 1'800'000'000'000;
};

} // namespace

TEST(PracticeScheduler, AWordWithTroubleComesBackWithinFiveAndOneRightAtTheFirstTryDoesNot)
{
    struct Case {
        Answer answer;
        bool back;
    };
    for (const Case c : {Case{Answer::Trouble, true}, Case{Answer::FirstTry, false}}) {
        for (std::uint32_t seed = 1; seed <= 20; ++seed) {
            Learner child(folder({{2, 20}}), seed);
            const QString first = child.play(c.answer);
            QStringList after;
            for (int n = 0; n < 5; ++n)
                after.append(child.play(Answer::FirstTry));
            EXPECT_EQ(after.contains(first), c.back) << first.toStdString() << " then " << after.join(' ').toStdString();
        }
    }
}

TEST(PracticeScheduler, NewWordsComeAFewAtATime)
{
    // A child who has trouble with everything meets no more than four words.
    Learner struggling(folder({{2, 20}}));
    std::set<QString> met;
    for (int n = 0; n < 40; ++n)
        met.insert(struggling.play(Answer::Trouble));
    EXPECT_EQ(met.size(), 4U);

    // One right every time meets every word soon, never one twice in a row.
    Learner reading(folder({{2, 20}}));
    met.clear();
    QString last;
    for (int n = 0; n < 60; ++n) {
        const QString word = reading.play(Answer::FirstTry);
        EXPECT_NE(word, last);
        last = word;
        met.insert(word);
    }
    EXPECT_EQ(met.size(), 20U);

    // Four words being learnt, one with trouble not yet due back: it comes
    // early rather than a fifth.
    PracticeRules later = kPracticeRules;
    later.troubleBack = 10;
    Learner four(folder({{2, 20}}), 1, later);
    const QString trouble = four.play(Answer::Trouble);
    for (int n = 0; n < 3; ++n)
        four.play(Answer::FirstTry);
    EXPECT_EQ(four.play(Answer::FirstTry), trouble);
}

TEST(PracticeScheduler, TheStageRisesAboveEightyFivePercentAndStepsBackBelowSeventy)
{
    Learner child(folder({{2, 8}, {4, 8}, {7, 8}}));
    EXPECT_EQ(child.scheduler.stage(), 2);
    // 19 of 20 right: the next stage that has words, 4.
    for (int n = 0; n < 20; ++n) {
        EXPECT_TRUE(child.deal().startsWith(QLatin1String("s2")));
        child.scheduler.answered(QStringLiteral("s2w0"), n == 7 ? Answer::Trouble : Answer::FirstTry, child.nowMs);
    }
    EXPECT_EQ(child.scheduler.stage(), 4);

    struct Case {
        int trouble; // of the next 20 words
        int stage;
    };
    // 17 right (85 %) and 15 right (75 %) keep it; 13 right (65 %) steps back.
    for (const Case c : {Case{3, 4}, Case{5, 4}, Case{7, 2}}) {
        for (int n = 0; n < 20; ++n)
            child.scheduler.answered(QStringLiteral("s4w0"), n < c.trouble ? Answer::Trouble : Answer::FirstTry,
                                     child.nowMs);
        EXPECT_EQ(child.scheduler.stage(), c.stage) << c.trouble << " with trouble";
    }
}

TEST(PracticeScheduler, EveryWordOfTheStageRightTwiceInARowRaisesItWhateverTheSuccess)
{
    Learner learner(folder({{2, 8}, {4, 8}}));
    // Four words of another folder with trouble, then each of the stage
    // right twice: 80 % of the last 20, and nothing left to learn. The
    // first word's trouble after its two takes nothing back.
    const auto answer = [&learner](const QString &word, Answer how) {
        EXPECT_EQ(learner.scheduler.stage(), 2);
        learner.scheduler.answered(word, how, learner.nowMs);
    };
    for (int n = 0; n < 4; ++n)
        answer(QStringLiteral("elsewhere"), Answer::Trouble);
    for (const Answer how : {Answer::FirstTry, Answer::FirstTry, Answer::Trouble})
        answer(QStringLiteral("s2w0"), how);
    for (int n = 1; n < 8; ++n) {
        answer(QStringLiteral("s2w%1").arg(n), Answer::FirstTry);
        answer(QStringLiteral("s2w%1").arg(n), Answer::FirstTry);
    }
    EXPECT_EQ(learner.scheduler.stage(), 4);
    // The last stage learnt as well, then twenty words with trouble: back to
    // 2, learnt or not.
    for (int n = 0; n < 16; ++n)
        learner.scheduler.answered(QStringLiteral("s4w%1").arg(n / 2), Answer::FirstTry, learner.nowMs);
    for (int n = 0; n < 20; ++n)
        learner.scheduler.answered(QStringLiteral("s4w0"), Answer::Trouble, learner.nowMs);
    EXPECT_EQ(learner.scheduler.stage(), 2);
}

TEST(PracticeScheduler, TheFirstStageHasEightWordsToLearnAndItIsNeverSteppedBelow)
{
    // The sample set's stage 2 has two words; with stage 3 it has fourteen.
    Learner sample(folder({{2, 2}, {3, 12}, {4, 5}}));
    EXPECT_EQ(sample.scheduler.stage(), 3);
    for (int n = 0; n < 20; ++n)
        sample.scheduler.answered(QStringLiteral("s3w0"), Answer::Trouble, sample.nowMs);
    EXPECT_EQ(sample.scheduler.stage(), 3);
    // A folder of fewer words starts at its last stage.
    Learner few(folder({{2, 2}, {5, 3}}));
    EXPECT_EQ(few.scheduler.stage(), 5);
}

TEST(PracticeScheduler, AWordRightWaitsADayAndThreeTimesLongerForEachRightAnswerMore)
{
    struct Case {
        int rightInARow;
        int wordsAfter; // other words since its last right answer
        qint64 laterMs;
        bool dealt;
    };
    // Each right answer but the last with 100 other words after it; in ten
    // words more, the word comes back only when both its waits are past:
    // 6 words and a day, then 18 words and 3 days, 54 and 9.
    for (const Case c : {Case{1, 100, kHourMs, false}, Case{1, 100, 25 * kHourMs, true},
                         Case{2, 100, 25 * kHourMs, false}, Case{2, 100, 73 * kHourMs, true},
                         Case{2, 0, 97 * kHourMs, false}, Case{2, 10, 97 * kHourMs, true},
                         Case{3, 100, 8 * 24 * kHourMs, false}, Case{3, 100, 9 * 24 * kHourMs + kHourMs, true}}) {
        Learner learner(folder({{2, 30}}));
        QList<PastWord> past;
        for (int time = 0; time < c.rightInARow; ++time) {
            past.append({QStringLiteral("s2w0"), learner.nowMs, Answer::FirstTry});
            const int others = time + 1 < c.rightInARow ? 100 : c.wordsAfter;
            for (int other = 0; other < others; ++other)
                past.append({QStringLiteral("elsewhere%1").arg(other), learner.nowMs, Answer::FirstTry});
        }
        learner.scheduler.replay(past);
        learner.nowMs += c.laterMs;
        QStringList dealt;
        for (int n = 0; n < 10; ++n)
            dealt.append(learner.play(Answer::FirstTry));
        EXPECT_EQ(dealt.contains(QStringLiteral("s2w0")), c.dealt)
            << c.rightInARow << " right, " << c.wordsAfter << " words and " << c.laterMs / kHourMs
            << " h later: " << dealt.join(' ').toStdString();
    }
}

TEST(PracticeScheduler, ThePastReplayedDealsAsThePastLived)
{
    // One child plays live; another scheduler learns the same past from the
    // record, and from then on both deal alike.
    Learner live(folder({{2, 10}, {3, 10}, {5, 10}}), 7);
    QList<PastWord> past;
    for (int n = 0; n < 60; ++n) {
        const Answer answer = n % 10 == 1 ? Answer::Trouble : Answer::FirstTry;
        past.append({live.play(answer), live.nowMs - 20'000, answer});
        if (n % 9 == 0)
            past.append({QStringLiteral("closed"), live.nowMs, Answer::Unfinished});
    }
    Learner replayed(folder({{2, 10}, {3, 10}, {5, 10}}), 99);
    replayed.scheduler.replay(past);
    replayed.nowMs = live.nowMs;
    EXPECT_EQ(replayed.scheduler.rounds(), 60);
    EXPECT_EQ(replayed.scheduler.stage(), live.scheduler.stage());
    EXPECT_GT(live.scheduler.stage(), 2);
    live.random = SeededRandom(5);
    replayed.random = SeededRandom(5);
    for (int n = 0; n < 30; ++n)
        EXPECT_EQ(replayed.play(Answer::FirstTry), live.play(Answer::FirstTry)) << "word " << n;
}

TEST(PracticeScheduler, AnEmptyFolderDealsNothingAndOneWordDealsIt)
{
    Learner none(QList<DeckWord>{});
    EXPECT_EQ(none.deal(), QString());
    Learner one(folder({{3, 1}}));
    EXPECT_EQ(one.play(Answer::FirstTry), QStringLiteral("s3w0"));
    EXPECT_EQ(one.play(Answer::FirstTry), QStringLiteral("s3w0"));
}
