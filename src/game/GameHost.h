// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Game.h"

namespace brelonka {

// What an exercise is given: the game's own parts, and where its facts go.
// Only Game.cpp includes it.
class Game::Host final : public ExerciseHost {
public:
    // Keeps only a reference, so the game must outlive its host.
    explicit Host(Game &game)
        : m_game(game)
    {
    }

    Board &board() override { return m_game.m_board; }
    Speech &speech() override { return m_game.m_speech; }
    SoundOutput &sound() override { return m_game.m_sound; }
    const PictureList &pictures() const override { return m_game.m_pictures; }
    PictureDisplay &display() override { return m_game.m_services.display; }
    RandomSource &random() override { return m_game.m_services.random; }
    Clock &clock() override { return m_game.m_services.clock; }
    QSize boardSize() const override { return m_game.m_window.boardSize(); }

    // The option is stored as a negative: the game is voiced while CBNoGlos is off.
    bool voiced() const override { return !m_game.m_options.isOn(Option::CBNoGlos); }
    bool saysOnEnter() const override { return m_game.m_options.isOn(Option::CBPlayOnMouseEnter); }
    bool snapBeeps() const override
    {
        // Both options must be on; CBBeep without CBGrid makes no beep on snapping.
        return m_game.m_options.isOn(Option::CBGrid) && m_game.m_options.isOn(Option::CBBeep);
    }
    // The file is looked up at each call, so a changed choice of sound takes effect at the next
    // wrong answer.
    bool playWrong() override { return m_game.m_player.play(m_game.m_options.soundFiles().WrongFile); }
    const QList<int> &dealable() override { return m_game.dealable(); }

    void wrongPlace(const QString &syllable, int place) override
    {
        // The game may be keeping no record; the fact is then dropped here, so that exercises can
        // report without asking first.
        if (m_game.m_record)
            m_game.m_record->wrongPlace(syllable, place);
    }
    void wrongOrder() override
    {
        if (m_game.m_record)
            m_game.m_record->wrongOrder();
    }
    void answered(const QString &given, const QString &wanted, bool syllable) override
    {
        if (!m_game.m_record)
            return;
        // The flag decides what a mistake tells: syllableTouched also notes the wanted syllable as
        // misplaced, while answerGiven only counts a wrong touch.
        if (syllable)
            m_game.m_record->syllableTouched(given, wanted);
        else
            m_game.m_record->answerGiven(given, wanted);
    }
    // An exercise reports only success this way, so the outcome is fixed here.
    void solved() override { m_game.endWord(WordOutcome::Solved); }
    void playWord() override { m_game.playWord(); }
    void reward() override { m_game.playReward(); }
    void boardChanged() override { emit m_game.changed(); }

private:
    Game &m_game;
};

} // namespace brelonka
