// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/build/BuildWord.h"

#include "catalogue/PictureList.h"
#include "exercises/Exercises.h"
#include "sound/Speech.h"

namespace brelonka {

std::unique_ptr<Exercise> makeBuildWord(ExerciseHost &host)
{
    return std::make_unique<BuildWord>(host);
}

BuildWord::BuildWord(ExerciseHost &host)
    : Exercise(host)
{
}

bool BuildWord::layOut()
{
    host().board().LayOutWord(host().pictures().selectedName());
    return true;
}

// A new word is said, unless the options keep it unsaid; a shuffle says nothing.
void BuildWord::sayAtStart(bool newWord)
{
    if (newWord && host().voiced())
        host().speech().sayWord(true);
}

void BuildWord::afterSolvedShown()
{
    host().reward();
}

void BuildWord::sayClickedLabel(int n)
{
    const Word &word = host().board().word();
    // The solved word clicked is said again, as by "SŁOWO", but the child
    // asked for no hint: it is read already.
    if (n == 1 && word.Solved && !word.SplitShown) {
        host().playWord();
        return;
    }
    // The release that ends a drag is no request to hear the syllable.
    if (word.Dragging)
        return;
    if (host().speech().saySyllable(host().board().view().label(n).caption, word.count() == 1))
        host().board().rememberSpokenSyllable(n);
}

void BuildWord::labelPressed(int n, QPoint cursor, bool touch)
{
    m_pressedByTouch = touch;
    if (host().board().view().label(n).mode == LabelMode::Full)
        host().board().pressLabel(n, cursor);
}

void BuildWord::labelMoved(int n, QPoint cursor, bool leftButtonHeld)
{
    if (host().board().view().label(n).mode == LabelMode::Full)
        host().board().dragLabel(n, cursor, leftButtonHeld);
}

void BuildWord::labelClicked(int n)
{
    const bool saidByTheTap = m_pressedByTouch && m_saidOnEnter == n;
    m_saidOnEnter = 0;
    if (host().board().view().label(n).mode != LabelMode::Frozen && !saidByTheTap)
        sayClickedLabel(n);
}

void BuildWord::labelReleased(int n)
{
    Board &board = host().board();
    if (board.view().label(n).mode != LabelMode::Full)
        return;
    // A release without a drag is a click, which put nothing anywhere.
    const bool moved = board.word().Dragging;
    answerDrop(n, board.dropLabel(n), moved);
}

void BuildWord::answerDrop(int n, DropOutcome outcome, bool moved)
{
    Board &board = host().board();
    if (outcome == DropOutcome::Wrong && host().playWrong())
        board.setEnabled(ControlId::BDalej, false);
    // A click on a placed syllable is answered as a drop, but it changed
    // no order: the record keeps only what the child did.
    if (!moved)
        return;
    if (const std::optional<int> place = board.misplacedAt(n))
        host().wrongPlace(board.syllableOn(n), *place);
    if (outcome == DropOutcome::Wrong)
        host().wrongOrder();
    else if (outcome == DropOutcome::Solved)
        host().solved();
}

void BuildWord::labelEntered(int n)
{
    Board &board = host().board();
    if (board.view().label(n).mode == LabelMode::Frozen || !board.colourOnEnter(n))
        return;
    if (host().saysOnEnter()) {
        sayClickedLabel(n);
        m_saidOnEnter = n;
    }
}

void BuildWord::labelLeft(int n)
{
    m_saidOnEnter = 0;
    if (host().board().view().label(n).mode != LabelMode::Frozen)
        host().board().leaveLabel(n);
}

// The keyboard's pointer: reaching a syllable says it as the mouse's does
// when the option asks for that.
void BuildWord::moveHighlight(int step)
{
    Board &board = host().board();
    board.moveHighlight(step);
    const int n = board.highlighted();
    if (n != 0 && host().saysOnEnter())
        host().speech().saySyllable(board.view().label(n).caption, board.word().count() == 1);
}

bool BuildWord::confirm()
{
    Board &board = host().board();
    if (const int n = board.highlighted(); n != 0) {
        answerDrop(n, board.placeHighlighted(), true);
        return true;
    }
    if (!board.syllablesToPlace().empty()) {
        moveHighlight(1);
        return true;
    }
    return false;
}

void BuildWord::takeBack()
{
    host().board().takeBackLast();
}

} // namespace brelonka
