// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "seams/Record.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace brelonka {

// What one child did, as facts appended to a store as they happen: each
// word met, each syllable dropped at a wrong place, each wrong order, each
// hint and how the word ended. A word ends once; a word still open when the
// next one is met, or when the game closes, ends unfinished.
class LearningRecord {
public:
    LearningRecord(FactStore &store, const WallClock &clock, QString childId);

    // exercise: the exercise's word, as --exercise names it.
    void wordMet(const QString &folder, const QString &word, const QString &picture,
                 const QString &exercise = QStringLiteral("build"));
    void wrongPlace(const QString &syllable, int place);
    void wrongOrder();
    void hintUsed(Hint hint);
    void wordEnded(WordOutcome outcome);
    // "Znajdź sylabę": a syllable touched, and the one the child heard.
    void syllableTouched(const QString &syllable, const QString &wanted);
    // Another exercise's answer, and the one wanted.
    void answerGiven(const QString &given, const QString &wanted);
    // The game closes: the word on the board ends unfinished.
    void close();

    bool wordOpen() const { return !m_wordId.isEmpty() && !m_ended; }
    // The word met last, and how it went as far as the record holds it:
    // what the record will tell of it when it is read back.
    std::optional<PastWord> lastWord() const;

private:
    Fact next(Fact::Kind kind);

    FactStore &m_store;
    const WallClock &m_clock;
    QString m_childId;
    QString m_wordId;
    int m_step = 0;
    bool m_ended = false;
    QString m_word;
    qint64 m_endMs = 0; // when the word was met, then when it ended
    QStringList m_syllables;
    QStringList m_misplaced;
    WordTries m_tries;
};

} // namespace brelonka
