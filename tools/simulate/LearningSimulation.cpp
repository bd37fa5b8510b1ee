// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "simulate/LearningSimulation.h"

#include "catalogue/PictureDeck.h"
#include "catalogue/PictureName.h"
#include "game/PracticeScheduler.h"
#include "seams/RandomSource.h"

#include <cmath>
#include <random>

namespace brelonka {

namespace {

class MersenneRandom final : public RandomSource {
public:
    explicit MersenneRandom(std::uint32_t seed)
        : m_engine(seed)
    {
    }
    int random(int n) override { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(m_engine); }
    void seed(std::uint32_t value) override { m_engine.seed(value); }
    double uniform() { return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine); }

private:
    std::mt19937 m_engine;
};

constexpr qint64 kDayMs = 24LL * 60 * 60 * 1000;
constexpr qint64 kWordMs = 30'000;

} // namespace

SimulatedChild::SimulatedChild(const ChildModel &model)
    : m_model(model)
{
}

double SimulatedChild::chanceOfKind(int kind) const
{
    const double floor = m_model.floor1 - m_model.floorStep * (kind - 1);
    const double learn = m_model.learn1 * (1 + m_model.harder * (kind - 1));
    const double practice = m_practice[static_cast<std::size_t>(kind)];
    return floor + (m_model.ceiling - floor) * (1 - std::exp(-practice / learn));
}

double SimulatedChild::chance(const QList<int> &kinds) const
{
    double all = 1;
    for (const int kind : kinds)
        all *= chanceOfKind(kind);
    return all;
}

void SimulatedChild::practised(const QList<int> &kinds, bool firstTry)
{
    for (const int kind : kinds)
        m_practice[static_cast<std::size_t>(kind)] += firstTry ? 1.0 : m_model.withTrouble;
}

void SimulatedChild::sleep()
{
    for (double &practice : m_practice)
        practice *= std::exp(-1.0 / m_model.forgetDays);
}

bool TwiceRight::answered(const QString &word, bool right)
{
    int &row = m_rightInARow[word];
    if (row < 2) {
        row = right ? row + 1 : 0;
        m_twice += row == 2 ? 1 : 0;
    }
    return m_twice == m_words;
}

ChildRun simulateChild(const QStringList &pictures, const ChildModel &model, DeckKind deckKind, std::uint32_t seed,
                       int mostRounds, int roundsKept)
{
    MersenneRandom random(seed);
    // The child's own dice, apart from the deck's: both decks meet the same child.
    MersenneRandom dice(seed ^ 0x9e3779b9U);
    SimulatedChild child(model);
    QList<DeckWord> words;
    QList<QList<int>> kinds;
    for (const QString &picture : pictures) {
        const QString name = PictureNameOf(picture);
        QList<int> ofWord;
        for (const QString &syllable : syllablesOf(name))
            ofWord.append(syllableStage(syllable));
        words.append({spokenNameOf(name), wordStage(name), static_cast<int>(ofWord.size())});
        kinds.append(ofWord);
    }
    PictureDeck deck(random);
    PracticeScheduler scheduler(words, random);

    ChildRun run;
    QStringList distinct;
    for (const DeckWord &word : words)
        distinct.append(word.word);
    distinct.removeDuplicates();
    TwiceRight twice(static_cast<int>(distinct.size()));
    qint64 dayStartMs = 1'800'000'000'000;
    for (int round = 0; round < mostRounds; ++round) {
        if (round > 0 && round % model.wordsPerDay == 0) {
            child.sleep();
            dayStartMs += kDayMs;
        }
        const qint64 nowMs = dayStartMs + (round % model.wordsPerDay) * kWordMs;
        const std::optional<int> dealt = deckKind == DeckKind::Adaptive
            ? scheduler.next(nowMs)
            : deck.draw(static_cast<int>(pictures.size()), false);
        if (!dealt)
            break;
        const QList<int> &parts = kinds.at(*dealt);
        const bool right = dice.uniform() < child.chance(parts);
        child.practised(parts, right);
        if (deckKind == DeckKind::Adaptive)
            scheduler.answered(words.at(*dealt).word, right ? Answer::FirstTry : Answer::Trouble, nowMs);
        if (run.firstTries.size() < roundsKept)
            run.firstTries.append(right);

        if (twice.answered(words.at(*dealt).word, right) && run.roundsToTwiceRight == 0)
            run.roundsToTwiceRight = round + 1;
        if (run.roundsToTwiceRight == 0)
            run.wordsThere = twice.there();
        if (run.roundsToTwiceRight != 0 && run.firstTries.size() >= roundsKept)
            break;
    }
    if (run.roundsToTwiceRight == 0)
        run.roundsToTwiceRight = mostRounds;
    else
        run.wordsThere = static_cast<int>(distinct.size());
    return run;
}

} // namespace brelonka
