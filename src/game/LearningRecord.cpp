// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/LearningRecord.h"

#include "catalogue/PictureName.h"

#include <QUuid>

#include <utility>

namespace brelonka {

// Writes what happens during a word to the store as facts under the word's id, and tallies the
// same events so that lastWord can sum them up. wordMet must come first: it ends any word still
// open and resets the tallies. Touches and answers count only while the word is open, but wrong
// places, wrong orders and hints are also stored after its end. The store and the clock are held
// by reference and must outlive the record.
LearningRecord::LearningRecord(FactStore &store, const WallClock &clock, QString childId)
    : m_store(store)
    , m_clock(clock)
    , m_childId(std::move(childId))
{
}

Fact LearningRecord::next(Fact::Kind kind)
{
    Fact fact;
    fact.kind = kind;
    fact.wordId = m_wordId;
    // Each call uses up a number, so a fact taken here should be appended. wordMet builds its own
    // fact, and the first one after it is step 1.
    fact.step = ++m_step;
    fact.atMs = m_clock.nowMs();
    return fact;
}

void LearningRecord::wordMet(const QString &folder, const QString &word, const QString &picture,
                             const QString &exercise)
{
    // Must run before the id and tallies change, or the old word's end would be written under the
    // new word's id.
    close();
    m_wordId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    m_step = 0;
    m_ended = false;
    m_word = word;
    m_syllables = syllablesOf(PictureNameOf(picture));
    m_misplaced.clear();
    m_tries = {};
    Fact fact;
    fact.kind = Fact::Kind::WordMet;
    fact.wordId = m_wordId;
    fact.atMs = m_clock.nowMs();
    // Gives lastWord a time even before the word has ended.
    m_endMs = fact.atMs;
    fact.utcOffsetS = m_clock.utcOffsetS();
    fact.childId = m_childId;
    fact.folder = folder;
    fact.word = word;
    fact.picture = picture;
    fact.exercise = exercise;
    m_store.append(fact);
}

void LearningRecord::syllableTouched(const QString &syllable, const QString &wanted)
{
    if (!wordOpen())
        return;
    Fact fact = next(Fact::Kind::SyllableTouched);
    fact.syllable = syllable;
    fact.wanted = wanted;
    if (syllable != wanted) {
        ++m_tries.wrongTouches;
        // The wanted syllable is noted, not the touched one, as it is the one the child missed.
        // Right touches are stored too, but change no tally.
        m_misplaced.append(wanted);
    }
    m_store.append(fact);
}

void LearningRecord::answerGiven(const QString &given, const QString &wanted)
{
    if (!wordOpen())
        return;
    Fact fact = next(Fact::Kind::AnswerGiven);
    fact.syllable = given;
    fact.wanted = wanted;
    // No syllable is noted as misplaced here. If none is noted otherwise, LearnerModel spreads the
    // trouble over the whole word.
    if (given != wanted)
        ++m_tries.wrongTouches;
    m_store.append(fact);
}

void LearningRecord::wrongPlace(const QString &syllable, int place)
{
    // Asks only that a word was met, not that it is open, so a mistake made after solving it is
    // still stored and counted.
    if (m_wordId.isEmpty())
        return;
    Fact fact = next(Fact::Kind::WrongPlace);
    fact.syllable = syllable;
    fact.place = place;
    ++m_tries.wrongPlaces;
    m_misplaced.append(syllable);
    m_store.append(fact);
}

void LearningRecord::wrongOrder()
{
    if (m_wordId.isEmpty())
        return;
    m_store.append(next(Fact::Kind::WrongOrder));
    ++m_tries.wrongOrders;
}

void LearningRecord::hintUsed(Hint hint)
{
    if (m_wordId.isEmpty())
        return;
    Fact fact = next(Fact::Kind::HintUsed);
    fact.hint = hint;
    // A hint after the end is stored, but is not held against the answer.
    if (wordOpen())
        ++m_tries.hintsBeforeEnd;
    m_store.append(fact);
}

void LearningRecord::wordEnded(WordOutcome outcome)
{
    // A solved word shuffled and solved again, or skipped after it was
    // solved, has ended already: its first end is the one that counts.
    if (!wordOpen())
        return;
    Fact fact = next(Fact::Kind::WordEnded);
    fact.outcome = outcome;
    m_ended = true;
    // The same clock reading serves the stored fact and lastWord, so the two agree.
    m_endMs = fact.atMs;
    m_tries.outcome = outcome;
    m_store.append(fact);
}

std::optional<PastWord> LearningRecord::lastWord() const
{
    if (m_wordId.isEmpty())
        return std::nullopt;
    // For a word still open this is the tally so far.
    return PastWord{m_word, m_endMs, answerOf(m_tries), m_syllables, m_misplaced,
                    m_tries.outcome == WordOutcome::Skipped};
}

void LearningRecord::close()
{
    wordEnded(WordOutcome::Unfinished);
}

} // namespace brelonka
