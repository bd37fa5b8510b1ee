// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "seams/Record.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

namespace brelonka {

// The model's numbers, each with its reason in docs/LEARNING.md.
struct LearnerParameters {
    double startReading = 1.5; // θ₀: the child's reading before any word, in logits
    double stageStep = 0.3;    // δ: each later stage of the method this much harder
    double readingStep = 0.05; // Kθ
    double kindStep = 0.4;     // Kk(n) = max(kindLeast, kindStep / (1 + kindSlope n))
    double kindSlope = 0.05;
    double kindLeast = 0.05;
    double syllableStep = 0.8; // Ks(n), the same for one syllable
    double syllableSlope = 0.2;
    double syllableLeast = 0.1;
    double firstStabilityDays = 1; // S₀
    double growth = 2;             // G: a review at recall 0.9 makes the stability 1 + G times longer
    double mostStabilityDays = 365;
    double lapse = 0.5; // trouble keeps this share of the stability
};
inline constexpr LearnerParameters kLearnerParameters{};

// What the model holds of one word the child met.
struct WordMemory {
    double stabilityDays = 0; // 0 until it is first right
    qint64 lastRightMs = 0;
    qint64 lastSeenMs = 0;
    int firstSeenRound = 0; // the words learnt when it was first met, it included
    int lastSeenRound = 0;
    bool known = false;    // its last answer was right at the first try
};

// What the child knows: a skill for every syllable (the child's reading,
// the syllable's kind and the syllable itself, an Elo rating in three
// parts) and a memory for every word (stability and the time since it was
// last right), both learnt from the words the child ended, in order.
class LearnerModel {
public:
    explicit LearnerModel(LearnerParameters parameters = kLearnerParameters);

    // A word ended: what it tells of its syllables and of itself.
    void learn(const PastWord &word);
    // Words learnt so far.
    int rounds() const { return m_rounds; }

    // The chance of placing the syllable right; its kind's for one not met.
    // The stage is the syllable's (syllableStage), given by callers that
    // ask often, so that it is not worked out at every word dealt.
    double syllableChance(const QString &syllable, int stage) const;
    double syllableChance(const QString &syllable) const;
    // The chance of a syllable of that stage never met.
    double kindChance(int stage) const;
    bool syllableMet(const QString &syllable) const;
    // How many answers the syllable has been judged on.
    int syllableAnswers(const QString &syllable) const;
    // Every syllable met, in the order first met, in lower case.
    const QStringList &syllablesMet() const { return m_syllableOrder; }

    const WordMemory *memory(const QString &word) const;
    // The chance of recalling the word now: 0 for a word not known.
    double recall(const QString &word, qint64 nowMs) const;
    // The chance of the word right at the first try: remembered, or each
    // syllable placed right. The syllables in lower case, each with its
    // stage as above.
    double wordChance(const QString &word, const QStringList &syllables, const QList<int> &stages,
                      qint64 nowMs) const;

private:
    struct Rated {
        double offset = 0;
        int answers = 0;
    };
    double logitOf(const QString &key, int stage) const;
    Rated &syllableEntry(const QString &key);

    LearnerParameters m_parameters;
    double m_reading;
    QList<Rated> m_kinds;          // by stage
    QHash<QString, Rated> m_syllables; // by the syllable in lower case
    QStringList m_syllableOrder;
    QHash<QString, WordMemory> m_words;
    int m_rounds = 0;
};

// FSRS's forgetting curve: 0.9 when the time since is the stability (> 0).
double recallAfter(double days, double stabilityDays);

} // namespace brelonka
