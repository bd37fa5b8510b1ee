// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "catalogue/SyllableStage.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>

namespace brelonka {

// The simulated children's kinds of knowledge (docs/LEARNING.md).
enum class ChildKind {
    PerKind,     // one skill for each kind of syllable
    PerSyllable, // a skill for each syllable, helped by its kind's
    PerWord,     // reading by kind, and a memory of each word that fades
};
struct ChildKindName {
    ChildKind kind;
    const char *name;
};
inline constexpr std::array<ChildKindName, 3> kChildKinds{{
    {ChildKind::PerKind, "per-kind"},
    {ChildKind::PerSyllable, "per-syllable"},
    {ChildKind::PerWord, "per-word"},
}};

// One child's own rates, drawn from its seed.
struct ChildRates {
    int wordsPerDay = 20;
    double floor1 = 0.6;
    double floorStep = 0.05;
    double ceiling = 0.98;
    double learn1 = 8;
    double harder = 0.5;
    double withTrouble = 0.5;
    double forgetDays = 14;
    double transfer = 0.2;
    double threshold = 0;
};
// The rates as first written, and as amended on the tuning children when
// the criterion proved out of every deck's reach (docs/LEARNING.md): a
// higher ceiling and slower forgetting.
enum class Rates { Registered, Amended };
ChildRates drawRates(std::uint32_t seed, Rates version);

// A word of a set: as listed, and its syllables (the school's split of a
// word listed whole) as indices into the set's syllables.
struct WordSet {
    QStringList words;
    QList<QList<int>> syllablesOf;
    QStringList syllables; // each once, lower case
    QList<int> kindOf;     // each syllable's stage
};
// Each line a word; a word without "-" split as the school splits it.
WordSet wordSetOf(const QStringList &lines);

// How a word went.
struct Outcome {
    bool firstTry = false;
    bool skipped = false;
    QStringList misplaced;
};

class SimulatedChild {
public:
    SimulatedChild(ChildKind kind, const ChildRates &rates, const WordSet &set);

    // The chance of the word right at the first try now (days since the
    // start), or after a break of that many days without play.
    double chance(int word, double nowDays, double breakDays = 0) const;
    // The child plays the word: its answer drawn, then what it learnt.
    Outcome play(int word, double nowDays, std::mt19937 &dice);
    Outcome answer(int word, double nowDays, std::mt19937 &dice) const;
    void learn(int word, bool firstTry, double nowDays);
    // A night passes.
    void sleep();

private:
    double syllableChance(int syllable, double fade) const;
    double recall(int word, double atDays) const;
    double activation(int word, double atDays) const;

    ChildKind m_kind;
    ChildRates m_rates;
    const WordSet &m_set;
    std::array<double, kLastStage + 1> m_kindPractice{};
    QList<double> m_syllablePractice;
    struct Exposure {
        double atDays;
        double decay;
    };
    QList<QList<Exposure>> m_exposures; // by word
};

// A deck the simulation plays against: the next word's index, then the answer.
class SimDeck {
public:
    virtual ~SimDeck() = default;
    virtual int next(qint64 nowMs, int day) = 0;
    virtual void answered(int word, const Outcome &outcome, qint64 atMs) = 0;
    // Why it dealt no word, when it did not.
    virtual QString failure() const { return {}; }
};

struct DeckName {
    const char *name;
    bool baseline;
};
inline constexpr std::array<DeckName, 5> kDecks{{
    {"random", true},
    {"cycle", true},
    {"retire", true},
    {"Leitner", true},
    {"following", false},
}};

// The baselines by name ("random", "cycle", "retire", "Leitner"); the deck
// that follows the child through brelonka-content practice: the program,
// the list file the set came from.
std::unique_ptr<SimDeck> makeDeck(const QString &name, const WordSet &set, std::uint32_t seed,
                                  const QString &practiceProgram, const QString &listFile);

// One child's game on one deck.
struct ChildRun {
    int rounds = 0;         // until every word is at 0.8 now and after the break; the most when never
    bool there = false;
    int allDealtBy = 0;     // the round by which every word had been dealt; 0: never
    QList<double> blocks;   // first-try share in each block of 100 words
    QString failure;        // the deck did not answer
};
inline constexpr int kMostRounds = 20'000;
inline constexpr int kBlock = 100;
inline constexpr int kBlocks = 20;
inline constexpr double kKnown = 0.8;
inline constexpr double kBreakDays = 14;

ChildRun runChild(ChildKind kind, Rates version, std::uint32_t seed, const WordSet &set, SimDeck &deck);

} // namespace brelonka
