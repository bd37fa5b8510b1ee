// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The deck that follows the child: which word it deals, from the child's
// past as the record tells it.
#include "game/PracticeScheduler.h"

#include "fakes/SeededRandom.h"

#include <gtest/gtest.h>

#include <QSet>

#include <algorithm>

using namespace brelonka;
using namespace brelonka::testing;

namespace {

constexpr qint64 kStartMs = 1'800'000'000'000;
constexpr qint64 kMinuteMs = 60'000;
constexpr qint64 kDayMs = 24 * 60 * kMinuteMs;

QString spoken(QString picture)
{
    return picture.remove(QLatin1Char('-'));
}

// A folder of pictures' names: syllables joined by "-".
QList<DeckWord> folder(const QStringList &pictures)
{
    QList<DeckWord> words;
    for (const QString &picture : pictures)
        words.append({spoken(picture), picture.split(QLatin1Char('-'))});
    return words;
}

// A child's past: each word with its answer, a minute apart from start on.
struct Past {
    Past &then(const QString &picture, Answer answer, qint64 atMs = 0)
    {
        lastMs = atMs ? atMs : lastMs + kMinuteMs;
        words.append({spoken(picture), lastMs, answer, picture.split(QLatin1Char('-')), {}, false});
        return *this;
    }
    QList<PastWord> words;
    qint64 lastMs = kStartMs;
};

// The word the deck deals first to a child with that past.
QString dealt(const QStringList &pictures, const QList<PastWord> &past, qint64 nowMs,
              PracticeRules rules = kPracticeRules)
{
    const QList<DeckWord> words = folder(pictures);
    SeededRandom random(1);
    PracticeScheduler deck(words, random, rules);
    deck.replay(past);
    const std::optional<int> index = deck.next(nowMs);
    return index ? words.at(*index).word : QString();
}

const QString kHard = QStringLiteral("kra-sno-lud"); // three syllables of the last stage

} // namespace

TEST(PracticeScheduler, TheFirstWordIsTheOneNearestFourRightInFive)
{
    // Before any word: a at σ(1.5) = 0.82, kot σ(0.6) = 0.65, mama σ(1.2)² = 0.59.
    EXPECT_EQ(dealt({QStringLiteral("ma-ma"), QStringLiteral("kot"), QStringLiteral("a"), kHard}, {}, kStartMs),
              QStringLiteral("a"));
    EXPECT_EQ(dealt({QStringLiteral("ma-ma"), kHard, QStringLiteral("kot")}, {}, kStartMs), QStringLiteral("kot"));
}

TEST(PracticeScheduler, AKnownWordIsDealtExactlyWhenItsRecallFallsBelowNineTenths)
{
    // Right once: a stability of a day, so the recall is 0.9 a day later.
    const QList<PastWord> past = Past().then(QStringLiteral("a"), Answer::FirstTry, kStartMs)
                                     .then(QStringLiteral("e"), Answer::FirstTry)
                                     .words;
    const QStringList pictures{QStringLiteral("a"), QStringLiteral("e"), kHard};
    // Before: the new word, far from the target as it is, for the known ones are not due.
    EXPECT_EQ(dealt(pictures, past, kStartMs + kDayMs - 1000), spoken(kHard));
    EXPECT_EQ(dealt(pictures, past, kStartMs + kDayMs + 1000), QStringLiteral("a"));
}

TEST(PracticeScheduler, AWordWithTroubleIsDueOnceTwoOthersHaveComeSinceIt)
{
    const QStringList pictures{QStringLiteral("a"), QStringLiteral("e"), kHard};
    struct Case {
        int othersSince;
        bool dealt;
    };
    for (const Case &c : {Case{0, false}, Case{1, false}, Case{2, true}}) {
        Past past;
        past.then(QStringLiteral("a"), Answer::FirstTry).then(kHard, Answer::Trouble);
        for (int n = 0; n < c.othersSince; ++n)
            past.then(n % 2 ? QStringLiteral("a") : QStringLiteral("e"), Answer::FirstTry);
        // The known words, just right, are nearer the target than the hard
        // one: only being due brings it.
        EXPECT_EQ(dealt(pictures, past.words, past.lastMs + kMinuteMs) == spoken(kHard), c.dealt) << c.othersSince;
    }
}

