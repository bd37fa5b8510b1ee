// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "seams/Record.h"

#include <QString>

#include <array>

namespace brelonka {

// How the record writes each outcome, and how a parent reads it.
struct OutcomeRow {
    WordOutcome outcome;
    const char *key;
    const char16_t *text;
};
inline constexpr std::array kOutcomes{
    OutcomeRow{WordOutcome::Solved, "solved", u"ułożone"},
    OutcomeRow{WordOutcome::Skipped, "skipped", u"pominięte"},
    OutcomeRow{WordOutcome::Unfinished, "unfinished", u"nieskończone"},
};

// How the record writes each hint.
struct HintRow {
    Hint hint;
    const char *key;
};
inline constexpr std::array kHints{
    HintRow{Hint::NextSyllable, "next_syllable"},     HintRow{Hint::WrittenWord, "written_word"},
    HintRow{Hint::SpokenWord, "spoken_word"},         HintRow{Hint::SpokenSyllables, "spoken_syllables"},
    HintRow{Hint::SplitView, "split_view"},
};

inline const OutcomeRow &rowOf(WordOutcome outcome)
{
    for (const OutcomeRow &row : kOutcomes) {
        if (row.outcome == outcome)
            return row;
    }
    return kOutcomes.back();
}

inline QString outcomeKey(WordOutcome outcome)
{
    return QLatin1String(rowOf(outcome).key);
}

// A word without an end, or with one this version does not know, is unfinished.
inline WordOutcome outcomeOfKey(const QString &key)
{
    for (const OutcomeRow &row : kOutcomes) {
        if (key == QLatin1String(row.key))
            return row.outcome;
    }
    return WordOutcome::Unfinished;
}

inline QString outcomeText(WordOutcome outcome)
{
    return QString::fromUtf16(rowOf(outcome).text);
}

inline QString hintKey(Hint hint)
{
    for (const HintRow &row : kHints) {
        if (row.hint == hint)
            return QLatin1String(row.key);
    }
    return {};
}

} // namespace brelonka
