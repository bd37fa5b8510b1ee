// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "record/WordProgress.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace brelonka {

// What a child did in some weeks.
struct PeriodFigures {
    int weeks = 0; // how many weeks the figures span; 0: none yet
    int days = 0;  // days on which the child met a word
    int met = 0;
    int solved = 0;
    int firstTry = 0; // answerOf: Answer::FirstTry
    // The time from meeting a word to laying it right, the middle one of the
    // words solved: a word left open while the child ran off does not pull
    // it up as it would an average.
    std::optional<qint64> medianSolveMs;
};

struct DayFigures {
    QDate day;
    int met = 0;
    int solved = 0;
};

struct WeekFigures {
    QDate monday;
    int met = 0;
    int firstTry = 0;
    // The words solved at the first try of those met, in percent.
    double firstTryPercent() const { return met == 0 ? 0.0 : 100.0 * firstTry / met; }
};

// One word, over every time the child met it.
struct WordFigures {
    QString word;
    int met = 0;
    int solved = 0;
    int firstTry = 0;
    int skipped = 0;
    int wrongOrders = 0;
    int wrongPlaces = 0;
    int hints = 0;
    int wrongTouches = 0; // "Znajdź sylabę"
    std::optional<qint64> medianSolveMs;
    // How hard the word was: each wrong order and each hint asked for.
    int trouble() const { return wrongOrders + hints; }
};

// A child's progress as parents and teachers read it. Every figure comes from
// the words of one query and the syllables of another, computed when it is
// shown: nothing is kept beside the facts, so no figure can tell another
// story than the record. Days and weeks are the child's own, in the local
// time each word was met at; a week starts on Monday.
class ProgressFigures {
public:
    // today: the viewer's date, which decides what "this week" is.
    ProgressFigures(const QList<WordProgress> &words, QList<Counted> misplacedSyllables, QDate today);

    // This week; the weeks before it, at most kWeeksBefore and none before the
    // child first played; and everything.
    static constexpr int kWeeksBefore = 4;
    const PeriodFigures &thisWeek() const { return m_thisWeek; }
    const PeriodFigures &weeksBefore() const { return m_weeksBefore; }
    const PeriodFigures &all() const { return m_all; }

    // Every day and every week in which the child played, in order: a week
    // without play has no share of words solved at the first try.
    const QList<DayFigures> &days() const { return m_days; }
    const QList<WeekFigures> &weeks() const { return m_weeks; }

    // Every word met, in Polish alphabetical order.
    const QList<WordFigures> &words() const { return m_words; }
    // The words with the most wrong orders and hints, the hardest first;
    // words with neither are not hard.
    QList<WordFigures> hardestWords(int count) const;
    // The syllables most often laid where they cannot stand.
    QList<Counted> misplacedSyllables(int count) const { return m_misplaced.mid(0, count); }

    QDate firstDay() const { return m_days.isEmpty() ? QDate() : m_days.constFirst().day; }
    QDate lastDay() const { return m_days.isEmpty() ? QDate() : m_days.constLast().day; }

private:
    PeriodFigures m_thisWeek;
    PeriodFigures m_weeksBefore;
    PeriodFigures m_all;
    QList<DayFigures> m_days;
    QList<WeekFigures> m_weeks;
    QList<WordFigures> m_words;
    QList<Counted> m_misplaced;
};

// The word's tries, and whether they make it solved at the first try
// (answerOf).
WordTries triesOf(const WordProgress &word);
bool solvedAtFirstTry(const WordProgress &word);
// The word as the deck that follows the child weighs it.
PastWord pastWordOf(const WordProgress &word);

// The child's local date of meeting the word.
QDate dayMet(const WordProgress &word);

} // namespace brelonka
