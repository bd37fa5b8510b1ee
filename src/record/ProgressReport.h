// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "record/ProgressFigures.h"
#include "record/RecordDatabase.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>

namespace brelonka {

// The words met as a spreadsheet reads them: UTF-8 with a byte-order mark
// (without it Polish spreadsheets read the file in the system's code page),
// a header row, commas, a field with a comma, a quote or a line break
// in quotes (RFC 4180); a text field a spreadsheet would run as a formula
// (=, +, -, @, a tab or a carriage return first) as '= ... in quotes, so
// that it stays text. The columns: child, met_at (the child's local time),
// folder, word, picture, outcome, wrong_orders, wrong_places, hints, seconds
// (from meeting the word to its end, wholeSeconds; empty for an unfinished
// word), first_try (1 when answerOf says so, else 0).
QByteArray progressCsv(const QList<WordProgress> &rows);

// The same rows as lines a parent reads.
QString progressText(const QList<WordProgress> &rows);

// The figures of one child (by name) from the record; empty, with the
// record's error, when it cannot be read.
// exercise: the figures of that exercise's words alone (its word, as
// --exercise names it); empty: of every exercise.
std::optional<ProgressFigures> readProgress(RecordDatabase &record, const QString &childName, QDate today,
                                            const QString &exercise = {});

// A child's figures as a parent reads them: a line per figure, this week
// against the weeks before (on average a week) and since the first game.
struct SummaryLine {
    QString label;
    QString tooltip; // what the figure counts
    QString thisWeek;
    QString weeksBefore;
    QString all;
};
QStringList summaryHeaders();
QList<SummaryLine> progressSummary(const ProgressFigures &figures);

// The columns of the table of words: a header of one or two lines, and a
// value where a number sorts as a number.
struct WordColumn {
    const char16_t *header;
    const char16_t *tooltip;
    QVariant (*value)(const WordFigures &);
};
extern const std::array<WordColumn, 10> kWordColumns;

// "Gra od 1 września 2026 do 2 stycznia 2027. Dni gry: 3, ...", or that the
// child has not played yet.
QString playedText(const ProgressFigures &figures);

// "kot: złe ułożenia 3, podpowiedzi 1 (spotkane 2 razy)", the word as
// shownName shows it.
QString hardWordText(const WordFigures &word);
// "bu: 5 razy", the syllable as shownName shows it.
QString countedText(const Counted &counted);
// Milliseconds as whole seconds, the nearest: the one rounding of every
// time shown or written.
qint64 wholeSeconds(qint64 ms);
// 75 s as "1 min 15 s"; "—" for no time.
QString durationText(std::optional<qint64> ms);
// A date as Polish prose: "2 stycznia 2027".
QString dateText(QDate day);

} // namespace brelonka
