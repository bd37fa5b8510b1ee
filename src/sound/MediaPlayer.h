#pragma once

#include <QString>

namespace brelonka {

class SoundOutput;
class Timer;

// The game's one sound player. Callers build the path, test that the file
// exists, set FileName and Delayed, then call Play. A delayed play only arms
// the game window's 750 ms timer, whose tick calls PlayNow; arming it again
// before the tick keeps the tick's time and plays the file named last.
class TMediaPlayerSki {
public:
    static constexpr int kDelayMs = 750;

    TMediaPlayerSki(SoundOutput &output, Timer &TimerOpozniacz);

    QString FileName;
    bool Delayed = false;

    void Play();
    void PlayNow();

private:
    SoundOutput &m_output;
    Timer &m_delay;
};

// What every caller does: play the file if it is there, and say whether it was.
bool playIfExists(TMediaPlayerSki &player, const QString &path, bool delayed = false);

} // namespace brelonka
