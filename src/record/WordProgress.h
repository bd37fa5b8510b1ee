// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "seams/Record.h"

#include <QCollator>
#include <QString>
#include <QStringList>

#include <optional>

namespace brelonka {

// One word a child met, as the record tells it: every count is counted by
// the query from the facts, none is kept beside them.
struct WordProgress {
    QString child;
    QString folder;
    QString word;
    QString picture;
    qint64 metMs = 0;
    int utcOffsetS = 0;
    WordOutcome outcome = WordOutcome::Unfinished;
    std::optional<qint64> endMs;
    int wrongOrders = 0;
    int wrongPlaces = 0;
    int hints = 0;
    int hintsBeforeEnd = 0; // the rest were asked for once the word was solved
    // "Znajdź sylabę": the syllables touched that were not the one heard.
    int wrongTouches = 0;
    QString exercise = QStringLiteral("build");
    QString id; // the record's own key of the word met
    // The syllables the word went wrong on, in order: each placed at a wrong
    // place, and in "Znajdź sylabę" each heard and not found.
    QStringList misplaced;
};

// A text and how many times the record holds it.
struct Counted {
    QString text;
    int count = 0;
    friend bool operator==(const Counted &, const Counted &) = default;
};

// Names, words and syllables in the order a Polish reader expects them.
QCollator polishCollator();

} // namespace brelonka
