// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "seams/Timer.h"

#include <QTimer>

namespace brelonka {

// Lets a QTimer drive one replaceable handler: a timer begins switched off with the interval given
// to createTimer(), and a tick that finds no handler set does nothing.
class QtTimer final : public Timer {
public:
    explicit QtTimer(int intervalMs);

    void switchOn() override;
    void switchOff() override;
    bool isOn() const override;
    int interval() const override;
    void setHandler(std::function<void()> onTick) override;

private:
    QTimer m_timer;
    std::function<void()> m_onTick;
};

class QtClock final : public Clock {
public:
    std::unique_ptr<Timer> createTimer(int intervalMs) override;
};

} // namespace brelonka
