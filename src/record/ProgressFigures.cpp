// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "record/ProgressFigures.h"

#include "catalogue/PictureName.h"

#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QSet>
#include <QTimeZone>

#include <algorithm>
#include <map>
#include <utility>

namespace brelonka {

// Turns the list of words a child met into figures for periods, days, weeks and single words. The
// constructor goes through the list twice: once for the earliest Monday, which bounds the weeks
// before this one, and once to add each word to its sums. Ordered maps give days and weeks by
// date, while the words come out of a hash and are sorted at the end. The helpers settle what a
// first try is, which day a word belongs to and how long it took, so that the sums follow the same
// rules.
QCollator polishCollator()
{
    QCollator polish{QLocale(QLocale::Polish, QLocale::Poland)};
    polish.setCaseSensitivity(Qt::CaseInsensitive);
    return polish;
}

bool solvedAtFirstTry(const WordProgress &word)
{
    return answerOf(triesOf(word)) == Answer::FirstTry;
}

WordTries triesOf(const WordProgress &word)
{
    // Filled by position, so the order must follow the fields of WordTries. The tries take
    // hintsBeforeEnd, while the figures of a word add up hints.
    return {word.outcome, word.wrongOrders, word.wrongPlaces, word.hintsBeforeEnd, word.wrongTouches};
}

PastWord pastWordOf(const WordProgress &word)
{
    // A word without an end counts from the moment it was met.
    return {word.word, word.endMs.value_or(word.metMs), answerOf(triesOf(word)), syllablesOf(PictureNameOf(word.picture)),
            word.misplaced, word.outcome == WordOutcome::Skipped};
}

QDate dayMet(const WordProgress &word)
{
    // The offset stored with the word decides, not the viewer's zone: 23:30 UTC with an offset of
    // 3600 belongs to the next day.
    return QDateTime::fromMSecsSinceEpoch(word.metMs, QTimeZone(word.utcOffsetS)).date();
}

namespace {

QDate mondayOf(QDate day)
{
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday: a Wednesday goes back 2 days, a Sunday
    // 6.
    return day.addDays(1 - day.dayOfWeek());
}

std::optional<qint64> solveMs(const WordProgress &word)
{
    if (word.outcome != WordOutcome::Solved || !word.endMs)
        return std::nullopt;
    // A clock set back between the two moments would give a negative time; it counts as 0.
    return std::max<qint64>(0, *word.endMs - word.metMs);
}

// Takes its own copy of the list, since nth_element reorders it.
std::optional<qint64> median(QList<qint64> times)
{
    if (times.isEmpty())
        return std::nullopt;
    const auto middle = times.begin() + times.size() / 2;
    std::nth_element(times.begin(), middle, times.end());
    if (times.size() % 2 == 1)
        return *middle;
    // With an even count, middle is the upper of the two middle times and the lower is the largest
    // before it: 8, 2, 6, 4 gives 6 and 4, so 5.
    const qint64 below = *std::max_element(times.begin(), middle);
    return below + (*middle - below) / 2;
}

// Adds up the words of one period; the period's weeks are the caller's.
class PeriodSum {
public:
    void add(const WordProgress &word, QDate day)
    {
        m_days.insert(day);
        ++m_figures.met;
        if (word.outcome == WordOutcome::Solved)
            ++m_figures.solved;
        if (solvedAtFirstTry(word))
            ++m_figures.firstTry;
        if (const std::optional<qint64> ms = solveMs(word))
            m_times.append(*ms);
    }
    PeriodFigures figures(int weeks) const
    {
        PeriodFigures figures = m_figures;
        figures.weeks = weeks;
        figures.days = static_cast<int>(m_days.size());
        figures.medianSolveMs = median(m_times);
        return figures;
    }

private:
    PeriodFigures m_figures;
    QSet<QDate> m_days;
    QList<qint64> m_times;
};

} // namespace

ProgressFigures::ProgressFigures(const QList<WordProgress> &words, QList<Counted> misplacedSyllables, QDate today)
    : m_misplaced(std::move(misplacedSyllables))
{
    const QDate thisMonday = mondayOf(today);
    QDate firstMonday;
    for (const WordProgress &word : words) {
        const QDate monday = mondayOf(dayMet(word));
        if (!firstMonday.isValid() || monday < firstMonday)
            firstMonday = monday;
    }
    // Without words firstMonday is invalid and sorts before every date, so the later one is still
    // four weeks back; hence the isValid() check where the weeks are counted.
    const QDate beforeFrom = std::max(firstMonday, thisMonday.addDays(-7 * kWeeksBefore));

    PeriodSum thisWeek;
    PeriodSum before;
    PeriodSum all;
    std::map<QDate, DayFigures> days;
    std::map<QDate, WeekFigures> weeks;
    QHash<QString, WordFigures> byWord;
    QHash<QString, QList<qint64>> wordTimes;
    for (const WordProgress &word : words) {
        const QDate day = dayMet(word);
        const QDate monday = mondayOf(day);
        all.add(word, day);
        // Words from weeks before beforeFrom, or after this one, count only in the sum of
        // everything.
        if (monday == thisMonday)
            thisWeek.add(word, day);
        else if (monday >= beforeFrom && monday < thisMonday)
            before.add(word, day);

        DayFigures &onDay = days[day];
        onDay.day = day;
        ++onDay.met;
        WeekFigures &inWeek = weeks[monday];
        inWeek.monday = monday;
        ++inWeek.met;
        WordFigures &figures = byWord[word.word];
        figures.word = word.word;
        ++figures.met;
        figures.wrongOrders += word.wrongOrders;
        figures.wrongPlaces += word.wrongPlaces;
        figures.hints += word.hints;
        figures.wrongTouches += word.wrongTouches;
        if (word.outcome == WordOutcome::Solved) {
            ++onDay.solved;
            ++figures.solved;
        }
        if (word.outcome == WordOutcome::Skipped)
            ++figures.skipped;
        if (solvedAtFirstTry(word)) {
            ++inWeek.firstTry;
            ++figures.firstTry;
        }
        if (const std::optional<qint64> ms = solveMs(word))
            wordTimes[word.word].append(*ms);
    }

    m_thisWeek = thisWeek.figures(1);
    // Weeks without play count too: a first Monday 14 days back gives 2, and a child who began
    // this week gives 0.
    m_weeksBefore = before.figures(firstMonday.isValid() && beforeFrom < thisMonday
                                       ? static_cast<int>(beforeFrom.daysTo(thisMonday) / 7)
                                       : 0);
    // Both end weeks count, hence the 1: Mondays 14 days apart span 3 weeks.
    m_all = all.figures(weeks.empty() ? 0
                                      : static_cast<int>(weeks.begin()->first.daysTo(weeks.rbegin()->first) / 7) + 1);
    for (const auto &[day, figures] : days)
        m_days.append(figures);
    for (const auto &[monday, figures] : weeks)
        m_weeks.append(figures);
    for (auto it = byWord.begin(); it != byWord.end(); ++it) {
        // A word never solved has no entry in wordTimes; value() then gives an empty list, and the
        // median stays null.
        it->medianSolveMs = median(wordTimes.value(it.key()));
        m_words.append(*it);
    }
    const QCollator polish = polishCollator();
    std::sort(m_words.begin(), m_words.end(), [&polish](const WordFigures &a, const WordFigures &b) {
        return polish.compare(a.word, b.word) < 0;
    });
}

QList<WordFigures> ProgressFigures::hardestWords(int count) const
{
    QList<WordFigures> hard;
    for (const WordFigures &word : m_words) {
        if (word.trouble() > 0)
            hard.append(word);
    }
    // Stable: among words as hard, the alphabet decides.
    std::stable_sort(hard.begin(), hard.end(),
                     [](const WordFigures &a, const WordFigures &b) { return a.trouble() > b.trouble(); });
    return hard.mid(0, count);
}

} // namespace brelonka
