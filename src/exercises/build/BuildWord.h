// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board/Board.h"
#include "exercises/Exercise.h"

namespace brelonka {

// "Ułóż słowo z sylab", the game itself: the word's syllables scattered,
// dragged or placed by the keys into the frame in their order.
class BuildWord final : public Exercise {
public:
    explicit BuildWord(ExerciseHost &host);

    bool layOut() override;
    void sayAtStart(bool newWord) override;
    void afterSolvedShown() override;

    void labelPressed(int n, QPoint cursor, bool touch) override;
    void labelMoved(int n, QPoint cursor, bool leftButtonHeld) override;
    void labelClicked(int n) override;
    void labelReleased(int n) override;
    void labelEntered(int n) override;
    void labelLeft(int n) override;
    void moveHighlight(int step) override;
    bool confirm() override;
    void takeBack() override;

private:
    void sayClickedLabel(int n);
    void answerDrop(int n, DropOutcome outcome, bool moved);

    // A finger's tap enters the label and clicks it at once: the syllable the
    // enter has just said is not said again by the click.
    int m_saidOnEnter = 0;
    bool m_pressedByTouch = false;
};

} // namespace brelonka
