// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "catalogue/SyllableStage.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace brelonka {

// A simulated child: the chance of reading a syllable right at the first
// try, by its kind (its stage of the method), grows with practice of that
// kind and fades overnight (docs/LEARNING.md gives the formula).
struct ChildModel {
    const char *name;
    double floor1;      // a vowel's chance before any practice
    double floorStep;   // less for each later kind
    double ceiling;     // the chance that practice approaches
    double learn1;      // practice that takes a vowel about two thirds of the way
    double harder;      // each later kind needs this much more, as a share of learn1
    double withTrouble; // what a word with trouble adds to its syllables' practice (a right one: 1)
    double forgetDays;  // practice falls to 1/e in this many days without it
    int wordsPerDay;
};
inline constexpr std::array<ChildModel, 3> kChildModels{{
    {"typical", 0.60, 0.06, 0.98, 8, 0.5, 0.5, 14, 20},
    {"slower", 0.50, 0.06, 0.96, 16, 0.7, 0.4, 7, 15},
    {"quicker", 0.70, 0.05, 0.99, 4, 0.3, 0.6, 30, 25},
}};

// The child's knowledge of each kind of syllable.
class SimulatedChild {
public:
    explicit SimulatedChild(const ChildModel &model);

    // The chance of reading a word right at the first try: its syllables' kinds.
    double chance(const QList<int> &kinds) const;
    // The word was read: right at the first try or not.
    void practised(const QList<int> &kinds, bool firstTry);
    // A night passes.
    void sleep();

private:
    double chanceOfKind(int kind) const;

    const ChildModel &m_model;
    std::array<double, kLastStage + 1> m_practice{};
};

enum class DeckKind {
    Specified, // the game's own deck, with repeats
    Adaptive,  // the deck that follows the child
};

// One child's game on one deck.
struct ChildRun {
    // Rounds until every word had been right at the first try twice in a
    // row; the most rounds when that never came.
    int roundsToTwiceRight = 0;
    int wordsThere = 0;     // the words right twice in a row by then
    QList<bool> firstTries; // round by round, as many as asked for
};

// Plays one simulated child on the words (pictures' names, syllables
// joined by '-') through the game's own deck or scheduler.
ChildRun simulateChild(const QStringList &pictures, const ChildModel &model, DeckKind deck, std::uint32_t seed,
                       int mostRounds, int roundsKept);

// Counts the words that have been right at the first try twice in a row.
class TwiceRight {
public:
    explicit TwiceRight(int words)
        : m_words(words)
    {
    }
    // True once every word has been right twice in a row.
    bool answered(const QString &word, bool right);
    int there() const { return m_twice; }

private:
    QHash<QString, int> m_rightInARow; // 2 stays: the word got there
    int m_words;
    int m_twice = 0;
};

} // namespace brelonka
