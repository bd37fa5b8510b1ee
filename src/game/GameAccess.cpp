// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's part of "Dostępność": the switches' keys, the calm game.

#include "game/Game.h"

#include "seams/Timer.h"

namespace brelonka {

namespace {

// "Spokojna gra": half as loud.
constexpr double kCalmVolume = 0.5;

} // namespace

void Game::spaceKey()
{
    switch (m_exercises.switches()) {
    case 0:
        confirmKey();
        return;
    case 1:
        m_scan.choose();
        return;
    default:
        m_scan.next();
        return;
    }
}

void Game::enterKey()
{
    if (m_exercises.switches() == 0)
        confirmKey();
    else
        m_scan.choose();
}

void Game::pressButton(ControlId id)
{
    for (const auto &[button, action] : kButtonActions) {
        if (button == id)
            (this->*action)();
    }
}

void Game::completeAtOnce()
{
    if (!m_exercises.calm() || !m_orderOk->isOn())
        return;
    m_orderOk->switchOff();
    m_board.TimerOrderOkTimer();
    m_exercise->afterSolvedShown();
}

// Quieter, a plain background, the hint's ring steady: from now on.
void Game::applyCalm()
{
    const bool calm = m_exercises.calm();
    m_sound.setVolume(calm ? kCalmVolume : 1.0);
    m_hints.setSteady(calm);
    if (calm)
        m_hints.stopBlink();
    m_window.background = calm ? kDefaultColour : m_chosenBackground;
}

} // namespace brelonka
