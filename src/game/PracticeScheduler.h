// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/LearnerModel.h"
#include "seams/Record.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

namespace brelonka {

class RandomSource;

// A word the folder offers, with its syllables.
struct DeckWord {
    QString word;
    QStringList syllables;
};
// The word a picture's name (syllables joined by "-") offers, as the
// record names it.
DeckWord deckWordOf(const QString &pictureName);

// The numbers of the deck that follows the child (docs/LEARNING.md gives
// their reasons).
struct PracticeRules {
    double target = 0.8;    // the predicted first-try success the deck deals at
    double review = 0.9;    // a known word is due when its recall falls below this
    int capRounds = 500;    // no word met waits longer than this many words,
    int capDays = 30;       // ... or days
    int troubleBack = 2;    // a word being learnt is due after this many others
    int learningAtOnce = 4; // words met and not known; while as many are, no new one
    int window = 10;        // new words come while the first tries of the last words ended
    double holds = 0.7;     // ... are at least this share,
    int newAtLeast = 20;    // ... and, whatever they are, a new one once none has come for this many
    double mastery = 0.95;  // a kind's estimate from which its stage is learnt
};
inline constexpr PracticeRules kPracticeRules{};

// A syllable and its estimate, for a parent.
struct SyllableKnown {
    QString syllable; // lower case
    double chance = 0;
};
// The syllables of one stage of the method: known (at the mastery level or
// above), being learnt (met, below it), and not yet met, of the folder's words.
struct StageSyllables {
    int stage = 1;
    QList<SyllableKnown> known;
    QList<SyllableKnown> learning;
    QList<SyllableKnown> notMet; // with their kind's chance
};

// The deck that follows one child: of the words due, the one the child is
// predicted to get right at the first try four times in five; no word met
// left unseen past a cap; new words while success holds, and never long
// without one. What the child
// knows is the LearnerModel's, learnt from the child's past words, so that
// the record is its only store.
class PracticeScheduler {
public:
    PracticeScheduler(QList<DeckWord> words, RandomSource &random, PracticeRules rules = kPracticeRules,
                      LearnerParameters parameters = kLearnerParameters);

    // The child's past, oldest first, as the record tells it.
    void replay(const QList<PastWord> &past);
    // A word as it ended on the board, this folder's or not.
    void answered(const PastWord &word);
    // The index of the next word; nothing when the folder has none.
    std::optional<int> next(qint64 nowMs);
    // The words as the deck would deal them now, best first (words equally
    // good in the order of the folder), at most count of them.
    QList<int> ranked(qint64 nowMs, int count) const;

    // The stage the child is learning: the first of the folder's stages
    // whose kind is not yet learnt, or its last.
    int stage() const;
    const LearnerModel &model() const { return m_model; }
    // The predicted first-try success of the word at that index.
    double chance(int index, qint64 nowMs) const;
    // Every stage of the method, with the syllables of the folder's words
    // and those the child has met elsewhere; the best known first.
    QList<StageSyllables> syllablesByStage() const;

private:
    // Lower is dealt first: the tier, then how far from the target.
    struct Rank {
        int tier = 0;
        double distance = 0;
        friend bool operator<(const Rank &a, const Rank &b)
        {
            return a.tier != b.tier ? a.tier < b.tier : a.distance < b.distance;
        }
        friend bool operator==(const Rank &, const Rank &) = default;
    };
    enum class NewWords { Wait, Due, Now };
    Rank rankOf(int index, qint64 nowMs, NewWords newWords) const;
    NewWords newWords() const;

    QList<DeckWord> m_words;
    RandomSource &m_random;
    PracticeRules m_rules;
    LearnerModel m_model;
    QList<int> m_distinct;         // each word's first index: a folder may hold a word twice
    QList<QStringList> m_keys;     // by index: the syllables in lower case
    QList<QList<int>> m_stages;    // ... and their stages
    QList<bool> m_window;          // the last first tries
    int m_last = -1;               // the index dealt last, never dealt twice in a row
};

} // namespace brelonka