TEST(PracticeScheduler, NoWordMetWaitsPastItsCapInWordsOrInDays)
{
    PracticeRules rules = kPracticeRules;
    rules.capRounds = 5;
    rules.capDays = 5;
    const QStringList vowels{QStringLiteral("a"), QStringLiteral("e"), QStringLiteral("o"), QStringLiteral("u"),
                             QStringLiteral("y"), QStringLiteral("i")};
    // In words: kot, right a minute ago and far from due, comes back after
    // five others, before the new vowels, which are nearer the target.
    for (const int others : {4, 5}) {
        Past past;
        past.then(QStringLiteral("kot"), Answer::FirstTry);
        for (int n = 0; n < others; ++n)
            past.then(vowels.at(n), Answer::FirstTry);
        QStringList pictures = vowels;
        pictures.append(QStringLiteral("kot"));
        EXPECT_EQ(dealt(pictures, past.words, past.lastMs + kMinuteMs, rules) == QStringLiteral("kot"), others == 5)
            << others;
    }
    // In days: right on days 0, 1 and 4, it has a stability of nine days,
    // so its recall five days later is still 0.94; the cap brings it all
    // the same, and not a minute before.
    const QList<PastWord> past = Past().then(QStringLiteral("kot"), Answer::FirstTry, kStartMs)
                                     .then(QStringLiteral("kot"), Answer::FirstTry, kStartMs + kDayMs)
                                     .then(QStringLiteral("kot"), Answer::FirstTry, kStartMs + 4 * kDayMs)
                                     .words;
    const QStringList pictures{QStringLiteral("kot"), QStringLiteral("a"), QStringLiteral("e")};
    const qint64 capMs = kStartMs + 9 * kDayMs;
    EXPECT_EQ(dealt(pictures, past, capMs - kMinuteMs, rules), QStringLiteral("a"));
    EXPECT_EQ(dealt(pictures, past, capMs + kMinuteMs, rules), QStringLiteral("kot"));
    // The caps as they stand: 500 words, 30 days.
    EXPECT_EQ(dealt(pictures, past, kStartMs + 34 * kDayMs - kMinuteMs), QStringLiteral("a"));
    EXPECT_EQ(dealt(pictures, past, kStartMs + 34 * kDayMs + kMinuteMs), QStringLiteral("kot"));
}

TEST(PracticeScheduler, NewWordsComeWhileSuccessHoldsAndFewerThanFourAreBeingLearnt)
{
    const QStringList hardOnes{kHard, QStringLiteral("dżdżow-ni-ca"), QStringLiteral("gwiaz-dozbiór"),
                               QStringLiteral("strza-ła-ka")};
    // Success: the last ten words at least seven right at the first try.
    // The troubles come first, so that each is due, and far from the target.
    PracticeRules many = kPracticeRules;
    many.learningAtOnce = 100;
    for (const int troubles : {3, 4}) {
        Past past;
        for (int n = 0; n < troubles; ++n)
            past.then(kHard, Answer::Trouble);
        for (int n = troubles; n < 10; ++n)
            past.then(n % 2 ? QStringLiteral("a") : QStringLiteral("e"), Answer::FirstTry);
        const QStringList pictures{QStringLiteral("a"), QStringLiteral("e"), kHard, QStringLiteral("o")};
        EXPECT_EQ(dealt(pictures, past.words, past.lastMs + kMinuteMs, many) == QStringLiteral("o"), troubles == 3)
            << troubles;
    }
    // Only the last ten count: a trouble before them is forgotten.
    Past older;
    older.then(kHard, Answer::Trouble);
    for (int n = 0; n < 3; ++n)
        older.then(kHard, Answer::Trouble);
    for (int n = 3; n < 10; ++n)
        older.then(n % 2 ? QStringLiteral("a") : QStringLiteral("e"), Answer::FirstTry);
    EXPECT_EQ(dealt({QStringLiteral("a"), QStringLiteral("e"), kHard, QStringLiteral("o")}, older.words,
                    older.lastMs + kMinuteMs, many),
              QStringLiteral("o"));
    // Four words being learnt keep a new one waiting, however near the target.
    for (const int learning : {3, 4}) {
        Past past;
        for (int n = 0; n < learning; ++n)
            past.then(hardOnes.at(n), Answer::Trouble);
        QStringList pictures = hardOnes;
        pictures.append(QStringLiteral("o"));
        EXPECT_EQ(dealt(pictures, past.words, past.lastMs + kMinuteMs) == QStringLiteral("o"), learning == 3)
            << learning;
    }
}

