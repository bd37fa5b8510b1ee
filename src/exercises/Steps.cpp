// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/Steps.h"

#include "seams/Timer.h"

#include <utility>

namespace brelonka {

// One timer drives a run: each tick takes the next step, and the tick after the last step ends the
// run and calls done. With a count of 2 and atOnce, step 1 comes inside run, step 2 at the first
// tick and done at the second.
Steps::Steps(Clock &clock, int pauseMs)
    : m_timer(clock.createTimer(pauseMs))
{
    m_timer->setHandler([this] {
        if (m_next <= m_count) {
            m_step(m_next++);
            return;
        }
        m_timer->switchOff();
        // done may start another run: it is taken out first.
        if (const std::function<void()> done = std::exchange(m_done, {}))
            done();
    });
}

Steps::~Steps() = default;

void Steps::run(int count, std::function<void(int)> step, std::function<void()> done, bool atOnce)
{
    m_timer->switchOff();
    m_count = count;
    m_next = 1;
    m_step = std::move(step);
    m_done = std::move(done);
    if (atOnce && m_count >= 1)
        m_step(m_next++);
    m_timer->switchOn();
}

void Steps::stop()
{
    m_timer->switchOff();
    // A stopped run does not call its done.
    m_done = {};
}

bool Steps::running() const
{
    return m_timer->isOn();
}

} // namespace brelonka
