// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <memory>

namespace brelonka {

// A repeating timer of the game window. The game relies on one property that
// QTimer does not have: switching on a timer that already runs changes
// nothing, so the pending tick keeps its time instead of being postponed.
class Timer {
public:
    virtual ~Timer() = default;

    virtual void switchOn() = 0;   // no effect while the timer is on
    virtual void switchOff() = 0;
    virtual bool isOn() const = 0;
    virtual int interval() const = 0;
    virtual void setHandler(std::function<void()> onTick) = 0;
};

// Makes the timers; tests hand out timers that advance only when told.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::unique_ptr<Timer> createTimer(int intervalMs) = 0;
};

} // namespace brelonka
