// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <memory>

namespace brelonka {

class Clock;
class Timer;

// A few things done one after another with a pause between them: syllables
// said and shown one by one. The sound player plays one sound at a time, so
// the pause is long enough for a syllable to be heard to its end.
class Steps {
public:
    static constexpr int kPauseMs = 900;

    Steps(Clock &clock, int pauseMs = kPauseMs);
    ~Steps();

    // step(1) at once (after a pause when not atOnce), then step(2) ...
    // step(count) a pause apart, then done() a pause after the last; a run
    // already going is dropped.
    void run(int count, std::function<void(int)> step, std::function<void()> done = {}, bool atOnce = true);
    void stop();
    bool running() const;

private:
    std::unique_ptr<Timer> m_timer;
    int m_count = 0;
    int m_next = 0;
    std::function<void(int)> m_step;
    std::function<void()> m_done;
};

} // namespace brelonka
