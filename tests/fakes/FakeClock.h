// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "seams/Timer.h"

#include <algorithm>
#include <vector>

namespace brelonka::testing {

// Time that moves only when a test says so.
class FakeClock final : public Clock {
public:
    class FakeTimer final : public Timer {
    public:
        FakeTimer(FakeClock &clock, int intervalMs)
            : m_clock(clock)
            , m_interval(intervalMs)
        {
            // The clock keeps a bare pointer and the destructor takes it out again, so the clock
            // must outlive its timers.
            m_clock.m_timers.push_back(this);
        }
        ~FakeTimer() override { std::erase(m_clock.m_timers, this); }

        void switchOn() override
        {
            // Switching on a running timer doesn't restart it: with 100 ms, on at 0 and again at
            // 60, it still ticks at 100.
            if (m_on)
                return;
            m_on = true;
            m_due = m_clock.m_now + m_interval;
        }
        void switchOff() override { m_on = false; }
        bool isOn() const override { return m_on; }
        int interval() const override { return m_interval; }
        void setHandler(std::function<void()> onTick) override { m_onTick = std::move(onTick); }

    private:
        friend class FakeClock;
        FakeClock &m_clock;
        int m_interval;
        bool m_on = false;
        long m_due = 0;
        std::function<void()> m_onTick;
    };

    std::unique_ptr<Timer> createTimer(int intervalMs) override
    {
        return std::make_unique<FakeTimer>(*this, intervalMs);
    }

    long now() const { return m_now; }

    // Fires every tick that falls due up to now + ms, in time order.
    void advance(long ms)
    {
        const long target = m_now + ms;
        for (;;) {
            FakeTimer *next = nullptr;
            // Searched anew after each tick, since a handler may have switched timers on or off.
            // When two are due together, the one created first goes first.
            for (FakeTimer *timer : m_timers) {
                if (timer->m_on && timer->m_due <= target && (!next || timer->m_due < next->m_due))
                    next = timer;
            }
            if (!next)
                break;
            // Set before the handler runs, so that now() and any timer switched on there count
            // from the tick and not from the target.
            m_now = next->m_due;
            // Moved on before the handler too, so a handler that switches its timer off and on
            // again keeps the new due time. With 100 ms, advance(250) ticks at 100 and 200 and
            // leaves 300 due. The interval must be above zero for the loop to get past the target.
            next->m_due += next->m_interval;
            if (next->m_onTick)
                next->m_onTick();
        }
        m_now = target;
    }

private:
    long m_now = 0;
    std::vector<FakeTimer *> m_timers;
};

} // namespace brelonka::testing
