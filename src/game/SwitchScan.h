// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board/Controls.h"

#include <QList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace brelonka {

class Board;
class Clock;
class ExerciseOptions;
class Timer;

// Switch access: what can be chosen now, in the scan's order (the syllables
// still to place, the exercise's pictures and numbers, the round's buttons,
// ">>>" last), the ring on one of them, and the ringed one chosen. With one
// switch the ring moves on by itself at the adult's speed.
class SwitchScan {
public:
    struct Services {
        Board &board;
        Clock &clock;
        const ExerciseOptions &exercises;
        std::vector<ControlId> buttons;            // the round's, in the scan's order
        std::function<void()> confirm;             // the ringed syllable placed or answered
        std::function<void(ControlId)> choose;     // an exercise's control
        std::function<void(ControlId)> press;      // a button of the round
        std::function<void()> changed;
    };
    explicit SwitchScan(Services services);
    ~SwitchScan();

    void next();
    void choose();
    // From the start again, at the speed now set: after a choice, and when
    // the options change.
    void restart();
    // The control the ring is on, when it is one.
    std::optional<ControlId> control() const { return m_control; }

private:
    struct Item {
        int label = 0;
        std::optional<ControlId> control;
    };
    QList<Item> items() const;
    void startTimer();

    Services m_services;
    std::unique_ptr<Timer> m_timer;
    int m_at = -1;
    std::optional<ControlId> m_control;
    int m_label = 0; // the syllable the ring is on
};

} // namespace brelonka
