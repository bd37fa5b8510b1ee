// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace brelonka {

// The hints a child can ask for, as the record keeps them.
enum class Hint { NextSyllable, WrittenWord, SpokenWord, SpokenSyllables, SplitView };

// How a word met ended. A word the game never wrote an end for (it was
// killed, or the machine went down) reads as unfinished.
enum class WordOutcome { Solved, Skipped, Unfinished };

// How a word met went, as the deck that follows the child weighs
// it and the record tells it.
enum class Answer {
    FirstTry,   // solved with no wrong order, no syllable out of place, no hint, no wrong touch
    Trouble,    // solved after any of those, or skipped
    Unfinished, // left on the board: the game closed; it says nothing
};

// What a child did on one word that decides whether it was solved at the
// first try. The hints asked for once the word was solved (its split view)
// helped no try and are not among them.
struct WordTries {
    WordOutcome outcome = WordOutcome::Unfinished;
    int wrongOrders = 0;
    int wrongPlaces = 0;
    int hintsBeforeEnd = 0;
    // A syllable touched in "Znajdź sylabę" that was not the one heard, or
    // another exercise's answer that was not the one wanted.
    int wrongTouches = 0;
};

// The one meaning of "za pierwszym razem", for the deck, the figures, the
// report and the spreadsheet alike, and the words that tell it to a parent.
constexpr Answer answerOf(const WordTries &tries)
{
    if (tries.outcome == WordOutcome::Unfinished)
        return Answer::Unfinished;
    const bool clean = tries.wrongOrders == 0 && tries.wrongPlaces == 0 && tries.hintsBeforeEnd == 0
                       && tries.wrongTouches == 0;
    return tries.outcome == WordOutcome::Solved && clean ? Answer::FirstTry : Answer::Trouble;
}
inline constexpr char16_t kFirstTryMeaning[] =
    u"Za pierwszym razem: ułożone bez złego ułożenia, bez sylaby położonej nie na miejscu, "
    u"bez złego wskazania w „Znajdź sylabę” i bez podpowiedzi przed ułożeniem.";

// A word a child met, oldest first: the same word in any folder is one word.
struct PastWord {
    QString word;
    qint64 atMs = 0; // when it ended; when it was met, for a word that never did
    Answer answer = Answer::Unfinished;
    QStringList syllables; // as its picture splits it
    // The syllables placed at a wrong place, in order, and in "Znajdź
    // sylabę" those heard and not found.
    QStringList misplaced;
    bool skipped = false;
    friend bool operator==(const PastWord &, const PastWord &) = default;
};

// One row of the record: something that happened to one word a child met.
// A word met names its word by an id the game makes, so that each later
// fact can be written at once, without asking the store for a key.
struct Fact {
    enum class Kind { WordMet, WrongPlace, WrongOrder, HintUsed, WordEnded, SyllableTouched, AnswerGiven };
    Kind kind = Kind::WordMet;
    QString wordId;
    // The fact's number within its word, 0 for the word met; it orders a
    // word's facts and keeps each one from being written twice.
    int step = 0;
    qint64 atMs = 0;    // milliseconds since 1970 in UTC
    // WordMet only.
    QString childId;
    QString folder;     // the picture folder, absolute
    QString word;       // the spoken word
    QString picture;    // the picture's file name: the word in syllables
    int utcOffsetS = 0; // the local time's offset, so that days are the child's days
    QString exercise = QStringLiteral("build"); // the exercise's word, as --exercise names it
    // WrongPlace: the syllable and its place in the frame, 1 leftmost.
    // SyllableTouched: the syllable touched, and the one heard (wanted);
    // the answer was right when they are the same. AnswerGiven: the same
    // for the other exercises' answers (a number of syllables, a word).
    QString syllable;
    int place = 0;
    QString wanted;
    Hint hint = Hint::NextSyllable;
    WordOutcome outcome = WordOutcome::Unfinished;
};

// Where the facts go. Appending must be quick and must not wait for the
// disk or the network: a child's drag or a sound is never held up by it.
class FactStore {
public:
    virtual ~FactStore() = default;
    virtual void append(const Fact &fact) = 0;
    // The program closes: what was appended is written before this returns.
    virtual void finish() = 0;
};

// The wall clock of the record, which tests set by hand.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual qint64 nowMs() const = 0;
    virtual int utcOffsetS() const = 0;
};

// A child who plays, as the parents named them.
struct Child {
    QString id;
    QString name;
    QString colour; // #rrggbb
};

} // namespace brelonka