TEST(PracticeScheduler, NoChildGoesTwentyWordsWithoutANewOneHoweverItGoes)
{
    // Four easy words, right again and again, then each with trouble:
    // four being learnt, success under seven in ten, and each of them due
    // and nearer the target than the one new word, krasnolud. The
    // twentieth word since the last new one brings it all the same.
    const QStringList learning{QStringLiteral("ma-ma"), QStringLiteral("lo-dy"), QStringLiteral("bu-ty"),
                               QStringLiteral("wo-da")};
    QStringList pictures = learning;
    pictures.append(kHard);
    for (const int since : {19, 20}) {
        Past past;
        // "since": the words answered since the fourth, the last new one.
        for (int n = 0; n < 4 + since; ++n)
            past.then(learning.at(n % 4), n < since ? Answer::FirstTry : Answer::Trouble);
        EXPECT_EQ(dealt(pictures, past.words, past.lastMs + kMinuteMs) == spoken(kHard), since == 20) << since;
    }
}

TEST(PracticeScheduler, NoCapKeepsTheNewWordBackOnceItIsOwed)
{
    // Kot, right once at the start, is long past a cap of five words when
    // the twentieth word since the last new one comes: the new word first,
    // then kot.
    PracticeRules rules = kPracticeRules;
    rules.capRounds = 5;
    const QStringList learning{QStringLiteral("ma-ma"), QStringLiteral("lo-dy"), QStringLiteral("bu-ty")};
    Past past;
    past.then(QStringLiteral("kot"), Answer::FirstTry);
    for (int n = 0; n < 23; ++n)
        past.then(learning.at(n % 3), Answer::FirstTry);
    const QList<DeckWord> words = folder({QStringLiteral("kot"), QStringLiteral("ma-ma"), QStringLiteral("lo-dy"),
                                          QStringLiteral("bu-ty"), kHard});
    SeededRandom random(1);
    PracticeScheduler deck(words, random, rules);
    deck.replay(past.words);
    ASSERT_EQ(deck.model().rounds(), 24); // twenty since bu-ty, the last new one
    EXPECT_EQ(words.at(*deck.next(past.lastMs + kMinuteMs)).word, spoken(kHard));
    deck.answered({spoken(kHard), past.lastMs + 2 * kMinuteMs, Answer::Trouble, kHard.split(QLatin1Char('-')), {},
                   false});
    EXPECT_EQ(words.at(*deck.next(past.lastMs + 3 * kMinuteMs)).word, QStringLiteral("kot"));
}

