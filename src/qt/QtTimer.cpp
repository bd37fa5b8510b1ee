// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/QtTimer.h"

namespace brelonka {

QtTimer::QtTimer(int intervalMs)
{
    m_timer.setInterval(intervalMs);
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
        if (m_onTick)
            m_onTick();
    });
}

void QtTimer::switchOn()
{
    // QTimer::start() would restart a running timer and postpone its tick.
    if (!m_timer.isActive())
        m_timer.start();
}

void QtTimer::switchOff() { m_timer.stop(); }
bool QtTimer::isOn() const { return m_timer.isActive(); }
int QtTimer::interval() const { return m_timer.interval(); }
void QtTimer::setHandler(std::function<void()> onTick) { m_onTick = std::move(onTick); }

std::unique_ptr<Timer> QtClock::createTimer(int intervalMs)
{
    return std::make_unique<QtTimer>(intervalMs);
}

} // namespace brelonka
