// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace brelonka {

class Board;
class Clock;
class ExerciseOptions;
class Options;
class Timer;

// "Napisy do dźwięków": each sound's visual twin on the board, as the sound
// starts, for a moment: the text said (a recording's name is what it says),
// the wrong-order sound, the reward, the snap beep.
class Captions {
public:
    // A caption stays as long as a word takes to say and read; the snap
    // line's mark is a moment, once (never a flash).
    static constexpr int kShownMs = 2000;
    static constexpr int kSnapMarkMs = 400;

    struct Services {
        Board &board;
        Clock &clock;
        const Options &options;
        const ExerciseOptions &exercises;
        std::function<void()> changed;
    };
    explicit Captions(Services services);
    ~Captions();

    // A sound is to start: a file (path) or a text in the voice.
    void heard(const QString &path, const QString &text);
    void beeped();
    // The captions were switched off: what is shown goes at once.
    void switchedOff();

private:
    Services m_services;
    std::unique_ptr<Timer> m_shown;
    std::unique_ptr<Timer> m_snapMarked;
};

} // namespace brelonka