TEST(PracticeScheduler, AWordOfALaterStageComesWhenInReachBeforeEasierOnesOfEarlierStages)
{
    // A child who has read sixty words of stages 2 and 3 at the first try:
    // a new word of stage 2 is all but sure, and a longer word of a later
    // stage is nearer four in five. No stage gate keeps it back.
    Past past;
    const QStringList read{QStringLiteral("ma-ma"), QStringLiteral("ta-ta"), QStringLiteral("lo-dy"),
                           QStringLiteral("bu-ty"), QStringLiteral("wo-da"), QStringLiteral("ko-za")};
    for (int n = 0; n < 60; ++n)
        past.then(read.at(n % read.size()), Answer::FirstTry);
    QStringList pictures = read;
    pictures << QStringLiteral("pa") << QStringLiteral("ko-tek") << QStringLiteral("ro-wer");
    const QString word = dealt(pictures, past.words, past.lastMs + kMinuteMs);
    EXPECT_TRUE(word == QStringLiteral("kotek") || word == QStringLiteral("rower")) << word.toStdString();
}

TEST(PracticeScheduler, TheStageIsTheFirstOfTheFolderWhoseKindIsNotYetLearnt)
{
    const QList<DeckWord> words = folder({QStringLiteral("ma-ma"), QStringLiteral("kot"), QStringLiteral("la-sy")});
    SeededRandom random(1);
    PracticeScheduler deck(words, random);
    EXPECT_EQ(deck.stage(), 2);
    // Stage 2's kind at 0.95 and more: the folder's next, stage 3 (la-sy).
    Past past;
    const QStringList read{QStringLiteral("ma-ma"), QStringLiteral("ta-ta"), QStringLiteral("bu-ty"),
                           QStringLiteral("wo-da"), QStringLiteral("pi-ła"), QStringLiteral("me-ta")};
    for (int n = 0; n < 200 && deck.model().kindChance(2) < 0.95; ++n)
        deck.answered(past.then(read.at(n % read.size()), Answer::FirstTry).words.constLast());
    ASSERT_GE(deck.model().kindChance(2), 0.95);
    EXPECT_EQ(deck.stage(), 3);
}

TEST(PracticeScheduler, EachStagesSyllablesAreKnownBeingLearntOrNotYetMetTheBestFirst)
{
    const QList<DeckWord> words = folder({QStringLiteral("ma"), QStringLiteral("ta"), QStringLiteral("pa"),
                                          QStringLiteral("lo-dy"), QStringLiteral("kot")});
    SeededRandom random(1);
    PracticeScheduler deck(words, random);
    Past past;
    // ma right many times, ta a few, pa with trouble, lody with dy placed wrongly.
    for (int n = 0; n < 200; ++n)
        past.then(n % 20 ? QStringLiteral("ma") : QStringLiteral("ta"), Answer::FirstTry);
    past.then(QStringLiteral("pa"), Answer::Trouble);
    past.words.append({QStringLiteral("lody"), past.lastMs + kMinuteMs, Answer::Trouble,
                       {QStringLiteral("lo"), QStringLiteral("dy")}, {QStringLiteral("dy")}, false});
    deck.replay(past.words);
    const QList<StageSyllables> stages = deck.syllablesByStage();
    ASSERT_EQ(stages.size(), 7);
    const StageSyllables &two = stages.at(1);
    EXPECT_EQ(two.stage, 2);
    QStringList met;
    QList<double> chances;
    for (const QList<SyllableKnown> *of : {&two.known, &two.learning}) {
        for (const SyllableKnown &syllable : *of) {
            met.append(syllable.syllable);
            chances.append(syllable.chance);
        }
    }
    // Known at 0.95 and more, the rest being learnt, each list the best first.
    EXPECT_EQ(QSet<QString>(met.begin(), met.end()),
              QSet<QString>({QStringLiteral("ma"), QStringLiteral("ta"), QStringLiteral("pa"), QStringLiteral("lo"),
                             QStringLiteral("dy")}));
    EXPECT_EQ(met.size(), 5);
    EXPECT_TRUE(std::is_sorted(chances.rbegin(), chances.rend()));
    for (const SyllableKnown &syllable : two.known)
        EXPECT_GE(syllable.chance, 0.95);
    for (const SyllableKnown &syllable : two.learning)
        EXPECT_LT(syllable.chance, 0.95);
    ASSERT_FALSE(two.known.isEmpty());
    EXPECT_EQ(two.known.constFirst().syllable, QStringLiteral("ma"));
    EXPECT_TRUE(two.notMet.isEmpty());
    ASSERT_EQ(stages.at(3).notMet.size(), 1);
    EXPECT_EQ(stages.at(3).notMet.constFirst().syllable, QStringLiteral("kot"));
    EXPECT_TRUE(stages.at(6).known.isEmpty() && stages.at(6).learning.isEmpty() && stages.at(6).notMet.isEmpty());
}

