// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board/Controls.h"

#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace brelonka {

class Board;
class Clock;
class PictureDisplay;
class PictureList;
class RandomSource;
class SoundOutput;
class Speech;

// What the round flow gives an exercise: the board, the voice, the pictures
// and the options it plays by, and where its facts go. The game implements
// it; an exercise never reaches the deck, the record or the options itself.
class ExerciseHost {
public:
    virtual ~ExerciseHost() = default;

    virtual Board &board() = 0;
    virtual Speech &speech() = 0;
    virtual SoundOutput &sound() = 0;
    virtual const PictureList &pictures() const = 0;
    virtual PictureDisplay &display() = 0;
    virtual RandomSource &random() = 0;
    virtual Clock &clock() = 0;
    // The board's size in the window, which the exercise's controls share.
    virtual QSize boardSize() const = 0;

    // The options an exercise answers to.
    virtual bool voiced() const = 0;        // a new word is said ("Bez głosu" off)
    virtual bool saysOnEnter() const = 0;   // a syllable pointed at is said
    virtual bool snapBeeps() const = 0;     // the snap line beeps already
    // The wrong-order sound; false when the folder has none.
    virtual bool playWrong() = 0;
    // The pictures the child may be dealt, by their index in the picture
    // list: the stage's, or the folder's.
    virtual const QList<int> &dealable() = 0;

    // The facts of the word on the board.
    virtual void wrongPlace(const QString &syllable, int place) = 0;
    virtual void wrongOrder() = 0;
    // An answer given and the one wanted: right when they are the same.
    // syllable: a syllable heard and touched, as "Znajdź sylabę" keeps it.
    virtual void answered(const QString &given, const QString &wanted, bool syllable = false) = 0;
    // The word is done, right at last: its end goes into the record.
    virtual void solved() = 0;
    // The word said as "SŁOWO" says it, without counting as a hint.
    virtual void playWord() = 0;
    // The reward the options choose.
    virtual void reward() = 0;
    // An exercise's own timer changed what the board shows.
    virtual void boardChanged() = 0;
};

// One exercise: what the board shows for the picture dealt, what the
// child's touches, keys and drops mean, when the word is done and what is
// said. The round flow deals the word, keeps the buttons of the round and
// the record, and passes everything else here. Labels are numbered 1 to 10.
class Exercise {
public:
    virtual ~Exercise() = default;

    // The dealt picture is selected in the picture list: its board. False
    // when this word cannot be played here (too few others to choose
    // among): the round flow deals another.
    virtual bool layOut() = 0;
    // The frame has its place for this word (it is centred after the
    // layout): what the exercise writes in it.
    virtual void framed() {}
    // What is said as the word starts: at the delay timer's tick for a new
    // word, at once after a shuffle.
    virtual void sayAtStart(bool newWord) = 0;
    // The word is left (next, skip, shuffle): the exercise's own timers stop.
    virtual void leave() {}
    // The right order was found a moment ago and the board now shows the
    // solved word: what follows it (a reward, the word heard whole).
    virtual void afterSolvedShown() = 0;

    // The round's buttons are set as the options say: what the exercise
    // hides of them, or shows of its own.
    virtual void adjustButtons() {}
    // "SŁOWO" pressed: false when the exercise leaves it to the round flow,
    // which says the word as a hint.
    virtual bool sayAgain() { return false; }

    // A syllable label's mouse events (touch: a finger's press).
    virtual void labelPressed(int n, QPoint cursor, bool touch) { Q_UNUSED(n) Q_UNUSED(cursor) Q_UNUSED(touch) }
    virtual void labelMoved(int n, QPoint cursor, bool leftButtonHeld)
    {
        Q_UNUSED(n) Q_UNUSED(cursor) Q_UNUSED(leftButtonHeld)
    }
    virtual void labelClicked(int n) { Q_UNUSED(n) }
    virtual void labelReleased(int n) { Q_UNUSED(n) }
    virtual void labelEntered(int n) { Q_UNUSED(n) }
    virtual void labelLeft(int n) { Q_UNUSED(n) }
    // One of the exercise's own controls pressed: a picture or a number.
    virtual void chosen(ControlId id) { Q_UNUSED(id) }
    // A press on the board itself, outside every control.
    virtual void boardClicked(QPoint at) { Q_UNUSED(at) }

    // The keyboard: the arrows move a highlight, Space and Enter answer
    // (false when nothing was there to answer, so that the round flow may
    // go on to the next word), Backspace takes back.
    virtual void moveHighlight(int step) { Q_UNUSED(step) }
    virtual bool confirm() { return false; }
    virtual void takeBack() {}
    // The exercise's own control under the highlight, when there is one.
    virtual std::optional<ControlId> highlightedControl() const { return std::nullopt; }

protected:
    explicit Exercise(ExerciseHost &host)
        : m_host(host)
    {
    }
    ExerciseHost &host() { return m_host; }
    const ExerciseHost &host() const { return m_host; }

private:
    ExerciseHost &m_host;
};

} // namespace brelonka
