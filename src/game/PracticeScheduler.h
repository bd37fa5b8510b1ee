// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "seams/Record.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace brelonka {

class RandomSource;

// A word the folder offers, with its stage of the syllable method.
struct DeckWord {
    QString word;
    int stage = 1;
    int syllables = 1;
};

// The numbers of the deck that follows the child (docs/LEARNING.md gives
// their reasons): how soon a word comes back, how many words are learnt at
// once, and when the stage rises or steps back.
struct PracticeRules {
    int troubleBack = 3;    // a word with trouble comes back after this many others
    int firstInterval = 6;  // a word right once, after this many others
    int daysFromRight = 1;  // from this many right answers in a row, days must pass too: one at first,
    int mostDays = 30;      // ... up to this
    int growth = 3;         // each further right answer in a row multiplies both waits
    int learningAtOnce = 4; // words met and not yet right twice in a row; new ones wait
    int leastWords = 8;     // the first stage deals at least this many, when the folder has them
    int window = 20;        // the last words the stage is judged on
    int risePercent = 85;   // first-try success above this: the next stage
    int fallPercent = 70;   // below this: the stage before
};
inline constexpr PracticeRules kPracticeRules{};

// The deck that follows one child: words with trouble come back within a
// few words, words right at the first try at growing intervals in words and
// days, new words come a few at a time, and the stage follows the child's
// first-try success. Its whole state comes from the child's past words, so
// the record is its only store.
class PracticeScheduler {
public:
    PracticeScheduler(QList<DeckWord> words, RandomSource &random, PracticeRules rules = kPracticeRules);

    // The child's past, oldest first, as the record tells it.
    void replay(const QList<PastWord> &past);
    // A word as it ended on the board.
    void answered(const QString &word, Answer answer, qint64 atMs);
    // The index of the next word; nothing when the folder has none.
    std::optional<int> next(qint64 nowMs);

    int stage() const { return m_stage; }
    // Words answered so far, this folder's or not.
    int rounds() const { return m_round; }

private:
    struct Progress {
        int rightInARow = 0; // 0 after trouble
        int lastRound = 0;
        qint64 lastMs = 0;
        bool learnt = false; // right twice in a row once
    };
    bool due(const Progress &progress, qint64 nowMs) const;
    int dueRound(const Progress &progress) const;
    int stageAfter(int stage, int step) const;
    bool stageLearnt() const;
    std::optional<int> randomOf(const QList<int> &indices);

    QList<DeckWord> m_words;
    RandomSource &m_random;
    PracticeRules m_rules;
    QList<int> m_distinct;                    // each word's first index: a folder may hold a word twice
    QHash<QString, int> m_indexOf;            // ... by the word
    QList<std::optional<Progress>> m_progress; // by that index, the words answered
    QList<bool> m_window;                // first tries since the stage last changed
    int m_round = 0;
    int m_firstStage = 1; // never below it
    int m_stage = 1;
    int m_last = -1; // the index dealt last, never dealt twice in a row
};

} // namespace brelonka
