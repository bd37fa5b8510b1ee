// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace brelonka {

class SoundOutput;
class Timer;

// The game's one sound player. A delayed play only arms the game window's
// 750 ms timer, whose tick plays the file; arming it again before the tick
// keeps the tick's time and plays the file named last.
class TMediaPlayerSki {
public:
    static constexpr int kDelayMs = 750;

    // Takes over the timer's tick.
    TMediaPlayerSki(SoundOutput &output, Timer &TimerOpozniacz);

    // Plays the file now, or at the delay timer's tick, if it is there; says
    // whether it was. A missing file is no error: it is simply not played.
    bool play(const QString &path, bool delayed = false);
    // Has the output load the files that exist, under their spelling on disk.
    void preload(const QStringList &paths);
    // The text in the synthetic voice, now or at the tick, as a file would
    // be played; without a voice nothing is heard.
    void speak(const QString &text, bool delayed = false);

private:
    void PlayNow();
    void start(bool delayed);

    SoundOutput &m_output;
    Timer &m_delay;
    QString m_fileName;
    QString m_text; // to be said instead of the file
};

} // namespace brelonka
