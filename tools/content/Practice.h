// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content/WordList.h"
#include "game/PracticeScheduler.h"
#include "seams/RandomSource.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <random>

namespace brelonka {

// The deck that follows the child, spoken to a line at a time
// (docs/LEARNING.md): "<time-ms> start", then "<time-ms> <outcome>
// [syllable ...]" for each word dealt; each answered by "next <word>".
// The deck is the game's, fed what the record would give it.
class PracticeDialogue {
public:
    // words: at least one (the command refuses an empty list).
    PracticeDialogue(const QList<WordEntry> &words, std::uint32_t seed);

    struct Reply {
        QString line;  // "next <word>"
        QString error; // why the line is malformed, in Polish
    };
    Reply answer(const QString &line);

private:
    class Random final : public RandomSource {
    public:
        explicit Random(std::uint32_t seed)
            : m_engine(seed)
        {
        }
        int random(int n) override;
        void seed(std::uint32_t value) override { m_engine.seed(value); }

    private:
        std::mt19937 m_engine;
    };
    Reply dealt(qint64 atMs);

    QList<WordEntry> m_entries;
    Random m_random;
    PracticeScheduler m_deck;
    std::optional<qint64> m_lastMs; // set by "start"
    int m_dealt = 0;
};

// The dialogue on two streams, until the end of the input: 0, or 2 after a
// malformed line, told on standard error with its number.
int practiceOn(const QList<WordEntry> &words, std::uint32_t seed, std::FILE *in, std::FILE *out);

} // namespace brelonka