TEST(PracticeScheduler, NeverTheSameWordTwiceInARowButAFolderOfOneWordDealsItAndNoneNothing)
{
    const QList<DeckWord> words = folder({QStringLiteral("a"), QStringLiteral("e"), QStringLiteral("kot")});
    SeededRandom random(3);
    PracticeScheduler deck(words, random);
    std::optional<int> last;
    qint64 atMs = kStartMs;
    for (int n = 0; n < 30; ++n) {
        const std::optional<int> index = deck.next(atMs);
        ASSERT_TRUE(index);
        EXPECT_NE(index, last);
        last = index;
        atMs += kMinuteMs;
        deck.answered({words.at(*index).word, atMs, n % 3 ? Answer::FirstTry : Answer::Trouble,
                       words.at(*index).syllables, {}, false});
    }
    // A vowel just missed is nearer the target than one just right, and
    // still is not dealt again at once.
    const QList<DeckWord> two = folder({QStringLiteral("a"), QStringLiteral("e")});
    PracticeScheduler pair(two, random);
    pair.replay(Past().then(QStringLiteral("e"), Answer::FirstTry).words);
    ASSERT_EQ(pair.next(kStartMs + kMinuteMs), 0);
    pair.answered(Past().then(QStringLiteral("a"), Answer::Trouble, kStartMs + 2 * kMinuteMs).words.constLast());
    EXPECT_EQ(pair.next(kStartMs + 3 * kMinuteMs), 1);

    PracticeScheduler one(folder({QStringLiteral("kot")}), random);
    EXPECT_EQ(one.next(kStartMs), 0);
    EXPECT_EQ(one.next(kStartMs), 0);
    PracticeScheduler none({}, random);
    EXPECT_FALSE(none.next(kStartMs));
}

TEST(PracticeScheduler, ThePastReplayedDealsAsThePastLived)
{
    const QList<DeckWord> words = folder({QStringLiteral("a"), QStringLiteral("ma-ma"), QStringLiteral("kot"),
                                          QStringLiteral("ko-za"), kHard});
    SeededRandom random(5);
    PracticeScheduler lived(words, random);
    QList<PastWord> past;
    qint64 atMs = kStartMs;
    for (int n = 0; n < 25; ++n) {
        const int index = *lived.next(atMs);
        atMs += (n % 7 == 6 ? kDayMs : kMinuteMs);
        const PastWord word{words.at(index).word, atMs, n % 4 == 1 ? Answer::Trouble : Answer::FirstTry,
                            words.at(index).syllables, {}, false};
        lived.answered(word);
        past.append(word);
        // A word left on the board tells nothing, lived or replayed.
        past.append({words.at(index).word, atMs, Answer::Unfinished, words.at(index).syllables, {}, false});
    }
    PracticeScheduler replayed(words, random);
    replayed.replay(past);
    EXPECT_EQ(replayed.model().rounds(), 25);
    for (int i = 0; i < words.size(); ++i) {
        EXPECT_DOUBLE_EQ(replayed.chance(i, atMs + kDayMs), lived.chance(i, atMs + kDayMs)) << i;
        EXPECT_DOUBLE_EQ(replayed.chance(i, atMs + 9 * kDayMs), lived.chance(i, atMs + 9 * kDayMs)) << i;
    }
}
